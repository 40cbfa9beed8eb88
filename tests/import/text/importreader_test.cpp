/*
 * Checks the reader that hands the text import its lines: where a line ends, how much of it is
 * kept, where the text stops and which error a failed open leaves. The Lines helper feeds bytes
 * through OpenBytes and calls ReadLine until it returns false, while the last test opens real
 * paths.
 */
#include "import/text/importreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bv::import;

namespace {

std::vector<std::string> Lines(const std::string& bytes, int32_t* rows = nullptr) {
    ImportFileReader r;
    r.OpenBytes(bytes);
    std::vector<std::string> lines;
    std::string line;
    while (r.ReadLine(line)) lines.push_back(line);
    if (rows) *rows = r.Rows();
    return lines;
}

}  // namespace

TEST(ImportReader, LinesEndAtLfCrLfOrCrAndEveryLineIsARow) {
    int32_t rows = 0;
    EXPECT_EQ(Lines("a\r\nb\nc\rd", &rows), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(rows, 4);
    // The last LF ends the line "x" and does not begin a fourth, empty one.
    EXPECT_EQ(Lines("\n\nx\n", &rows), (std::vector<std::string>{"", "", "x"}));
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(Lines("").empty());
}

TEST(ImportReader, LongLinesKeepTheirFirst255Characters) {
    // The 254 letters and the "b" make 255. The rest is skipped up to the line end, so "next" is
    // not mixed with leftovers.
    const std::string longLine = std::string(254, 'a') + "bc" + std::string(100, 'z');
    auto lines = Lines(longLine + "\r\nnext");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(254, 'a') + "b");
    EXPECT_EQ(lines[1], "next");
    // A CR LF just past the limit still ends the line, and only it.
    lines = Lines(std::string(255, 'q') + "\r\nz");
    EXPECT_EQ(lines, (std::vector<std::string>{std::string(255, 'q'), "z"}));
}

TEST(ImportReader, CtrlZEndsTheText) {
    // The "b" before the mark is still handed out as a line, although no line end follows it.
    EXPECT_EQ(Lines("a\nb\x1A\nc\n"), (std::vector<std::string>{"a", "b"}));
}

TEST(ImportReader, AMissingFileOrAFolderIsRefusedWithItsErrorNumber) {
    ImportFileReader r;
    EXPECT_FALSE(r.Open("/nonexistent-folder-bv/x.txt"));
    EXPECT_EQ(r.Error(), 3);
    EXPECT_FALSE(r.Open("/tmp/bv-surely-missing-file.txt"));
    EXPECT_EQ(r.Error(), 2);
    EXPECT_FALSE(r.Open("/tmp"));
    EXPECT_NE(r.Error(), 0);
}
