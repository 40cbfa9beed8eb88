// The core tests' main: the process takes the locale of its environment, as
// both programs do when the toolkit starts, so that the check's Swedish
// locale reaches every reader and writer of numbers under test.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
