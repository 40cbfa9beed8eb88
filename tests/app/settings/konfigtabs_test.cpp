/*
 * Drives the pages of the settings dialog without windows: a view is filled or loaded, edited as
 * text, and saved, and then both the records in memory and the bytes of the environment file are
 * checked. The views share the current PrintSettings and the Konfig record of the program, so a
 * load or save of one setting changes what the next call starts from. Offsets are given as plain
 * numbers, which ties the tests to the layout of the file.
 */
#include "app/settings/konfigtabs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/app_fixture.h"
#include "app/settings/envfile.h"
#include "app/settings/konfigfields.h"
#include "foundation/codepage.h"
#include "printing/engine/builtinpictures.h"
#include "printing/settings/currentsettings.h"

using namespace bv::app;

namespace {

namespace fs = std::filesystem;

// Starts the program before each test, so that a test begins with current settings and a file to
// read, and clears the last message so that a later check sees just what the test itself caused.
class KonfigTabs : public AppHome {
protected:
    void SetUp() override {
        AppHome::SetUp();
        ASSERT_TRUE(ProgramInit(olvimaApp));
        ResetMyMsg();
    }
    // Indexes of the bytes where the two images differ.
    static std::vector<size_t> Changed(const std::vector<uint8_t>& a,
                                       const std::vector<uint8_t>& b) {
        // Compares just the length both images share. Bytes added at the end go unseen here, so a
        // test that cares must check the size itself.
        std::vector<size_t> at;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) at.push_back(i);
        return at;
    }
    // Reads a text stored as a length byte followed by its characters: the bytes 2, 'a', 'b' give
    // "ab". Whatever lies after the counted characters is ignored.
    static std::string Short(const std::vector<uint8_t>& b, size_t at) {
        return std::string(reinterpret_cast<const char*>(&b[at + 1]), b[at]);
    }
    // Reads a little-endian signed integer, starting from its highest byte. With size 2 the bytes
    // F4 FF give 255 * 256 + 244 = 65524; the top bit is set, so 65536 is taken off and -12
    // remains. Size 8 skips that step, since a shift by 64 bits is undefined.
    static int64_t Int(const std::vector<uint8_t>& b, size_t at, int size) {
        int64_t v = 0;
        for (int i = size - 1; i >= 0; --i) v = v * 256 + b[at + size_t(i)];
        if (size < 8 && (v >> (8 * size - 1))) v -= int64_t(1) << (8 * size);
        return v;
    }
};

}  // namespace

TEST_F(KonfigTabs, SwitchingReportTab2To5WritesSetting2ThereAndReadsSetting5) {
    ReportTabView v;
    ASSERT_TRUE(LoadReportTab(2, v));
    EXPECT_EQ(Program().Konfig.ReportSetNo, 2);
    EXPECT_EQ(v.Name, "arial.liggande"_cp);
    v.Footer = "fot av två"_cp;
    v.Columns = "3";
    v.Active[2] = true;
    v.Divisors[2] = "7";
    // Taken after the load and the edits to the view, so the differences found later come from the
    // save and from the load of setting 5, which must not write.
    const std::vector<uint8_t> before = FileBytes();

    ASSERT_TRUE(SaveReportTab(2, v));
    ASSERT_TRUE(LoadReportTab(5, v));

    const std::vector<uint8_t> after = FileBytes();
    ASSERT_EQ(after.size(), size_t(EnvFileSize));
    const size_t at = size_t(ReportSettingOffset(2));
    // Saving setting 2 may touch bytes inside its own record and nowhere else; a wrong offset
    // would damage a neighbouring setting.
    for (size_t i : Changed(before, after)) {
        EXPECT_GE(i, at) << i;
        EXPECT_LT(i, at + sizeof(ReportSetting)) << i;
    }
    EXPECT_EQ(Short(after, at + 1026), "fot av två"_cp);
    EXPECT_EQ(Int(after, at + 1092 + 9540, 4), 3);
    // Picture slots lie 1032 bytes apart from 10664 on, so slot 2 starts at 10664 + 2064 = 12728.
    // Its active flag is 1025 bytes in and its divisor 1028 bytes in.
    EXPECT_EQ(after[at + 10664 + 2 * 1032 + 1025], 1);
    EXPECT_EQ(Int(after, at + 10664 + 2 * 1032 + 1028, 4), 7);
    EXPECT_EQ(Program().Konfig.ReportSetNo, 5);
    // The same view was passed to both calls, so these values show that the load replaced what had
    // been typed for setting 2.
    EXPECT_EQ(v.Name, "Arial.stående"_cp);
    EXPECT_EQ(v.Columns, "1");
    EXPECT_EQ(v.Divisors[2], "5");
}

TEST_F(KonfigTabs, LabelNumbersLandAtTheirBytesOfTheSetting) {
    // Each row gives the text typed, the place and width of the number in the record, and the
    // value expected there. The margins take negative numbers, and blanks around a number are
    // dropped, as " 77 " shows.
    struct {
        LabelNumber field;
        const char* text;
        size_t offset;
        int size;
        int64_t want;
    } cases[] = {
        {LnXmarg, "-999", 0, 4, -999}, {LnYh, "9999", 4, 2, 9999}, {LnYdeln, "0", 6, 2, 0},
        {LnXdeln, "1234", 8, 2, 1234}, {LnXw, " 77 ", 10, 2, 77},  {LnYmarg, "-12", 12, 4, -12},
        {LnXn, "9", 18, 2, 9},         {LnYn, "99", 20, 2, 99},    {LnCopies, "2", 9584, 4, 2},
    };
    LabelTabView v;
    ASSERT_TRUE(LoadLabelTab(3, v));
    for (auto& c : cases) v.Numbers[c.field] = c.text;
    v.Name = "ark 3";
    const std::vector<uint8_t> before = FileBytes();
    ASSERT_TRUE(SaveLabelTab(3, v));
    const std::vector<uint8_t> after = FileBytes();
    const size_t at = size_t(LabelSettingOffset(3));
    for (auto& c : cases) EXPECT_EQ(Int(after, at + c.offset, c.size), c.want) << c.text;
    for (size_t i : Changed(before, after)) {
        EXPECT_GE(i, at) << i;
        EXPECT_LT(i, at + sizeof(LabelSetting)) << i;
    }
    EXPECT_EQ(Program().Konfig.LabelSetNo, 3);
    // The name goes to the Konfig record in memory, while the loop above found no byte changed
    // outside the setting itself.
    EXPECT_EQ(Program().Konfig.LabelSettingName(3), "ark 3");
}

TEST_F(KonfigTabs, NumbersOutsideTheirRangeAreRefusedAndNothingIsStored) {
    struct {
        int label;  // -1: the report page
        int field;  // LabelNumber, or for the report: 0 columns, 1..4 picture sizes
        const char* text;
        const char* caption;
    } cases[] = {
        {-1, 0, "0", "kolumner"},
        {-1, 0, "10", "kolumner"},
        {-1, 0, "", "kolumner"},
        {-1, 3, "x", "storlek"},
        {1, LnYh, "-1", "etiketthöjd"},
        {1, LnXw, "10000", "etikettbredd"},
        {1, LnYdeln, "-5", "raddelning"},
        {1, LnXdeln, "70000", "kolumndeln"},
        {1, LnYmarg, "-1000", "topmarginal"},
        {1, LnXmarg, "1-2", "vänstermarg"},
        {1, LnYn, "100", "antal rader"},
        {1, LnXn, "0", "antal kolumn"},
        {1, LnCopies, "0", "antal kopior"},
    };
    const std::vector<uint8_t> before = FileBytes();
    for (auto& c : cases) {
        ResetMyMsg();
        // Copied anew for each case, so that a failure is reported for the case that caused it and
        // not for those after it.
        ReportSetting report = PrintSettings().Report;
        LabelSetting label = PrintSettings().Label;
        KonfigRec konfig = Program().Konfig;
        bool saved;
        if (c.label < 0) {
            ReportTabView v;
            FillReportView(v);
            // A second, valid edit goes along with the bad number. It must not be stored either: a
            // save that stored fields one by one and stopped at the bad one would fail the
            // comparisons below.
            v.Footer = "ändrad"_cp;
            (c.field == 0 ? v.Columns : v.Divisors[c.field]) = c.text;
            saved = SaveReportTab(4, v);
        } else {
            LabelTabView v;
            FillLabelView(v);
            v.Name = "ändrad"_cp;
            v.Numbers[c.field] = c.text;
            saved = SaveLabelTab(4, v);
        }
        EXPECT_FALSE(saved) << c.text;
        EXPECT_EQ(std::memcmp(&report, &PrintSettings().Report, sizeof report), 0) << c.text;
        EXPECT_EQ(std::memcmp(&label, &PrintSettings().Label, sizeof label), 0) << c.text;
        EXPECT_EQ(std::memcmp(&konfig, &Program().Konfig, sizeof konfig), 0) << c.text;
        // The message has to name the field by its caption, so the user can tell which of the
        // numbers was refused.
        EXPECT_NE(MyMsg().Str().find(Cp(c.caption)), std::string::npos) << MyMsg().Str();
    }
    EXPECT_TRUE(FileBytes() == before);
    // The refused text is quoted without its surrounding blanks: " -1 " is shown as "-1".
    EXPECT_EQ(RefusalText(EtYhField, " -1 "),
              "\"etiketthöjd\" tar ett heltal från 0 till 9999, \"-1\" sparas inte"_cp);
}

// Texts that are too long are shortened and the save still succeeds, unlike numbers out of range,
// which make it fail. A footer of 70 characters keeps 64, names of 50 and 45 keep 40, and a
// computer name of 40 keeps 31.
TEST_F(KonfigTabs, TextsAreCutToTheirLimits) {
    ReportTabView r;
    FillReportView(r);
    r.Footer = std::string(70, 'f');
    r.Name = std::string(50, 'r');
    ASSERT_TRUE(SaveReportTab(1, r));
    LabelTabView l;
    FillLabelView(l);
    l.Name = std::string(45, 'l');
    ASSERT_TRUE(SaveLabelTab(1, l));
    CloseKonfig(1, std::string(40, 'd'));
    KonfigRec& k = Program().Konfig;
    EXPECT_EQ(PrintSettings().Report.FooterText.Str(), std::string(64, 'f'));
    EXPECT_EQ(k.ReportSettingName(1).Str(), std::string(40, 'r'));
    EXPECT_EQ(k.LabelSettingName(1).Str(), std::string(40, 'l'));
    EXPECT_EQ(k.ComputerName.Str(), std::string(31, 'd'));
    // CloseKonfig was given 1 and stores 2, so the stored page is one above the argument.
    EXPECT_EQ(k.KonfigPage, 2);
    struct {
        int limit, want;
    } limits[] = {{FooterTextMax, 64},   {SettingNameMax, 40}, {ComputerNameMax, 31},
                  {PrinterShownMax, 63}, {FontShownMax, 80},   {PictureNameMax, 1024}};
    for (auto& c : limits) EXPECT_EQ(c.limit, c.want);
}

TEST_F(KonfigTabs, AChangedFontReachesItsRecordInTheFileWithTheNextSave) {
    ReportTabView v;
    ASSERT_TRUE(LoadReportTab(1, v));
    // A reference into the current settings, not a copy: StoreFontRecord below changes the memory
    // that SaveReportTab later writes.
    FontRecord& medium = SetupFont(PrintSettings().Report.PrinterSetup, 1);
    FontDesc font;
    font.Face = "Liberation Serif";
    font.SetSize(17);
    font.Style = FontItalic;
    StoreFontRecord(font, medium);
    // The view holds the fonts as text, so it must be filled again before it shows the new one.
    FillReportView(v);
    EXPECT_EQ(v.Fonts[1], "(17) \"Liberation Serif\"");
    ASSERT_TRUE(SaveReportTab(1, v));
    const std::vector<uint8_t> b = FileBytes();
    // The record for font 1 starts 1092 + 344 = 1436 bytes into the setting.
    const size_t rec = size_t(ReportSettingOffset(1)) + 1092 + 344;
    EXPECT_EQ(Int(b, rec + 12, 4), 17);
    EXPECT_EQ(Int(b, rec + 8, 4), -23);
    EXPECT_EQ(Short(b, rec + 16), "Liberation Serif");
    EXPECT_EQ(b[rec + 98], FontItalic);
}

TEST_F(KonfigTabs, WithoutAnOpenableFileLoadsChangeNothingAndSavesStayInMemory) {
    fs::remove(EnvPath());
    ReportTabView r;
    FillReportView(r);
    const std::string footer = r.Footer;
    EXPECT_FALSE(LoadReportTab(6, r));
    // A search backwards from position 0 can match at the start alone, so this tests how the
    // message begins.
    EXPECT_EQ(MyMsg().Str().rfind("kan ej läsa inställningsfilen \""_cp, 0), 0u) << MyMsg().Str();
    // The failed load must leave both the number of the current setting and the view as they were,
    // or a later save would go to the wrong setting.
    EXPECT_EQ(Program().Konfig.ReportSetNo, 1);
    EXPECT_EQ(r.Footer, footer);
    r.Footer = "bara i minnet";
    // A save without a file still reports success and updates the memory. For the report it also
    // moves the current number to 6, while the label number below stays at 1.
    EXPECT_TRUE(SaveReportTab(6, r));
    EXPECT_EQ(Program().Konfig.ReportSetNo, 6);
    EXPECT_EQ(PrintSettings().Report.FooterText, "bara i minnet");
    LabelTabView l;
    FillLabelView(l);
    EXPECT_FALSE(LoadLabelTab(7, l));
    EXPECT_TRUE(SaveLabelTab(7, l));
    EXPECT_EQ(Program().Konfig.LabelSetNo, 1);  // changes only with the file
    // The saves must not have made a new file in place of the removed one.
    EXPECT_FALSE(fs::exists(EnvPath()));
    EXPECT_TRUE(SaveReportTab(0, r));
    EXPECT_TRUE(SaveReportTab(11, r));
    EXPECT_FALSE(LoadReportTab(11, r));
}

TEST_F(KonfigTabs, PictureSlotsTakeAFileAndFallBackToTheirBuiltInPicture) {
    Picture p;
    ASSERT_TRUE(SlotPicture(3, p));
    Picture builtin = BuiltinPicture(3);
    EXPECT_EQ(p.Width, builtin.Width);
    EXPECT_EQ(p.Height, builtin.Height);

    const fs::path junk = root / "trasig bild.jpg";
    std::ofstream(junk) << "no picture";
    ASSERT_TRUE(SetPictureSlotFile(3, Utf8ToCp1252(junk.string())));
    // A slot whose file cannot be read does not fall back to the built-in picture. The call fails,
    // names the file in the message and empties the picture, which still held the built-in one
    // from the call above.
    EXPECT_FALSE(SlotPicture(3, p));
    EXPECT_FALSE(p.Valid());
    EXPECT_EQ(MyMsg().Str(), "kan ej ladda filen \"" + Utf8ToCp1252(junk.string()) + "\"");

    ReportTabView v;
    FillReportView(v);
    ASSERT_TRUE(SaveReportTab(1, v));
    const std::vector<uint8_t> b = FileBytes();
    // Slot 3 starts at 10664 + 3 * 1032 = 13760 in the setting, and its file name stands at the
    // very start, ended by a zero byte.
    const size_t slot = size_t(ReportSettingOffset(1)) + 10664 + 3 * 1032;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[slot])), junk.string());

    // A file name over the limit is refused and not cut, since a shortened path would name another
    // file. 1024 characters still fit, and no such file needs to exist at this point.
    EXPECT_FALSE(SetPictureSlotFile(3, std::string(1025, 'a')));
    EXPECT_TRUE(SetPictureSlotFile(3, std::string(1024, 'a')));
    // An empty name clears the slot, and the next SlotPicture gives the built-in picture again.
    EXPECT_TRUE(SetPictureSlotFile(3, ""));
    EXPECT_EQ(PrintSettings().Report.Pictures[3].FileName[0], 0);
    ASSERT_TRUE(SlotPicture(3, p));
    EXPECT_EQ(p.Width, builtin.Width);
}
