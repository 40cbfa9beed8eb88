#include "app/program/mainmenu.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

using namespace bv::app;

namespace {

bool Named(const char* s) {
    return s && *s;
}

}  // namespace

TEST(MainMenu, EveryEntryStandsInAMenuListedBeforeIt) {
    std::set<std::string> menus, names;
    for (const MainMenuEntry& e : MainMenuEntries()) {
        if (!Named(e.Menu))
            EXPECT_EQ(e.Kind, MenuKind::Menu) << e.Name << ": only menus stand in the bar";
        else
            EXPECT_TRUE(menus.count(e.Menu)) << e.Name << " stands in " << e.Menu;
        if (e.Kind == MenuKind::Separator) {
            EXPECT_FALSE(Named(e.Name));
            continue;
        }
        ASSERT_TRUE(Named(e.Name));
        EXPECT_TRUE(names.insert(e.Name).second) << e.Name << " twice";
        if (e.Kind == MenuKind::Menu) menus.insert(e.Name);
    }
}

TEST(MainMenu, EachCommandIsGivenByOneItem) {
    std::map<MenuCommand, int> given;
    for (const MainMenuEntry& e : MainMenuEntries()) {
        if (e.Kind == MenuKind::Item)
            ++given[e.Command];
        else
            EXPECT_EQ(e.Command, MenuCommand::None) << e.Name;
    }
    EXPECT_FALSE(given.count(MenuCommand::None));
    for (int c = int(MenuCommand::None) + 1; c <= int(MenuCommand::Download); ++c)
        EXPECT_EQ(given[MenuCommand(c)], 1) << "command " << c;
}

TEST(MainMenu, EachTextHasOneUnderlinedLetterOfItsOwnInItsMenu) {
    std::map<std::string, std::map<char, std::string>> letters;
    for (const MainMenuEntry& e : MainMenuEntries()) {
        if (e.Kind == MenuKind::Separator) continue;
        const std::string text = e.Text;
        const size_t amp = text.find('&');
        ASSERT_NE(amp, std::string::npos) << text;
        EXPECT_EQ(text.find('&', amp + 1), std::string::npos) << text;
        ASSERT_LT(amp + 1, text.size()) << text;
        // the underlined letter, as the keyboard gives it
        const char letter = char(std::tolower(static_cast<unsigned char>(text[amp + 1])));
        auto [it, fresh] = letters[e.Menu].emplace(letter, e.Name);
        EXPECT_TRUE(fresh) << e.Name << " and " << it->second << " share '" << letter << "'";
    }
}

TEST(MainMenu, OnlyTheEndOfTheProgramHasAShortcut) {
    for (const MainMenuEntry& e : MainMenuEntries())
        EXPECT_EQ(std::string(e.Shortcut), e.Command == MenuCommand::Quit ? "Ctrl+Q" : "")
            << e.Name;
}

TEST(MainMenu, EachRuleFollowsItsGroupOfStates) {
    const MainMenuStates none{}, all{true, true, true, true, true};
    for (MenuRule r : {MenuRule::DataMenus, MenuRule::DescReports, MenuRule::ControlViews,
                       MenuRule::CourseViews, MenuRule::CourseRegisters}) {
        EXPECT_FALSE(MenuRuleHolds(r, none)) << int(r);
        EXPECT_TRUE(MenuRuleHolds(r, all)) << int(r);
    }
    EXPECT_TRUE(MenuRuleHolds(MenuRule::Always, none));
    struct {
        MenuRule rule;
        MainMenuStates only;
    } cases[] = {
        {MenuRule::DataMenus, {true, false, false, false, false}},
        {MenuRule::DescReports, {false, true, false, false, false}},
        {MenuRule::ControlViews, {false, false, true, false, false}},
        {MenuRule::CourseViews, {false, false, false, true, false}},
        {MenuRule::CourseRegisters, {false, false, false, false, true}},
    };
    for (auto& c : cases)
        for (auto& other : cases)
            EXPECT_EQ(MenuRuleHolds(c.rule, other.only), c.rule == other.rule)
                << int(c.rule) << " in the states of " << int(other.rule);
}
