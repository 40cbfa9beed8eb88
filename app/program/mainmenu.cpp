/*
 * Describes the main menu as one constant table and decides which rules hold in a given state.
 * Each entry names the menu it lies in, with an empty name for the top level, so the tree is flat
 * data in which a menu stands before its own entries. Small constexpr builders fill in the fields
 * that a kind of entry does not use. MainMenuEntries hands out the table, and MenuRuleHolds
 * answers for one entry's rule at a time from the states passed in.
 */
#include "app/program/mainmenu.h"

namespace bv::app {

namespace {

using C = MenuCommand;
using R = MenuRule;

// Makes an entry that holds others: it carries no command and no shortcut. Its name is what the
// entries inside give as their first argument, so renaming a menu means changing those entries
// too.
constexpr MainMenuEntry Menu(const char* in, const char* name, const char* text, MenuRule rule,
                             const char* hint = "") {
    return {in, MenuKind::Menu, name, text, hint, "", MenuCommand::None, rule};
}

// Makes an entry that carries a command. The hint comes before the shortcut, so an item with a
// shortcut but no hint must pass an empty hint, as "avsluta" does to reach "Ctrl+Q"; otherwise the
// key would be taken for the hint.
constexpr MainMenuEntry Item(const char* in, const char* name, const char* text,
                             MenuCommand command, MenuRule rule, const char* hint = "",
                             const char* shortcut = "") {
    return {in, MenuKind::Item, name, text, hint, shortcut, command, rule};
}

// A separator has no name, so it cannot be told from another by name, only by its kind and its
// place in the table. Its rule is Always because it follows no state.
constexpr MainMenuEntry Separator(const char* in) {
    return {in, MenuKind::Separator, "", "", "", "", MenuCommand::None, MenuRule::Always};
}

// The description views and reports have a menu each inside the
// definitions; the description entries' rule closes the menu, and its items
// have no rule of their own.
constexpr MainMenuEntry Entries[] = {
    Menu("", "arkiv", BV_TRANSLATE_NOOP("Sv", "&arkiv"), R::Always,
         BV_TRANSLATE_NOOP("Sv", "databiblioteket för programmets filer och inställningar")),
    Item("arkiv", "importera", BV_TRANSLATE_NOOP("Sv", "&importera"), C::Import, R::DataMenus),
    Menu("arkiv", "exportera", BV_TRANSLATE_NOOP("Sv", "&exportera"), R::DataMenus),
    Item("exportera", "exportRutb", BV_TRANSLATE_NOOP("Sv", "&rutbeskrivningarna"),
         C::ExportDescriptions, R::DescReports),
    Item("exportera", "exportKontroller", BV_TRANSLATE_NOOP("Sv", "&kontrollerna"),
         C::ExportControls, R::ControlViews),
    Item("exportera", "exportBanor", BV_TRANSLATE_NOOP("Sv", "&banorna"), C::ExportCourses,
         R::CourseRegisters),
    Item("exportera", "exportIof", BV_TRANSLATE_NOOP("Sv", "&IOF XML 3.0 (kontroller och banor)"),
         C::ExportIof, R::CourseRegisters),
    Menu("arkiv", "filvard", BV_TRANSLATE_NOOP("Sv", "&filvård"), R::Always),
    Item("filvard", "skapanya", BV_TRANSLATE_NOOP("Sv", "&skapa nya"), C::NewFileSet, R::Always),
    Item("filvard", "reparera", BV_TRANSLATE_NOOP("Sv", "&reparera"), C::Repair, R::Always),
    Item("arkiv", "tavling", BV_TRANSLATE_NOOP("Sv", "&tävling..."), C::Event, R::DataMenus,
         BV_TRANSLATE_NOOP("Sv", "tävlingens namn och datum i rapporternas huvud")),
    Separator("arkiv"),
    // Ends the program as the avsluta button does; Ctrl+Q answers for both
    // (one shortcut: two of the same key would cancel each other out).
    Item("arkiv", "avsluta", BV_TRANSLATE_NOOP("Sv", "&avsluta"), C::Quit, R::Always, "", "Ctrl+Q"),

    Menu("", "register", BV_TRANSLATE_NOOP("Sv", "&register"), R::DataMenus),
    Item("register", "regRutb", BV_TRANSLATE_NOOP("Sv", "&rutbeskrivningar"),
         C::RegisterDescriptions, R::DataMenus),
    Item("register", "regKontroller", BV_TRANSLATE_NOOP("Sv", "&kontroller"), C::RegisterControls,
         R::CourseRegisters),
    Item("register", "regBanor", BV_TRANSLATE_NOOP("Sv", "&banor"), C::RegisterCourses,
         R::CourseRegisters),

    Menu("", "visningar", BV_TRANSLATE_NOOP("Sv", "&visningar"), R::DataMenus),
    Menu("visningar", "visningarDef", BV_TRANSLATE_NOOP("Sv", "&definitioner"), R::DataMenus),
    Menu("visningarDef", "visningarRutb", BV_TRANSLATE_NOOP("Sv", "&rutbeskrivningar"),
         R::DescReports),
    Item("visningarRutb", "visa_def_rut_sammanst", BV_TRANSLATE_NOOP("Sv", "&sammanställning"),
         C::ViewDescriptionSummary, R::Always),
    Item("visningarRutb", "visa_def_rut_data", BV_TRANSLATE_NOOP("Sv", "&data och sökord"),
         C::ViewDescriptionData, R::Always),
    Item("visningarRutb", "visa_def_rut_blankett", BV_TRANSLATE_NOOP("Sv", "&blankett"),
         C::ViewDescriptionBlank, R::Always),
    Item("visningarDef", "visningarKontroller", BV_TRANSLATE_NOOP("Sv", "&kontroller"),
         C::ViewControls, R::ControlViews),
    Item("visningarDef", "visningarBanor", BV_TRANSLATE_NOOP("Sv", "&banor"), C::ViewCourses,
         R::CourseViews),

    Menu("", "rapporter", BV_TRANSLATE_NOOP("Sv", "ra&pporter"), R::DataMenus),
    Menu("rapporter", "rapporterDef", BV_TRANSLATE_NOOP("Sv", "&definitioner"), R::DataMenus),
    Menu("rapporterDef", "rapporterRutb", BV_TRANSLATE_NOOP("Sv", "&rutbeskrivningar"),
         R::DescReports),
    Item("rapporterRutb", "def_rut_sammanst", BV_TRANSLATE_NOOP("Sv", "&sammanställning"),
         C::ReportDescriptionSummary, R::Always),
    Item("rapporterRutb", "def_rut_data", BV_TRANSLATE_NOOP("Sv", "&data och sökord"),
         C::ReportDescriptionData, R::Always),
    Item("rapporterRutb", "def_rut_blankett", BV_TRANSLATE_NOOP("Sv", "&blankett"),
         C::ReportDescriptionBlank, R::Always),
    Item("rapporterDef", "rapporterKontroller", BV_TRANSLATE_NOOP("Sv", "&kontroller"),
         C::ReportControls, R::ControlViews),
    Item("rapporterDef", "rapporterBanor", BV_TRANSLATE_NOOP("Sv", "&banor "), C::ReportCourses,
         R::CourseViews),

    Menu("", "hjalp", BV_TRANSLATE_NOOP("Sv", "&hjälp"), R::Always),
    Item("hjalp", "statistik", BV_TRANSLATE_NOOP("Sv", "&statistik mm"), C::Statistics, R::Always),
    Item("hjalp", "borjasahar", BV_TRANSLATE_NOOP("Sv", "&börja såhär"), C::GettingStarted,
         R::Always),
    Item("hjalp", "hamtadata", BV_TRANSLATE_NOOP("Sv", "&hämta och installera data"), C::Download,
         R::Always),
};

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run, and its order is
// that of the table.
std::span<const MainMenuEntry> MainMenuEntries() {
    return Entries;
}

// Looks at the one rule alone and knows nothing of the enclosing menus. When DescReports is false
// the menu "visningarRutb" is closed, yet its item "visa_def_rut_data" still gives true by its own
// rule Always. Whoever needs to know if an item can be reached must ask for the menus around it as
// well.
bool MenuRuleHolds(MenuRule rule, const MainMenuStates& m) {
    switch (rule) {
        case MenuRule::Always:
            return true;
        case MenuRule::DataMenus:
            // Each rule reads just the state of the same name; none implies another here. A true
            // ControlViews with a false DataMenus therefore still gives true for
            // "exportKontroller", although its menu "exportera" is closed.
            return m.DataMenus;
        case MenuRule::DescReports:
            return m.DescReports;
        case MenuRule::ControlViews:
            return m.ControlViews;
        case MenuRule::CourseViews:
            return m.CourseViews;
        case MenuRule::CourseRegisters:
            return m.CourseRegisters;
    }
    // Reached only by a value without a case above, which then counts as not holding. With no
    // default in the switch, compilers can warn when a new rule is added without its case.
    return false;
}

}  // namespace bv::app
