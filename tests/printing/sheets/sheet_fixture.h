#pragma once
// The engine tests' recording printer with a data set behind it: the four
// registers in a temporary folder, open, and helpers that fill them. The
// descriptions made here carry a recognisable picture each; the frame
// templates "_VU", "_U" and "_V" are there unless a test leaves them out.
//
// On the fixture's page (column 4440 wide from 300) at scale 12 two sheets
// stand side by side: a box is 173 pixels, the unit 3.6, and box A of the
// first sheet begins at 300 + 404 = 704.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "isam/efiler.h"
#include "printing/engine/print_engine_fixture.h"
#include "printing/settings/layer.h"
#include "printing/sheets/coursesheets.h"
#include "printing/sheets/sheetstate.h"
#include "registers/coursedata.h"
#include "registers/registerfiles.h"
#include "registers/registerops.h"
#include "tests/support/tempfolder.h"

namespace bv::printing {

class SheetTest : public PrintEngine {
protected:
    TempFolder tmp;
    std::string dir;

    void SetUp() override {
        PrintEngine::SetUp();
        ResetIsam();
        ResetCourseData();
        CourseDataInit({});
        ASSERT_TRUE(CourseData().EngineStarted);
        ASSERT_TRUE(tmp.Make("bvsheet"));
        dir = tmp.Str();
        CourseData().Place.DataDir = dir;
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr}) {
            CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
            ASSERT_TRUE(IsamSuccess()) << IsamError();
        }
        ASSERT_TRUE(OpenDataSet());
        ASSERT_TRUE(CourseRegistersOpen());
        CourseData().Base.SheetScale = 12;
    }
    void TearDown() override {
        SheetDone();
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
        ResetCourseData();
        tmp.Remove();
        PrintEngine::TearDown();
    }

    // A description whose picture has the byte `mark` in every place.
    void AddDescription(std::string_view sokord, uint8_t mark = 0x81) {
        Rutb24Rec& d = CourseData().Rutb24;
        ClearRec(d);
        d.Sokord = sokord;
        std::fill(&d.Bild[0][0][0], &d.Bild[0][0][0] + sizeof d.Bild, mark);
        int32_t n = 0;
        ASSERT_TRUE(AddRecSelect(Register::Desc, true, n)) << IsamError();
    }
    void AddFrames() {
        for (const char* w : {"_VU", "_U", "_V"}) AddDescription(w, 0xFF);
    }
    void AddControl(std::string_view code, std::initializer_list<std::string> boxes) {
        KontrRec& k = CourseData().Kontr;
        ClearRec(k);
        k.KodNr = code;
        int i = 0;
        for (const std::string& b : boxes) k.R[i++] = b;
        int32_t n = 0;
        ASSERT_TRUE(AddRecSelect(Register::Kontr, true, n)) << IsamError();
    }
    static TrackRec Course(std::string_view bana, std::initializer_list<std::string> codes,
                           int32_t length = 0) {
        TrackRec t;
        ClearRec(t);
        t.Bana = bana;
        t.BanSize[0] = length;
        for (const std::string& c : codes) t.KodNr[t.Antal++] = c;
        return t;
    }
    static KlassRec NoClass() {
        KlassRec k;
        SetKlassDefaults(k);
        return k;
    }
    // One job of the courses' sheets side by side, each without a class.
    void PrintSheets(std::initializer_list<TrackRec> courses) {
        std::vector<TrackRec> t(courses);
        std::vector<KlassRec> k(t.size(), NoClass());
        ASSERT_TRUE(Start());
        SheetInit();
        PrintCourseSheets(int(t.size()), t.data(), k.data());
        SheetDone();
        printerexit(false);
    }

    // The texts of the page drawn in the sheet fonts (not the blanks of the start).
    std::vector<RecordedText> SheetTexts() const {
        std::vector<RecordedText> out;
        for (const RecordedText& t : port.record.TextsOf(1))
            if (!t.text.empty()) out.push_back(t);
        return out;
    }
    const RecordedText* TextAt(int x, int y) const {
        for (const RecordedText& t : port.record.texts)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
    // The pictures whose top edge is y.
    std::vector<RecordedPicture> PicturesAt(int y) const {
        std::vector<RecordedPicture> out;
        for (const RecordedPicture& p : port.record.pictures)
            if (p.y1 == y) out.push_back(p);
        return out;
    }
};

}  // namespace bv::printing
