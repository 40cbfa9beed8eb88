#pragma once
// What the main window's commands may work on: which registers of the data
// directory are open and whether they hold records. The window enables its
// menus from these, and the statistics dialog reports the same counts.
#include <cstdint>
#include <string>
#include <vector>

struct RegisterCounts {
    bool DescOpen = false;    // the description register of the generation in force
    bool CourseOpen = false;  // both TRACK99 and KONTR99
    int32_t DescRecords = 0, ControlRecords = 0, CourseRecords = 0;
};

// The counts of the registers open now; a closed register counts none.
RegisterCounts CurrentRegisterCounts();

// Which groups of commands are enabled.
struct MainMenuStates {
    bool DataMenus = false;     // importera, exportera, register, visningar, rapporter, xregister
    bool DescReports = false;   // the description entries of exportera, visningar, rapporter
    bool ControlViews = false;  // exportera: kontrollerna; visningar and rapporter: kontroller
    bool CourseViews = false;   // visningar and rapporter: banor
    bool CourseRegisters = false;  // exportera: banorna; register: kontroller, banor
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
