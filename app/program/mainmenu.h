#pragma once
// The main window's menus, one entry a line in the order they are shown: the
// menu an entry stands in, its text with the underlined letter after '&', its
// hint and shortcut, the command it gives and the rule that enables it. The
// window builds its menu bar by walking the table and enables each entry by
// its rule; the framework menu (xregister), which the framework window
// builds, ends the bar.
#include <cstdint>
#include <span>

#include "app/layer.h"
#include "app/program/menustates.h"

namespace bv::app {

// Marks a text of the windows' catalogue (context "Sv", the Swedish source in
// UTF-8) where the core names it; the windows translate it where they show
// it. lupdate reads it as QT_TRANSLATE_NOOP (ui/CMakeLists.txt).
#define BV_TRANSLATE_NOOP(context, text) text

enum class MenuKind : uint8_t {
    Menu,       // a menu of its own; the entries that name it follow
    Item,       // a command
    Separator,  // a line between items
};

// What an item does; a menu or a separator does nothing.
enum class MenuCommand : uint8_t {
    None,
    Import,
    ExportDescriptions,
    ExportControls,
    ExportCourses,
    ExportIof,
    NewFileSet,
    Repair,
    Event,
    Quit,
    RegisterDescriptions,
    RegisterControls,
    RegisterCourses,
    ViewDescriptionSummary,
    ViewDescriptionData,
    ViewDescriptionBlank,
    ViewControls,
    ViewCourses,
    ReportDescriptionSummary,
    ReportDescriptionData,
    ReportDescriptionBlank,
    ReportControls,
    ReportCourses,
    Statistics,
    GettingStarted,
    Download,
};

// When an entry is enabled: always, or while a group of MainMenuStates holds.
// An entry inside a disabled menu cannot be reached whatever its own rule.
enum class MenuRule : uint8_t {
    Always,
    DataMenus,
    DescReports,
    ControlViews,
    CourseViews,
    CourseRegisters,
};

struct MainMenuEntry {
    const char* Menu;  // the name of the menu it stands in; "" for the menu bar
    MenuKind Kind;
    const char* Name;      // the control's name ("" for a separator)
    const char* Text;      // the catalogue's source text, '&' before the underlined letter
    const char* Hint;      // the status tip, "" for none
    const char* Shortcut;  // the key in the toolkit's portable form ("Ctrl+Q"), "" for none
    MenuCommand Command;
    MenuRule Rule;
};

std::span<const MainMenuEntry> MainMenuEntries();

// Whether rule enables its entries in the states m.
bool MenuRuleHolds(MenuRule rule, const MainMenuStates& m);

// The rule of the framework menu at the end of the bar.
inline constexpr MenuRule FrameworkMenuRule = MenuRule::DataMenus;

}  // namespace bv::app
