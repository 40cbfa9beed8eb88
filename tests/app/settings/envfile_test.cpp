/*
 * Checks where the environment file keeps its records and that failed reads and writes leave
 * everything as it was. The tests go through the one shared EnvFile object, which must be created
 * or opened before use, and close it before looking at the file from outside.
 */
#include "app/settings/envfile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/app_fixture.h"

using namespace bv::app;

namespace {

namespace fs = std::filesystem;

class EnvFileOps : public AppHome {
protected:
    void SetUp() override {
        // The base set-up comes first, since the path on the next line is built from root.
        AppHome::SetUp();
        EnvFile().SetPath(NativePath::FromSystem((root / "test.P32").string()));
    }
    std::vector<uint8_t> Bytes() const {
        std::ifstream in(root / "test.P32", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(EnvFileOps, SettingsLandAtTheirPlaces) {
    ASSERT_TRUE(EnvFile().Create());
    LabelSetting label{};
    ReportSetting report{};
    struct {
        int n;
        int64_t label, report;
    } cases[] = {
        {1, 60352, 157552},
        {2, 70072, 173508},
        {10, 147832, 301156},
    };
    for (auto& c : cases) {
        // Each setting gets its own mark. For n = 10 the value is 0x100A, stored low byte first as
        // 0A 10, which the checks below look for at the start of the record.
        label.EtXmarg = 0x1000 + c.n;
        report.Reserved1[0] = uint8_t(0x20 + c.n);
        EnvFile().WriteLabelSetting(c.n, label);
        EnvFile().WriteReportSetting(c.n, report);
    }
    // Label settings lie 9720 bytes apart, so number 11 would land on 60352 + 10 * 9720 = 157552,
    // the start of report setting 1, and spoil its mark.
    EnvFile().WriteLabelSetting(11, label);  // no such setting: nothing written
    EnvFile().WriteReportSetting(0, report);
    EXPECT_EQ(EnvFile().Size(), EnvFileSize);
    EnvFile().Close();
    std::vector<uint8_t> b = Bytes();
    for (auto& c : cases) {
        EXPECT_EQ(b[size_t(c.label)], 0x00 + c.n) << c.n;
        EXPECT_EQ(b[size_t(c.label) + 1], 0x10) << c.n;
        EXPECT_EQ(b[size_t(c.report)], 0x20 + c.n) << c.n;
    }
}

TEST_F(EnvFileOps, ReadsOfAClosedOrShortFileChangeNothing) {
    KonfigRec k{};
    k.FileSetNo = 42;
    EnvFile().ReadKonfig(k);  // not open
    EXPECT_EQ(k.FileSetNo, 42);
    EXPECT_FALSE(EnvFile().OpenForUpdate());  // not there yet

    ASSERT_TRUE(EnvFile().Create());
    KonfigRec written{};
    written.FileSetNo = 7;
    EnvFile().WriteKonfig(written);
    LabelSetting label{};
    label.EtXw = 99;
    // The value 99 is set beforehand so that a read that cleared or partly filled the record would
    // show.
    EnvFile().ReadLabelSetting(1, label);  // the file ends before label setting 1
    EXPECT_EQ(label.EtXw, 99);
    EnvFile().ReadKonfig(k);
    EXPECT_EQ(k.FileSetNo, 7);
    EnvFile().Close();
    EnvFile().WriteKonfig(k);  // closed: no effect
    EXPECT_EQ(fs::file_size(root / "test.P32"), sizeof(KonfigRec));
}
