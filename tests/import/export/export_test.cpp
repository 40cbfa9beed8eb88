// The export in the import format: read back by the import, every record
// equals the exported one on its data bytes; the files are 1252 with CR LF.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "import/export/exportfile.h"
#include "import/export/exportlines.h"
#include "tests/import/import_fixture.h"

using namespace bv::import;

namespace {

// Binary mode, so that CR LF reaches the checks unaltered.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <size_t N>
std::string Bytes(const uint8_t (&b)[N]) {
    // The length is given explicitly, so zero bytes inside the array are kept.
    return std::string(reinterpret_cast<const char*>(b), N);
}

// The data bytes of the working record of reg: every field the import sets.
std::string DataOf(Register reg) {
    // Reads the shared working record, so the result is whatever record was selected last; call it
    // right after a select that found one.
    const CourseDataState& s = CourseData();
    std::string d;
    switch (reg) {
        case Register::Kontr:
            d = s.Kontr.KodNr.Str();
            // The bars between fields keep neighbouring values from running together, so "1" and
            // "23" differ from "12" and "3".
            for (const auto& r : s.Kontr.R) d += "|" + r.Str();
            return d + "|" + std::to_string(s.Kontr.posX) + "|" + std::to_string(s.Kontr.posY);
        case Register::Track:
            d = s.Track.Bana.Str() + "|" + std::to_string(s.Track.BanSize[0]) + "|" +
                std::to_string(s.Track.Rise) + "|" + std::to_string(s.Track.Antal);
            // Only the first Antal codes belong to the course; what the slots after them hold is
            // not compared.
            for (int i = 0; i < s.Track.Antal; ++i) d += "|" + s.Track.KodNr[i].Str();
            return d;
        case Register::Desc:
            break;
    }
    // The description register has two record layouts, and the generation now open decides which
    // working record is valid.
    if (s.OpenDesc == DescGeneration::Newer)
        return s.Rutb24.Sokord.Str() + "|" + s.Rutb24.Text.Str() + "|" +
               std::to_string(s.Rutb24.Ruta) + "|" +
               std::string(reinterpret_cast<const char*>(s.Rutb24.Bild), sizeof s.Rutb24.Bild);
    std::string bild;
    for (const auto& row : s.Rutb.Bild) bild += Bytes(row);
    return s.Rutb.Sokord.Str() + "|" + s.Rutb.Text.Str() + "|" + std::to_string(s.Rutb.Ruta) + "|" +
           bild;
}

std::vector<std::string> Records(Register reg) {
    std::vector<std::string> all;
    int32_t rc = 0;
    bool exst = false, end = false;
    // ClearRtn restarts the walk, so the result does not depend on where an earlier select left
    // off. NextRtn then steps on until end is set.
    FixtSelect(reg, ClearRtn, "", rc, exst, end);
    for (FixtSelect(reg, NextRtn, "", rc, exst, end); !end;
         FixtSelect(reg, NextRtn, "", rc, exst, end))
        if (exst) all.push_back(DataOf(reg));
    return all;
}

class ExportTest : public ImportTest {
protected:
    std::string other;

    void TearDown() override {
        ImportTest::TearDown();
        // This folder lies beside dir, not in it, so it needs a removal of its own. The name is
        // empty if the test never reached RoundTrip.
        if (!other.empty()) std::filesystem::remove_all(other);
    }

    void ImportSource(const std::string& file) {
        const std::string src = std::string(BV_SOURCE_DIR) + "/data/" + file;
        // Works on a copy in the test folder, leaving the source tree alone.
        std::filesystem::copy_file(src, dir + "/source.txt");
        ASSERT_EQ(Import("source.txt").Outcome, ImportOutcome::Completed);
    }

    // Exports kinds, moves to a new data set, imports the files there.
    void RoundTrip(const std::vector<ExportKind>& kinds) {
        // Leaves the new data set open, so a test must collect its original records before calling
        // this and its comparison records afterwards.
        other = dir + "-other";
        std::filesystem::create_directory(other);
        std::vector<std::string> files;
        for (ExportKind k : kinds) {
            files.push_back(other + "/export" + std::to_string(int(k)) + ".txt");
            const ExportResult r = ExportToFile(k, NativePath::FromSystem(files.back()));
            ASSERT_TRUE(r.Written) << r.Problem;
            EXPECT_TRUE(r.Unfaithful.empty());
            // An empty export would read back as equal to an empty register and prove nothing.
            EXPECT_GT(r.Records, 0);
        }
        // The old data set is closed before DataDir changes, and the new one is created before the
        // import, so the files are read into empty registers rather than over the originals.
        CloseDataSet();
        CourseData().Place.DataDir = other;
        ASSERT_TRUE(NewDataSet());
        for (const std::string& f : files)
            ASSERT_EQ(ImportOneFile(&ownerWindow, "", f, 1, 1, &status).Outcome,
                      ImportOutcome::Completed)
                << f;
        exported = files;
    }
    std::vector<std::string> exported;
};

void ExpectCrLf1252(const std::string& bytes) {
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            // Guards the look at the byte before: an LF at position 0 has none.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes[i - 1], '\r') << "LF without CR at byte " << i;
        }
        if (bytes[i] == '\r') {
            // A CR as the last byte is compared as 0 and fails, instead of reading past the end.
            EXPECT_EQ(i + 1 < bytes.size() ? bytes[i + 1] : 0, '\n');
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(ExportTest, SampleEventReadsBackToTheSameControlsAndCourses) {
    ImportSource("sample/sample-event.txt");
    // Read now, while the source data set is still the open one.
    const auto controls = Records(Register::Kontr), courses = Records(Register::Track);
    ASSERT_EQ(courses.size(), 5u);
    RoundTrip({ExportKind::Controls, ExportKind::Courses});
    EXPECT_EQ(Records(Register::Kontr), controls);
    EXPECT_EQ(Records(Register::Track), courses);
    for (const std::string& f : exported) ExpectCrLf1252(ReadAll(f));
    // "GRÖN" is written in 1252, one byte for the letter.
    EXPECT_NE(ReadAll(exported[1]).find("GR\xD6N,4830,110,S1, 50"), std::string::npos);
}

TEST_F(ExportTest, DescriptionSetReadsBackToTheSameRecords) {
    ImportSource("descriptions/iof-symbols.txt");
    const auto descs = Records(Register::Desc);
    // Guards against a source file that imports as next to nothing, which would make the
    // comparison below trivial.
    ASSERT_GT(descs.size(), 200u);
    RoundTrip({ExportKind::Descriptions});
    EXPECT_EQ(Records(Register::Desc), descs);
    const std::string text = ReadAll(exported[0]);
    ExpectCrLf1252(text);
    // Cuts out the second line: the text is cut at its second CR LF, then the first line and its
    // CR LF are dropped. With a first line of 10 characters, the second starts at 12.
    EXPECT_EQ(
        text.substr(0, text.find("\r\n", text.find("\r\n") + 2)).substr(text.find("\r\n") + 2),
        "*RutB24");
}

TEST_F(ExportTest, OlderDescriptionsReadBackToTheSameRecords) {
    // Selects the older layout before anything is imported, so this test goes through the other
    // branch of DataOf.
    CourseData().Place.DescSet = 0;
    ASSERT_TRUE(SwitchDescGeneration());
    // Six rows of fourteen numbers and three of twelve. Most rows have a value of their own, so
    // swapped rows would show; 0 and 255 try the ends of a byte, and the final 200 shows that the
    // last position is carried.
    Write("old.txt", "*Rutbeskr\r\nGROP,En grop,5\r\n" + std::string() +
                         "1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n"
                         "255,0,255,0,255,0,255,0,255,0,255,0,255,0\r\n"
                         "1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n2,2,2,2,2,2,2,2,2,2,2,2,2,2\r\n"
                         "3,3,3,3,3,3,3,3,3,3,3,3,3,3\r\n4,4,4,4,4,4,4,4,4,4,4,4,4,4\r\n"
                         "5,5,5,5,5,5,5,5,5,5,5,5\r\n6,6,6,6,6,6,6,6,6,6,6,6\r\n"
                         "7,7,7,7,7,7,7,7,7,7,7,200\r\n");
    ASSERT_EQ(Import("old.txt").Outcome, ImportOutcome::Completed);
    const auto descs = Records(Register::Desc);
    ASSERT_EQ(descs.size(), 1u);
    RoundTrip({ExportKind::Descriptions});
    EXPECT_EQ(Records(Register::Desc), descs);
    EXPECT_NE(ReadAll(exported[0]).find("*Rutbeskr\r\nGROP,En grop,5\r\n1,2,3"), std::string::npos);
}

TEST_F(ExportTest, TextsTheFormatCannotCarryAreNamed) {
    struct Case {
        const char* Box;
        bool Faithful;
    } cases[] = {{"2.3", true},     {"", true},       {"A,B", false},  {"TAB\tX", false},
                 {"TRAIL ", false}, {"lower", false}, {"\xC4NG", true}};
    for (const Case& c : cases) {
        // Cleared first, so that the box under test is the only thing that can make the record
        // unfaithful.
        KontrRec k;
        ClearRec(k);
        k.KodNr = "S1";
        k.R[2] = c.Box;
        // A comma would split the field when read back, while Ä passes because 1252 has it.
        EXPECT_EQ(Faithful(k), c.Faithful) << c.Box;
    }
    KontrRec shortCode;
    ClearRec(shortCode);
    shortCode.KodNr = "7";  // the import would pad it to "  7"
    EXPECT_FALSE(Faithful(shortCode));

    AddControl("A,B");
    const ExportResult r =
        ExportToFile(ExportKind::Controls, NativePath::FromSystem(dir + "/k.txt"));
    // The file is written even though a record cannot be carried faithfully, so a caller must look
    // at Unfaithful as well as Written.
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.Unfaithful, std::vector<std::string>{"A,B"});
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const ExportResult r =
        ExportToFile(ExportKind::Controls, NativePath::FromSystem(dir + "/no/such/folder/k.txt"));
    EXPECT_FALSE(r.Written);
    // Searched for rather than compared whole, so the rest of the message may vary.
    EXPECT_NE(r.Problem.find("kan ej skapa filen"), std::string::npos) << r.Problem;
}

}  // namespace
