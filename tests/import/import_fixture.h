#pragma once
// A started engine with a fresh data set of the four registers in a temporary
// data directory, a recording printer, progress windows and message boxes,
// and helpers that write import files and read the registers back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/counter.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "foundation/stopwatch.h"
#include "import/importfile.h"
#include "import/layer.h"
#include "isam/efiler.h"
#include "printing/engine/fake_message_box.h"
#include "printing/engine/fake_printer_port.h"
#include "printing/engine/loglist.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

namespace bv::import {

// Progress windows that keep what they were shown; the cancel button can be
// pressed when the window is shown a chosen record text.
class FakeCounters : public CounterWindowPort {
public:
    struct Window {
        std::string caption;
        bool canc = false;
        int lines = 0;
        std::vector<std::string> bars = std::vector<std::string>(8);
    };
    // Kept after the import has let go of its window, so that a test can still read the last
    // texts.
    std::vector<Window> windows;
    std::string cancelAt;  // press cancel when a bar shows this text

    class Shown : public CounterWindow {
    public:
        Shown(FakeCounters& c, size_t i) : c_(c), i_(i) {}
        void SetBarText(int bar, std::string_view text) override {
            c_.windows[i_].bars[size_t(bar)] = std::string(text);
            // The press comes from inside the import's own update of the bar, which fixes exactly
            // which record is current when the cancel is noted. An empty cancelAt never presses.
            if (!c_.cancelAt.empty() && text == c_.cancelAt) NoteCounterCancel();
        }
        bool AbortedCounter() const override { return CounterCancelled(); }

    private:
        FakeCounters& c_;
        // An index and not a pointer, because a later push_back may move the elements of windows.
        size_t i_;
    };

    std::unique_ptr<CounterWindow> MakeCounter(void*, bool canc, int lines, int,
                                               const allStrng& name) override {
        windows.push_back({name.Str(), canc, lines});
        return std::make_unique<Shown>(*this, windows.size() - 1);
    }
};

class StatusLog : public ImportWatcher {
public:
    std::vector<std::string> texts;
    void StatusText(std::string_view text) override { texts.emplace_back(text); }
    bool Saw(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

class ImportTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;
    FakePrinterPort printers;
    FakeCounters counters;
    FakeMessageBox boxes;
    StatusLog status;
    int ownerWindow = 0;
    // The scopes stand after the fakes they point to: members are destroyed in reverse order, so
    // each scope ends while its fake still exists.
    PrinterPortScope printerScope{&printers};
    CounterWindowPortScope countersScope{&counters};

    void SetUp() override {
        // The import's reports are read back whole: a page wide enough that
        // the log wraps none of them (the wrapping has tests of its own).
        printers.journal.pageWidth = 48000;
        ResetCore();
        CourseDataInit({});
        ASSERT_TRUE(CourseData().EngineStarted);
        ASSERT_TRUE(tmp.Make("bvimp"));
        dir = tmp.Str();
        CourseData().Place.DataDir = dir;
        ASSERT_TRUE(NewDataSet());
    }

    void TearDown() override {
        ResetLogList();
        CloseDataSet();
        CourseDataDone();
        ResetCore();
        tmp.Remove();
    }

    // Writes text (UTF-8 in the source) as a 1252 file of the data directory.
    void Write(const std::string& name, const std::string& utf8) { WriteBytes(name, Cp(utf8)); }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // flushed and closed before the import opens it.
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }

    ImportFileResult Import(const std::string& name) {
        return ImportOneFile(&ownerWindow, dir, name, 1, 1, &status);
    }
    ImportFileResult ImportText(const std::string& utf8) {
        // The same name each time: a second call replaces the file but leaves the registers, which
        // is how the tests import something again.
        Write("in.txt", utf8);
        return Import("in.txt");
    }

    // Every line printed so far, over all log jobs.
    std::vector<std::string> Log() const { return printers.journal.AllTexts(); }
    // Compares whole lines, so the five leading blanks of indented messages must be part of the
    // text.
    bool Logged(const std::string& utf8) const {
        auto all = Log();
        return std::find(all.begin(), all.end(), Cp(utf8)) != all.end();
    }
    int LoggedCount(const std::string& utf8) const {
        auto all = Log();
        return int(std::count(all.begin(), all.end(), Cp(utf8)));
    }

    // A hit leaves the record in the CourseData buffer of its register. rc receives the record
    // number, which PutRecSelect needs to write the record back.
    static bool Find(Register reg, const std::string& key, int32_t* rc = nullptr) {
        int32_t n = 0;
        bool exst = false, end = false;
        FixtSelect(reg, FindRtn, Cp(key), n, exst, end);
        if (rc) *rc = n;
        return exst;
    }
    static KontrRec Control(const std::string& code) {
        EXPECT_TRUE(Find(Register::Kontr, code)) << code;
        // Returned as a copy, which later searches do not change. After a miss the test goes on,
        // and this is whatever the buffer held.
        return CourseData().Kontr;
    }
    static TrackRec Course(const std::string& bana, int32_t* rc = nullptr) {
        EXPECT_TRUE(Find(Register::Track, bana, rc)) << bana;
        return CourseData().Track;
    }
    static std::vector<std::string> Codes(const TrackRec& t) {
        std::vector<std::string> codes;
        for (int i = 0; i < t.Antal; ++i) codes.push_back(t.KodNr[i].Str());
        return codes;
    }

    int32_t AddControl(const std::string& code) {
        KontrRec& k = CourseData().Kontr;
        // The buffer still holds the last record used; without clearing, its boxes and positions
        // would go into the new one.
        ClearRec(k);
        k.KodNr = code;
        int32_t n = 0;
        EXPECT_TRUE(AddRecSelect(Register::Kontr, true, n)) << code << " " << IsamError();
        return n;
    }
    int32_t AddDesc24(const std::string& word) {
        // Register::Desc means the description generation now open, so this record type fits only
        // while the newer one is in force.
        Rutb24Rec& d = CourseData().Rutb24;
        ClearRec(d);
        d.Sokord = word;
        int32_t n = 0;
        EXPECT_TRUE(AddRecSelect(Register::Desc, true, n));
        return n;
    }
};

}  // namespace bv::import
