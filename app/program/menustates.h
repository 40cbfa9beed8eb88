#pragma once
// What the main window's commands may work on: which registers of the data
// directory are open and whether they hold records. Each entry of the menu
// table (app/mainmenu.h) is enabled by a rule naming one group below, and
// the statistics dialog reports the same counts.
#include <cstdint>
#include <string>
#include <vector>

#include "app/layer.h"

namespace bv::app {

struct RegisterCounts {
    bool DescOpen = false;    // the description register of the generation in force
    bool CourseOpen = false;  // both TRACK99 and KONTR99
    int32_t DescRecords = 0, ControlRecords = 0, CourseRecords = 0;
};

// The counts of the registers open now; a closed register counts none.
RegisterCounts CurrentRegisterCounts();

// Which groups of commands are enabled; the menu table says which entries
// each group holds.
struct MainMenuStates {
    bool DataMenus = false;        // the description register is open
    bool DescReports = false;      // ... and holds descriptions
    bool ControlViews = false;     // the course registers are open and hold controls
    bool CourseViews = false;      // the course registers are open and hold courses
    bool CourseRegisters = false;  // the course registers are open
    friend bool operator==(const MainMenuStates&, const MainMenuStates&) = default;
};
MainMenuStates MenuStatesOf(const RegisterCounts& c);

// The text of the data status bar (1252).
std::string DataStatusText(bool courseOpen);

// The lines of the statistics dialog (1252); none when the course registers are closed.
std::vector<std::string> StatisticsLines(const RegisterCounts& c);

// The status message of the info button: the sizes of five course-data work
// records, each right-aligned in 3.
std::string WorkRecordSizesText();

}  // namespace bv::app
