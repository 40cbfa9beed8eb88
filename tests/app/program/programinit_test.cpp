#include "app/program/programinit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/app_fixture.h"
#include "app/settings/datafolder.h"
#include "app/settings/envfile.h"
#include "foundation/codepage.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/settingdefaults.h"

using namespace bv::app;

namespace {

namespace fs = std::filesystem;

using ProgramStart = AppHome;

int32_t I32(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}
int16_t I16(const std::vector<uint8_t>& b, size_t at) {
    int16_t v;
    std::memcpy(&v, &b[at], 2);
    return v;
}
std::string Short(const std::vector<uint8_t>& b, size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at + 1]), b[at]);
}
std::string Text(const std::vector<uint8_t>& b, size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at]));
}

}  // namespace

TEST_F(ProgramStart, FirstStartCreatesFoldersAndAFullSizeFileAndEntersTheDataFolder) {
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_TRUE(fs::is_directory(config / "banvimaw32"));
    EXPECT_TRUE(fs::is_directory(docs / "banvimaw32" / "text"));
    EXPECT_TRUE(fs::is_directory(DataFolder()));
    EXPECT_EQ(fs::file_size(EnvPath()), 317112u);
    EXPECT_EQ(fs::current_path(), DataFolder());
    EXPECT_EQ(DataDirText(), DataFolder().string());
    EXPECT_EQ(Program().Konfig.FileSetNo, 0);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(MyMsg(), SignatureLine());
}

TEST_F(ProgramStart, NewFileHoldsEveryDefaultAtItsOffset) {
    ASSERT_TRUE(ProgramInit(olvimaApp));
    std::vector<uint8_t> b = FileBytes();
    ASSERT_EQ(b.size(), 317112u);
    EXPECT_EQ(b[8], 1);
    EXPECT_EQ(b[9], 1);
    EXPECT_EQ(Text(b, 10), "c:\\windows\\command\\system32");
    EXPECT_EQ(Text(b, 2060), "*.*");
    EXPECT_EQ(Short(b, 3085), "zelbodator.DatorID.ejdef");
    EXPECT_EQ(Text(b, 5167), DataFolder().string());
    EXPECT_EQ(Text(b, 7344 + 5 * 1025), DataFolder().string());
    EXPECT_EQ(b[7344 + 4 * 1025], 0);
    EXPECT_EQ(b[7217], 1);
    EXPECT_EQ(I32(b, 60220), 1);
    EXPECT_EQ(I16(b, 60224), 1);
    EXPECT_EQ(I32(b, 60236), 0);
    // The record is written before the settings name their slots.
    EXPECT_EQ(Short(b, 59359), "Kommunikationsinställning default"_cp);
    EXPECT_EQ(Short(b, 59359 + 41 * 1), "Etikettinställning01 default"_cp);
    EXPECT_EQ(Short(b, 59769 + 41 * 10), "Utskriftsinställning10 default"_cp);
    for (size_t at : {size_t(0), size_t(1035), size_t(3117), size_t(39119), size_t(47055),
                      size_t(60244), size_t(60351)})
        EXPECT_EQ(b[at], 0) << at;

    struct {
        int n;
        int32_t xmarg, ymarg;
        uint16_t yh, xw;
        int16_t paper;
    } labels[] = {
        {1, -50, -20, 320, 600, 9},    {2, 0, 0, 370, 348, 9},       {3, -30, -10, 300, 900, 9},
        {4, -50, 0, 230, 900, 40},     {5, -100, 0, 230, 750, 40},   {6, -100, 0, 200, 800, 40},
        {7, 80, -30, 300, 1790, 40},   {8, 190, -40, 240, 1750, 40}, {9, 70, -30, 220, 1850, 40},
        {10, -60, -40, 1016, 1850, 9},
    };
    for (auto& c : labels) {
        size_t at = size_t(LabelSettingOffset(c.n));
        EXPECT_EQ(I32(b, at), c.xmarg) << c.n;
        EXPECT_EQ(uint16_t(I16(b, at + 4)), c.yh) << c.n;
        EXPECT_EQ(uint16_t(I16(b, at + 10)), c.xw) << c.n;
        EXPECT_EQ(I32(b, at + 12), c.ymarg) << c.n;
        EXPECT_EQ(I16(b, at + 36 + 548 + 78), c.paper) << c.n;
        EXPECT_EQ(Text(b, at + 36 + 81), "PDF") << c.n;
        EXPECT_EQ(Short(b, at + 36 + 244 + 16),
                  c.n == 4 || c.n == 5 ? "Courier 5cpi" : "Courier New")
            << c.n;
        EXPECT_EQ(I32(b, at + 9584), 1) << c.n;
    }
    struct {
        int n;
        int16_t orient;
        const char* face;
        int32_t large;
    } reports[] = {
        {1, 1, "Arial", 14},       {2, 2, "Arial", 14}, {3, 1, "Courier New", 16},
        {4, 2, "Courier New", 16}, {7, 1, "Arial", 14}, {10, 1, "Arial", 14},
    };
    for (auto& c : reports) {
        size_t at = size_t(ReportSettingOffset(c.n));
        EXPECT_EQ(I16(b, at + 1092 + 548 + 76), c.orient) << c.n;
        EXPECT_EQ(Short(b, at + 1092 + 244 + 16), c.face) << c.n;
        EXPECT_EQ(I32(b, at + 1092 + 244 + 12), c.large) << c.n;
        EXPECT_EQ(I32(b, at + 1092 + 244 + 8), 14) << c.n;
        EXPECT_EQ(I32(b, at + 1092 + 8964 + 44), 500) << c.n;
        EXPECT_EQ(I32(b, at + 1092 + 9540), 1) << c.n;
        EXPECT_EQ(b[at + 10641], 1) << c.n;
        EXPECT_EQ(b[at + 10664 + 1025], 1) << c.n;
        EXPECT_EQ(Short(b, at + 1026), DefaultFooterText()) << c.n;
    }
}

TEST_F(ProgramStart, AfterAFirstRunTheFileNamesEverySetting) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    const char* labels[] = {"Laser 3x8",        "Laser 6x8",         "Laser 2x8",
                            "Löpande 2x12 I",   "Löpande 2x12 II",   "Löpande 3x12",
                            "Resultatremsor I", "Resultatremsor II", "Resultatremsor III",
                            "Giro/Startkort"};
    const char* reports[] = {"arial.stående",          "arial.liggande",  "Courier.stående",
                             "Courier.liggande",       "Arial.stående",   "Arial.liggande",
                             "Proprinter.A3.40,36,16", "Arial.stående 8", "Arial.stående 9",
                             "Arial.stående 10"};
    EXPECT_EQ(Short(b, 59359), "Com3:96,n,8,1");
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(Short(b, size_t(59359 + 41 * n)), Cp(labels[n - 1])) << n;
        EXPECT_EQ(Short(b, size_t(59769 + 41 * n)), Cp(reports[n - 1])) << n;
    }
    EXPECT_EQ(I16(b, 60224), 100);
    EXPECT_EQ(I32(b, 60228), 10);
    EXPECT_EQ(I32(b, 60240), 400);
    // Label setting 1 and report setting 1 still hold their defaults.
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(std::memcmp(&PrintSettings().Label, &b[size_t(LabelSettingOffset(1))], 9720), 0);
    EXPECT_EQ(PrintSettings().Label.EtXw, 600);
    EXPECT_EQ(PrintSettings().Report.PrinterSetup.LargeFont.Name, "Arial");
}

TEST_F(ProgramStart, AFileOfAnotherSizeIsReportedAndRebuilt) {
    FirstRun();
    std::vector<uint8_t> good = FileBytes();
    for (long delta : {-1L, 1L}) {
        std::vector<uint8_t> b = good;
        b.resize(size_t(long(b.size()) + delta), 0xAB);
        b[60228] = 0x55;  // a stored left edge the rebuild must drop
        WriteFileBytes(b);
        ResetProgram();
        boxes.texts.clear();
        ASSERT_TRUE(ProgramInit(olvimaApp));
        ASSERT_EQ(boxes.texts.size(), 1u) << delta;
        EXPECT_EQ(boxes.texts[0], "Versionskonflikt av konfigurationsfilen \""_cp +
                                      EnvPath().string() + "\" Nollställer. "_cp);
        EXPECT_EQ(fs::file_size(EnvPath()), 317112u) << delta;
        EXPECT_EQ(Program().Konfig.WinLeft, 380) << delta;
        EXPECT_EQ(FileBytes()[60228], 0) << delta;
        fs::current_path(startDir);
    }
}

TEST_F(ProgramStart, StoredSettingNumbersChooseTheCurrentSettings) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    b[8] = 3;
    b[9] = 4;
    WriteFileBytes(b);
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(PrintSettings().Label.EtXdeln, 1060);  // Laser 2x8
    EXPECT_EQ(PrintSettings().Report.PrinterSetup.DevMode.Orientation(), 2);
    EXPECT_EQ(PrintSettings().Report.PrinterSetup.MediumFont.Size, 14);
    EXPECT_EQ(port.lastDevice, "PDF");  // the report setting's printer
}

TEST_F(ProgramStart, AMissingReportPrinterKeepsTheSettingAndUsesTheDefault) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    size_t name = size_t(ReportSettingOffset(1)) + 1092 + 81;
    std::memcpy(&b[name], "Borta\0", 6);
    WriteFileBytes(b);
    port.current = FakePrinterPort::Describe("Laser");
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(FieldText(PrintSettings().Report.PrinterSetup.DeviceName), "Borta");
    EXPECT_EQ(port.current.Device, "PDF");
    EXPECT_NE(MyMsg().Str().find("Borta"), std::string::npos);
    ProgramExit(100, 1, 1, 545, 312);
    EXPECT_EQ(Text(FileBytes(), name), "Borta");
}

TEST_F(ProgramStart, ADataDirectoryThatIsGoneLeavesTheStartDirectory) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    std::string gone = (root / "weg" / "data").string();
    std::memset(&b[7344 + 5 * 1025], 0, 1025);
    std::memcpy(&b[7344 + 5 * 1025], gone.data(), gone.size());
    WriteFileBytes(b);
    fs::create_directories(root / "start");
    fs::current_path(root / "start");
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(MyMsg(), "Kan ej byta till biblioteket \"" + gone + "\" 003");
    EXPECT_EQ(DataDirText(), (root / "start").string());
    EXPECT_EQ(fs::current_path(), root / "start");
    ProgramExit(100, 1, 1, 545, 312);
    EXPECT_EQ(Text(FileBytes(), 7344 + 5 * 1025), (root / "start").string());
    EXPECT_EQ(Text(FileBytes(), 5167), (root / "start").string());
}

TEST_F(ProgramStart, TheRootKeepsItsSlash) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    std::memset(&b[7344 + 5 * 1025], 0, 1025);
    b[7344 + 5 * 1025] = '/';
    WriteFileBytes(b);
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(DataDirText(), "/");
}

TEST_F(ProgramStart, UnstoredWindowGeometryGetsTheDesignedValues) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    std::memset(&b[60228], 0, 16);
    std::memcpy(&b[4], "\x07\0\0\0", 4);             // FileSetNo, overwritten from the slot
    std::memcpy(&b[7220 + 5 * 4], "\x09\0\0\0", 4);  // this program's file set
    WriteFileBytes(b);
    ASSERT_TRUE(ProgramInit(olvimaApp));
    const KonfigRec& k = Program().Konfig;
    EXPECT_EQ(k.WinLeft, 380);
    EXPECT_EQ(k.WinTop, 389);
    EXPECT_EQ(k.WinWidth, 545);
    EXPECT_EQ(k.WinHeight, 312);
    EXPECT_EQ(k.FileSetNo, 9);
}

TEST_F(ProgramStart, ExitWritesOnlyTheRecordAndTheTwoCurrentSettings) {
    FirstRun();
    std::vector<uint8_t> b = FileBytes();
    b[8] = 2;
    b[9] = 5;
    size_t other = size_t(LabelSettingOffset(3)) + 9600;
    size_t otherReport = size_t(ReportSettingOffset(6)) + 15900;
    b[other] = 0x42;
    b[otherReport] = 0x43;
    b[39119 + 10] = 0x44;  // reserved bytes of the record survive
    WriteFileBytes(b);
    ASSERT_TRUE(ProgramInit(olvimaApp));
    PrintSettings().Label.EtXw = 777;
    PrintSettings().Report.FooterText = "egen fot";
    Program().Konfig.FileSetNo = 12;
    SetDataDirText("/annan/plats");
    ProgramExit(150, 11, 22, 700, 500);
    std::vector<uint8_t> after = FileBytes();
    ASSERT_EQ(after.size(), 317112u);
    EXPECT_EQ(uint16_t(I16(after, size_t(LabelSettingOffset(2)) + 10)), 777);
    EXPECT_EQ(Short(after, size_t(ReportSettingOffset(5)) + 1026), "egen fot");
    EXPECT_EQ(after[other], 0x42);
    EXPECT_EQ(after[otherReport], 0x43);
    EXPECT_EQ(after[39119 + 10], 0x44);
    EXPECT_EQ(uint16_t(I16(after, size_t(LabelSettingOffset(1)) + 10)), 600);
    EXPECT_EQ(I32(after, 7220 + 5 * 4), 12);
    EXPECT_EQ(Text(after, 7344 + 5 * 1025), "/annan/plats");
    EXPECT_EQ(I16(after, 60224), 150);
    EXPECT_EQ(I32(after, 60232), 22);
    EXPECT_EQ(I32(after, 60236), 700);
}

TEST_F(ProgramStart, ExitPutsTheStartUpPrinterBack) {
    port.current = FakePrinterPort::Describe("Laser");
    port.current.Mode.Fixed.SetOrientation(2);
    FirstRun();
    port.current = FakePrinterPort::Describe("Laser");
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(port.current.Device, "PDF");  // the report setting's printer
    ProgramExit(100, 1, 1, 545, 312);
    EXPECT_EQ(port.current.Device, "Laser");
}

TEST_F(ProgramStart, NotEnoughMemoryStopsTheStart) {
    memory.free = 1000;
    EXPECT_FALSE(ProgramInit(olvimaApp));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Minnesbrist!!");
    EXPECT_FALSE(fs::exists(EnvPath()));
}

TEST_F(ProgramStart, AnUncreatableSettingsFolderIsReportedAndTheStartGoesOn) {
    { std::ofstream(config.string()) << "not a folder"; }
    ASSERT_TRUE(ProgramInit(olvimaApp));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "kan inte skapa path \"" + config.string() + "\" ");
    EXPECT_EQ(PrintSettings().Label.EtXw, 600);
    EXPECT_EQ(fs::current_path(), DataFolder());
    ProgramExit(100, 1, 1, 545, 312);  // nothing to save into, nothing said
    EXPECT_EQ(boxes.texts.size(), 1u);
}
