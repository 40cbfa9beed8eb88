/*
 * Checks how picture files are loaded and how pixels are read from the resulting Picture.
 * LoadPictureFile sends JPEG names to its own decoder and other names to the installed
 * PictureReaderPort, so a counting reader shows which way a file went. The last test builds a
 * monochrome bitmap from bytes and needs no file.
 */
#include "printing/engine/picturefile.h"

#include <gtest/gtest.h>

#include <string>

#include "printing/engine/picturereader.h"

using namespace bv::printing;

namespace {

const std::string Dir = std::string(BV_TEST_DATA) + "/pictures/";

// A reader that answers every file with a 2 x 1 picture and counts its calls.
class CountingReader : public PictureReaderPort {
public:
    // Lets a test prove that a file did not pass through the reader, not merely that loading it
    // succeeded.
    int calls = 0;
    bool ReadPicture(const NativePath&, Picture& out) override {
        ++calls;
        out = ColourBitmap(2, 1);
        return true;
    }
};

}  // namespace

TEST(PictureFile, JpegFilesAreDecodedToTheirSizeAndColours) {
    struct {
        const char* name;
        int w, h;
        uint32_t rgb;
    } cases[] = {{"red8x4.jpg", 8, 4, 0xFE0000}, {"grey6x3.jpg", 6, 3, 0x808080}};
    for (auto& c : cases) {
        Picture p;
        ASSERT_TRUE(LoadPictureFile(Dir + c.name, p)) << c.name;
        EXPECT_FALSE(p.Monochrome);
        EXPECT_EQ(p.Width, c.w);
        EXPECT_EQ(p.Height, c.h);
        // JPEG is lossy: each channel within a few steps of the colour.
        uint32_t v = p.Rgb(c.w / 2, c.h / 2);
        // The shifts pick red, green and blue in turn out of 0xRRGGBB, so an error in one channel
        // cannot hide behind another.
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(int((v >> shift) & 255), int((c.rgb >> shift) & 255), 3) << c.name;
    }
}

// Only the last extension counts and its case does not: "e.jpg.png" is no JPEG, and neither is a
// bare "jpg" without a dot.
TEST(PictureFile, ExtensionsChooseTheDecoder) {
    struct {
        const char* name;
        bool jpeg;
    } cases[] = {{"a.jpg", true},  {"A.JPEG", true}, {"b.Jpg", true},     {"c.png", false},
                 {"d.bmp", false}, {"jpg", false},   {"e.jpg.png", false}};
    for (auto& c : cases) EXPECT_EQ(IsJpegName(c.name), c.jpeg) << c.name;
}

TEST(PictureFile, OtherFormatsGoThroughTheToolkitsReader) {
    CountingReader reader;
    Picture p;
    EXPECT_FALSE(LoadPictureFile(Dir + "red8x4.png", p));  // no reader installed
    PictureReaderPortScope installed(&reader);
    EXPECT_TRUE(LoadPictureFile(Dir + "red8x4.png", p));
    EXPECT_EQ(reader.calls, 1);
    // The width is the reader's 2 and not the 8 of the file's name, so the picture came from the
    // port. The JPEG loaded next leaves the call count at 1.
    EXPECT_EQ(p.Width, 2);
    EXPECT_TRUE(LoadPictureFile(Dir + "red8x4.jpg", p));
    EXPECT_EQ(reader.calls, 1);
}

// The picture starts out valid, so the test shows that a refused load clears it instead of leaving
// the old 3 x 3 picture behind.
TEST(PictureFile, AFileThatIsNoJpegIsRefusedAndLeavesNoPicture) {
    Picture p = ColourBitmap(3, 3);
    EXPECT_FALSE(LoadPictureFile(Dir + "notjpeg.jpg", p));
    EXPECT_FALSE(p.Valid());
    EXPECT_FALSE(LoadPictureFile(Dir + "missing.jpg", p));
    EXPECT_TRUE(PictureFileExists(Dir + "red8x4.jpg"));
    EXPECT_FALSE(PictureFileExists(Dir + "missing.jpg"));
    EXPECT_FALSE(PictureFileExists(Dir));  // a folder is no picture file
    EXPECT_FALSE(PictureFileExists(""));
}

// A set bit is black. Dot 9 lies in the second byte of its row, at bit 0x80 >> 1 = 0x40. The 8 x 3
// bitmap at the end needs three bytes and gets one, so its row 2 has no data.
TEST(PictureFile, MonochromeBitmapsReadTheirRowsHighBitFirst) {
    // 10 dots wide: two bytes a row. Row 0: dots 0 and 9; row 1: dot 1.
    Picture p = MonochromeBitmap(10, 2, {0x80, 0x40, 0x40, 0x00});
    ASSERT_TRUE(p.Valid());
    struct {
        int x, y;
        bool black;
    } cases[] = {{0, 0, true},  {1, 0, false}, {9, 0, true},
                 {8, 0, false}, {1, 1, true},  {0, 1, false}};
    for (auto& c : cases) EXPECT_EQ(p.Dot(c.x, c.y), c.black) << c.x << "," << c.y;
    EXPECT_EQ(p.Rgb(0, 0), 0x000000u);
    EXPECT_EQ(p.Rgb(1, 0), 0xFFFFFFu);
    // Missing bytes are white.
    EXPECT_FALSE(MonochromeBitmap(8, 3, {0xFF}).Dot(0, 2));
}
