// A peer's file along the whole path a course setter takes, on a Swedish
// machine: banvima import into a fresh data set, banvima print courses to a
// PDF, and the printed sheets read back and held against an independent
// reading of the source file: designation, length, running numbers and codes,
// and a picture in the start and the finish row.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/decimal.h"
#include "foundation/textcase.h"
#include "support/printedsheets.h"
#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

using namespace bv::foundation;

namespace fs = std::filesystem;

namespace {

// A course as its source file gives it, in the form the sheet prints (UTF-8).
struct SourceCourse {
    std::string Bana;
    int Length = 0;
    std::vector<std::string> Codes;  // the numbered rows, in running order
    bool Start = false, Finish = false;
};

const char* const Swedish = "LANG=sv_SE.UTF-8 LC_ALL=sv_SE.UTF-8";

// Designations are stored upper-cased and cut to 12 characters of 1252.
std::string StoredBana(const std::string& utf8) {
    return Cp1252ToUtf8(UpperText(Utf8ToCp1252(utf8)).substr(0, 12));
}

std::string Trimmed(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// The "*Banor" lines of a text-format file: designation, length, climb,
// then the codes, a start first and a finish last.
std::vector<SourceCourse> TextCourses(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<SourceCourse> courses;
    bool inCourses = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '*') inCourses = line.rfind("*Banor", 0) == 0;
        if (!inCourses || line.empty() || line[0] == '*' || line[0] == ';') continue;
        std::vector<std::string> f;
        std::stringstream s(line);
        for (std::string field; std::getline(s, field, ',');) f.push_back(Trimmed(field));
        SourceCourse c;
        c.Bana = StoredBana(Cp1252ToUtf8(f.at(0)));
        c.Length = std::stoi(f.at(1));
        for (size_t i = 3; i < f.size() && !f[i].empty(); ++i) c.Codes.push_back(f[i]);
        c.Start = !c.Codes.empty() && c.Codes.front()[0] == 'S';
        c.Finish = !c.Codes.empty() && c.Codes.back()[0] == 'M';
        if (c.Start) c.Codes.erase(c.Codes.begin());
        if (c.Finish) c.Codes.pop_back();
        courses.push_back(c);
    }
    return courses;
}

std::string Attr(const xmlNode* n, const char* name) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

std::string Text(const xmlNode* n) {
    xmlChar* v = xmlNodeGetContent(n);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return Trimmed(s);
}

// Numbers of the file, with "." whatever the locale of this test.
double Number(const std::string& text) {
    double v = 0;
    EXPECT_TRUE(DecimalNumber(text, v)) << text;
    return v;
}

bool Is(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE &&
           std::string(reinterpret_cast<const char*>(n->name)) == name;
}

const xmlNode* Child(const xmlNode* n, const char* name) {
    for (const xmlNode* c = n->children; c; c = c->next)
        if (Is(c, name)) return c;
    return nullptr;
}

struct EventControl {
    std::string Kind, Code;
    double X = 0, Y = 0;
};

// The courses of an event file: each course's chain of course controls,
// normal controls numbered and start and finish around them; its length the
// map distance of its legs, bends included, at the map's scale. Courses
// without a start or a finish, and those with crossing points, are left out:
// their sheets follow rules of their own.
std::vector<SourceCourse> EventCourses(const std::string& file) {
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!doc) return {};
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    double scale = 0;
    std::map<std::string, EventControl> controls;
    std::map<std::string, std::pair<std::string, std::string>> courseControls;  // control, next
    std::map<std::pair<std::string, std::string>, std::vector<std::pair<double, double>>> bends;
    std::vector<const xmlNode*> courses;
    for (const xmlNode* n = root->children; n; n = n->next) {
        if (Is(n, "event")) {
            if (const xmlNode* m = Child(n, "map")) scale = Number(Attr(m, "scale"));
        } else if (Is(n, "control")) {
            EventControl c{Attr(n, "kind"), "", 0, 0};
            if (const xmlNode* code = Child(n, "code")) c.Code = Text(code);
            if (const xmlNode* at = Child(n, "location")) {
                c.X = Number(Attr(at, "x"));
                c.Y = Number(Attr(at, "y"));
            }
            controls[Attr(n, "id")] = c;
        } else if (Is(n, "course-control")) {
            const xmlNode* next = Child(n, "next");
            courseControls[Attr(n, "id")] = {Attr(n, "control"),
                                             next ? Attr(next, "course-control") : ""};
        } else if (Is(n, "leg")) {
            auto& at = bends[{Attr(n, "start-control"), Attr(n, "end-control")}];
            if (const xmlNode* b = Child(n, "bends"))
                for (const xmlNode* l = b->children; l; l = l->next)
                    if (Is(l, "location"))
                        at.emplace_back(Number(Attr(l, "x")), Number(Attr(l, "y")));
        } else if (Is(n, "course")) {
            courses.push_back(n);
        }
    }
    std::vector<SourceCourse> out;
    for (const xmlNode* n : courses) {
        SourceCourse c;
        c.Bana = StoredBana(Text(Child(n, "name")));
        const bool score = Attr(n, "kind") == "score";
        std::vector<std::string> chain;
        const xmlNode* first = Child(n, "first");
        for (std::string cc = first ? Attr(first, "course-control") : ""; !cc.empty();
             cc = courseControls[cc].second)
            chain.push_back(courseControls[cc].first);
        bool crossing = false;
        double mm = 0;
        for (size_t i = 0; i < chain.size(); ++i) {
            const EventControl& k = controls[chain[i]];
            if (k.Kind == "normal") c.Codes.push_back(k.Code);
            crossing = crossing || k.Kind == "crossing-point";
            c.Start = c.Start || (i == 0 && k.Kind == "start");
            c.Finish = c.Finish || (i + 1 == chain.size() && k.Kind == "finish");
            if (i == 0 || score) continue;
            std::vector<std::pair<double, double>> path{
                {controls[chain[i - 1]].X, controls[chain[i - 1]].Y}};
            for (auto& b : bends[{chain[i - 1], chain[i]}]) path.push_back(b);
            path.emplace_back(k.X, k.Y);
            for (size_t p = 1; p < path.size(); ++p)
                mm += std::hypot(path[p].first - path[p - 1].first,
                                 path[p].second - path[p - 1].second);
        }
        // Lengths are given to the nearest ten metres.
        c.Length = 10 * int(std::lround(mm * scale / 10000));
        if (c.Start && c.Finish && !crossing) out.push_back(c);
    }
    return out;
}

class WholePath : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvpath"));
        dir = tmp.Str();
        // The reference descriptions, so that start and finish have pictures.
        const fs::path ref = std::string(BV_BINARY_DIR) + "/refdata/dizizo/data";
        ASSERT_TRUE(fs::exists(ref / "RUTB24.DAT")) << "built by the target refdata";
        fs::copy(ref, dir + "/data");
        ASSERT_EQ(Run("new --data '" + dir + "/data'").status, 0);
    }
    void TearDown() override { tmp.Remove(); }
    BanvimaOutcome Run(const std::string& args) { return RunBanvima(args, true, Swedish); }

    // Imports file, prints every course and compares the sheets with want.
    void ImportPrintCompare(const std::string& file, const std::vector<SourceCourse>& want) {
        ASSERT_FALSE(want.empty()) << "no course read from " << file;
        const BanvimaOutcome in =
            Run("import --data '" + dir + "/data' --log '" + dir + "/log.pdf' '" + file + "'");
        ASSERT_EQ(in.status, 0) << in.out;
        const std::string pdf = dir + "/sheets.pdf";
        const BanvimaOutcome pr =
            Run("print courses --all --data '" + dir + "/data' --pdf '" + pdf + "'");
        ASSERT_EQ(pr.status, 0) << pr.out;
        std::map<std::string, PrintedSheet> printed;
        for (const PrintedSheet& s : ReadPrintedSheets(pdf)) {
            PrintedSheet& p = printed[s.Bana];
            if (p.Bana.empty())
                p = s;  // a continued sheet adds its rows
            else
                p.Rows.insert(p.Rows.end(), s.Rows.begin(), s.Rows.end());
        }
        for (const SourceCourse& c : want) {
            SCOPED_TRACE(c.Bana);
            ASSERT_EQ(printed.count(c.Bana), 1u) << "not printed";
            const PrintedSheet& s = printed[c.Bana];
            EXPECT_EQ(s.Length, std::to_string(c.Length));
            ASSERT_EQ(s.Rows.size(), c.Codes.size());
            for (size_t i = 0; i < c.Codes.size(); ++i) {
                EXPECT_EQ(s.Rows[i].Number, int(i) + 1) << "row " << i + 1;
                EXPECT_EQ(s.Rows[i].Code, c.Codes[i]) << "row " << i + 1;
            }
            EXPECT_EQ(s.StartInked, c.Start) << "the start row";
            EXPECT_EQ(s.FinishInked, c.Finish) << "the finish row";
        }
    }
};

}  // namespace

TEST_F(WholePath, TheTextFormatSampleIsPrintedAsItsFileSays) {
    const std::string sample = std::string(BV_SOURCE_DIR) + "/data/sample/sample-event.txt";
    const std::vector<SourceCourse> want = TextCourses(sample);
    EXPECT_EQ(want.size(), 5u);
    ImportPrintCompare(sample, want);
}

TEST_F(WholePath, EventFilesArePrintedAsTheirFilesSay) {
    for (const char* name : {"sample-event.ppen", "marymoor.ppen"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string(BV_TEST_DATA) + "/ppen/" + name;
        ImportPrintCompare(file, EventCourses(file));
        TearDown();
        SetUp();
    }
}
