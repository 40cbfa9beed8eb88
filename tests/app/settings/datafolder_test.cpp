// The data folder has one place: a folder chosen as the directory dialog
// chooses it is where the registers open, what the environment file stores
// when the program ends, and what the next start opens again, while the
// environment record in memory holds no copy of it.
#include "app/settings/datafolder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/app_fixture.h"
#include "app/program/coursedata_glue.h"
#include "app/settings/datadirchoice.h"
#include "foundation/codepage.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

using namespace bv::app;

namespace {

namespace fs = std::filesystem;

// The environment record's data folder and this program's slot of it.
constexpr size_t DataDirAt = 5167;
constexpr size_t SlotAt = 7344 + 5 * 1025;

std::string Text(const std::vector<uint8_t>& b, size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at]));
}

class DataFolder : public AppHome {
protected:
    // A start as the main window makes it: the program, the engine, the registers.
    void Start() {
        fs::current_path(startDir);
        ASSERT_TRUE(ProgramInit(olvimaApp));
        CourseDataStart({});
        OpenCourseData();
    }
    // The end as the main window makes it, which saves the environment file.
    void End() {
        CloseCourseData();
        CourseDataEnd();
        ProgramExit(100, 10, 20, 600, 400);
        ResetCore();
    }
    // The directory dialog's choice: the registers closed, the folder taken
    // (or why not, which the window shows before it goes on), the registers
    // of the data folder opened, or made as the user then would.
    bool Choose(const fs::path& folder, std::string* refusal = nullptr) {
        CloseCourseData();
        const bool taken = TakeChosenDataDir(NativePath::FromSystem(folder.string()));
        if (refusal) *refusal = MyMsg().Str();
        if (!OpenCourseData()) {
            EXPECT_TRUE(NewCourseData());
        }
        return taken;
    }
    static bool ControlHeld(const std::string& code) {
        int32_t n = 0;
        bool exst = false, end = false;
        FixtSelect(Register::Kontr, FindRtn, code, n, exst, end);
        return exst;
    }
    static void AddControl(const std::string& code) {
        ClearRec(CourseData().Kontr);
        CourseData().Kontr.KodNr = code;
        int32_t n = 0;
        ASSERT_TRUE(AddRecSelect(Register::Kontr, true, n));
    }
};

}  // namespace

TEST_F(DataFolder, AChosenFolderIsSavedReopenedAndStoredAgainByteForByte) {
    FirstRun();
    const std::vector<uint8_t> first = FileBytes();
    const fs::path chosen = root / "banor för Åsa";
    fs::create_directories(chosen);
    const std::string text = Utf8ToCp1252(chosen.string());

    Start();
    ASSERT_TRUE(Choose(chosen));
    EXPECT_EQ(DataDirText(), text);
    EXPECT_EQ(CourseData().Place.DataDir, text);
    EXPECT_EQ(FieldText(Program().Konfig.DataDir), "");
    ASSERT_TRUE(CourseRegistersOpen());
    EXPECT_TRUE(fs::exists(chosen / "KONTR99.DAT"));
    AddControl("101");
    End();

    const std::vector<uint8_t> saved = FileBytes();
    ASSERT_EQ(saved.size(), first.size());
    EXPECT_EQ(Text(saved, DataDirAt), text);
    EXPECT_EQ(Text(saved, SlotAt), text);
    // Beside the folder's two fields only the file-set number moved, to 99
    // once a data set was made, in the record and in this program's slot.
    std::vector<uint8_t> expected = first;
    for (size_t at : {DataDirAt, SlotAt}) {
        std::memset(&expected[at], 0, 1025);
        std::memcpy(&expected[at], text.data(), text.size());
    }
    const int32_t made = 99;
    for (size_t at : {size_t(4), size_t(7220 + 5 * 4)}) std::memcpy(&expected[at], &made, 4);
    EXPECT_EQ(saved, expected);

    Start();
    EXPECT_EQ(DataDirText(), text);
    EXPECT_EQ(FieldText(Program().Konfig.DataDir), "");
    EXPECT_EQ(fs::current_path(), chosen);
    ASSERT_TRUE(CourseRegistersOpen());
    EXPECT_TRUE(ControlHeld("101"));
    End();
    EXPECT_EQ(FileBytes(), saved);
}

TEST_F(DataFolder, AFolderTheRecordCannotHoldLeavesTheFolderAndTheFileAsTheyWere) {
    FirstRun();
    Start();
    const std::string before = DataDirText();
    End();
    const std::vector<uint8_t> saved = FileBytes();

    Start();
    const fs::path chosen = root / "\xE6\x97\xA5\xE6\x9C\xAC";  // two CJK letters
    fs::create_directories(chosen);
    std::string refusal;
    EXPECT_FALSE(Choose(chosen, &refusal));
    EXPECT_EQ(refusal,
              UnholdableNameText(NameKind::Folder, NativePath::FromSystem(chosen.string())));
    EXPECT_EQ(DataDirText(), before);
    End();
    EXPECT_EQ(FileBytes(), saved);
}

// The companion reads the record for its settings alone: its data folder is
// the one of its command line.
TEST_F(DataFolder, TheSettingsOfTheRecordLeaveTheDataFolderAlone) {
    FirstRun();
    SetDataDirText("/kommandoraden");
    EnvFile().SetPath(NativePath::FromSystem(EnvPath().string()));
    ASSERT_TRUE(EnvFile().OpenForUpdate());
    KonfigRec k{};
    ReadKonfigSettings(k);
    EXPECT_EQ(k.LabelSetNo, 1);
    EXPECT_EQ(FieldText(k.DataDir), "");
    EXPECT_EQ(DataDirText(), "/kommandoraden");
    ReadKonfigRecord(k);
    EXPECT_EQ(FieldText(k.DataDir), "");
    EXPECT_EQ(DataDirText(), Utf8ToCp1252(AppHome::DataFolder().string()));
    EnvFile().Close();
}
