#pragma once
// A started engine, a fresh course-data state and an empty temporary data
// directory for each test; helpers that fill registers through the register
// operations and read files back as bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/core.h"
#include "foundation/mymsg.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/layer.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

namespace bv::registers {

class CourseDataTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;

    void SetUp() override {
        ResetCore();
        CourseDataInit({});
        ASSERT_TRUE(CourseData().EngineStarted);
        ASSERT_TRUE(tmp.Make("bvreg"));
        dir = tmp.Str();
        CourseData().Place.DataDir = dir;
    }

    void TearDown() override {
        CloseDataSet();
        CourseDataDone();
        ResetCore();
        tmp.Remove();
    }

    std::string Path(RegisterFile f, const char* ext) const {
        return RegisterName(dir, f) + "." + ext;
    }

    // Creates an empty register with its own create values.
    void Make(RegisterFile f) {
        // A register already there under this name is replaced. The 1 is the number of keys,
        // described by KeyTableOf.
        CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
        ASSERT_TRUE(IsamSuccess()) << IsamError();
    }
    void MakeAll() {
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr})
            Make(f);
    }

    // Returns the whole file as bytes. A file that can't be opened gives an empty string, not a
    // failure.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Adds a control and returns its record number. The boxes fill k.R from the front and the rest
    // stay as ClearRec left them; the caller must not give more than k.R holds.
    int32_t AddControl(std::string_view code, std::initializer_list<std::string> boxes = {}) {
        KontrRec& k = CourseData().Kontr;
        ClearRec(k);
        k.KodNr = code;
        int i = 0;
        for (const std::string& b : boxes) k.R[i++] = b;
        int32_t n = 0;
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(AddRecSelect(Register::Kontr, true, n)) << IsamError();
        return n;
    }

    int32_t AddCourse(std::string_view bana, std::initializer_list<std::string> codes,
                      int32_t length = 0) {
        TrackRec& t = CourseData().Track;
        ClearRec(t);
        t.Bana = bana;
        t.BanSize[0] = length;
        // Antal serves as both index and count: the codes 31 and 32 go to places 0 and 1 and leave
        // it at 2.
        for (const std::string& c : codes) t.KodNr[t.Antal++] = c;
        int32_t n = 0;
        EXPECT_TRUE(AddRecSelect(Register::Track, true, n)) << IsamError();
        return n;
    }

    // Fills the record of the newer generation, so that one must be the open description register.
    int32_t AddDescription(std::string_view sokord, std::string_view text, int16_t ruta) {
        Rutb24Rec& d = CourseData().Rutb24;
        ClearRec(d);
        d.Sokord = sokord;
        d.Text = text;
        d.Ruta = ruta;
        int32_t n = 0;
        EXPECT_TRUE(AddRecSelect(Register::Desc, true, n)) << IsamError();
        return n;
    }

    // The keys of a register in key order, read through FixtSelect.
    static std::vector<std::string> Keys(Register reg) {
        std::vector<std::string> keys;
        int32_t rc = 0;
        bool exst = false, end = false;
        // ClearRtn puts the position before the first key, so the first NextRtn gives the first
        // key. Each later step is tested for the end before its record is used.
        FixtSelect(reg, ClearRtn, "", rc, exst, end);
        for (FixtSelect(reg, NextRtn, "", rc, exst, end); !end;
             FixtSelect(reg, NextRtn, "", rc, exst, end)) {
            // A step may find no record without being at the end; it adds no key and the walk goes
            // on.
            if (!exst) continue;
            switch (reg) {
                case Register::Kontr:
                    keys.push_back(CourseData().Kontr.KodNr.Str());
                    break;
                case Register::Track:
                    keys.push_back(CourseData().Track.Bana.Str());
                    break;
                case Register::Desc:
                    keys.push_back(CourseData().Rutb24.Sokord.Str());
                    break;
            }
        }
        return keys;
    }
};

}  // namespace bv::registers
