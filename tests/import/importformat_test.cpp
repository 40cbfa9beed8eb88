// The format of a file is told by its content: every sample file of the
// tests, and the peers' files beside the sources where they are present, is
// recognised as its format under its own name and under the names of the
// other formats, listed with its format's keyword and imported alike.
#include "import/importformat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "import/filechoice.h"
#include "tests/import/import_fixture.h"

using namespace bv::import;

namespace {

namespace fs = std::filesystem;

constexpr const char* EventFile = "Purple Pen event file";
constexpr const char* IofXml = "IOF XML 3.0 CourseData";
constexpr const char* TextFormat = "import text";

struct Sample {
    const char* Path;  // below the source folder
    const char* Format;
    const char* Keyword;  // of its entry in the list of chosen files
    bool Peers;           // one of the peers' files, present only beside a checkout
};

const Sample Samples[] = {
    {"tests/data/ppen/marymoor.ppen", EventFile, "*PPEN", false},
    {"tests/data/ppen/sample-event.ppen", EventFile, "*PPEN", false},
    {"tests/data/iof/event-day.xml", IofXml, "*IOF-XML", false},
    {"tests/data/iof/marymoor_expected_v3.xml", IofXml, "*IOF-XML", false},
    {"data/sample/sample-event.txt", TextFormat, "*Kontroller", false},
    {"data/descriptions/iof-symbols.txt", TextFormat, "*RutB24", false},
    {"tests/data/download/ZIKbanor_2016.txt", TextFormat, "*Kontroller", false},
    {"tests/data/download/rutb24.txt", TextFormat, "*RutB24", false},
    {"../shared/ext/samples/marymoor.ppen", EventFile, "*PPEN", true},
    {"../shared/ext/samples/sample-event.ppen", EventFile, "*PPEN", true},
    {"../shared/ext/samples/marymoor_expected_v3.xml", IofXml, "*IOF-XML", true},
};

// Each sample is copied under each of these: the extensions of every format
// and none, so that each sample has at least one that belongs to another.
const char* const Names[] = {"lopp.ppen", "banor.xml", "banor.txt", "utan"};

}  // namespace

TEST(ImportFormats, TheTableTriesTheEventFileThenIofXmlThenTheImportText) {
    std::vector<std::string> names;
    for (const ImportFormat& f : ImportFormats()) names.push_back(f.Name);
    EXPECT_EQ(names, (std::vector<std::string>{EventFile, IofXml, TextFormat}));
}

TEST_F(ImportTest, EverySampleIsItsFormatByItsContentWhateverItsName) {
    int checked = 0;
    for (const Sample& s : Samples) {
        const fs::path source = fs::path(BV_SOURCE_DIR) / s.Path;
        if (s.Peers && !fs::exists(source)) {
            std::cerr << "no " << source << ": not checked\n";
            continue;
        }
        ASSERT_TRUE(fs::exists(source)) << source;
        // Under its own name first: what the others must come to.
        const std::string own = source.filename().string();
        fs::copy_file(source, fs::path(dir) / own, fs::copy_options::overwrite_existing);
        const ImportFileResult before = Import(own);
        for (const char* name : Names) {
            SCOPED_TRACE(std::string(s.Path) + " as " + name);
            const std::string path = dir + "/" + name;
            fs::copy_file(source, path, fs::copy_options::overwrite_existing);
            EXPECT_STREQ(FormatOfFile(path).Name, s.Format);
            const ImportFileLook look = LookAtImportFile(path);
            EXPECT_EQ(look.Problem, ImportProblem::None);
            EXPECT_EQ(look.Keyword, s.Keyword);
            const ImportFileResult r = Import(name);
            EXPECT_EQ(r.Outcome, before.Outcome);
            EXPECT_EQ(r.Counts.Rows, before.Counts.Rows);
            EXPECT_EQ(r.Problem.empty(), before.Problem.empty());
            fs::remove(path);
        }
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

// A file of no format is the import text's, which refuses it by its own
// reasons, whatever the name promises.
TEST_F(ImportTest, AFileOfNoFormatIsRefusedAsAnImportTextUnderAnyName) {
    struct Case {
        const char* Bytes;
        ImportProblem Problem;
    } cases[] = {
        {"", ImportProblem::Empty},
        {"ingen rad med nyckelord\n", ImportProblem::NoKeyword},
        {"3 < 4, inte xml\n", ImportProblem::NoKeyword},
        {"\x89PNG\r\n\x1a\n", ImportProblem::NoKeyword},
    };
    for (const Case& c : cases)
        for (const char* name : Names) {
            SCOPED_TRACE(std::string(name) + ": " + c.Bytes);
            WriteBytes(name, c.Bytes);
            const std::string path = dir + "/" + name;
            EXPECT_STREQ(FormatOfFile(path).Name, TextFormat);
            EXPECT_EQ(LookAtImportFile(path).Problem, c.Problem);
            EXPECT_EQ(Import(name).Outcome, ImportOutcome::NoImportFile);
        }
}
