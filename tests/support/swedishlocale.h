#pragma once
// Runs a test body under the Swedish locale a user's desktop has, whose
// decimal point is ",", and puts the previous locale back. The check's set-up
// makes sv_SE.UTF-8; a machine without it cannot show the fault, so the test
// fails rather than pass on a locale that proves nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

class SwedishNumbers {
public:
    SwedishNumbers() {
        const char* was = std::setlocale(LC_ALL, nullptr);
        previous_ = was ? was : "C";
        active_ = std::setlocale(LC_ALL, "sv_SE.UTF-8") != nullptr &&
                  std::string(std::localeconv()->decimal_point) == ",";
    }
    ~SwedishNumbers() { std::setlocale(LC_ALL, previous_.c_str()); }
    SwedishNumbers(const SwedishNumbers&) = delete;
    SwedishNumbers& operator=(const SwedishNumbers&) = delete;
    // False when this machine lacks the locale (scripts/setup.sh makes it).
    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

#define BV_UNDER_SWEDISH_LOCALE(name)                                                    \
    SwedishNumbers name;                                                                 \
    ASSERT_TRUE(name.Active()) << "the locale sv_SE.UTF-8 is missing: scripts/setup.sh " \
                                  "makes it"
