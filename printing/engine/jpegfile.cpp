#include "printing/engine/jpegfile.h"

#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "foundation/regularfile.h"

namespace bv::printing {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to the decoder's start. Nothing with a destructor lives
// between the setjmp and the jump.
struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
};

void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

void Quiet(j_common_ptr) {}

// The largest picture decoded: a page-sized photograph at print resolution.
constexpr long MaxPixels = 80L * 1000 * 1000;

uint32_t Rgb(const JSAMPLE* s, int components) {
    if (components == 1) return uint32_t(s[0]) * 0x010101u;
    if (components == 4) {
        // Adobe writes CMYK inverted: each sample is 255 - ink.
        uint32_t k = s[3];
        uint32_t r = s[0] * k / 255, g = s[1] * k / 255, b = s[2] * k / 255;
        return (r << 16) | (g << 8) | b;
    }
    return (uint32_t(s[0]) << 16) | (uint32_t(s[1]) << 8) | s[2];
}

// The decoding proper; false on any error of libjpeg. rows is scratch space
// owned by the caller, so that a jump leaks nothing.
bool Decode(std::FILE* f, jpeg_decompress_struct& info, ErrorJump& err, Picture& out,
            std::vector<JSAMPLE>& row) {
    if (setjmp(err.back)) return false;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_CMYK &&
        info.jpeg_color_space != JCS_YCCK)
        info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    int w = int(info.output_width), h = int(info.output_height), c = info.output_components;
    if (w <= 0 || h <= 0 || long(w) * h > MaxPixels || (c != 1 && c != 3 && c != 4)) return false;
    out = ColourBitmap(w, h);
    row.resize(size_t(w) * size_t(c));
    while (info.output_scanline < info.output_height) {
        int y = int(info.output_scanline);
        JSAMPROW p = row.data();
        if (jpeg_read_scanlines(&info, &p, 1) != 1) return false;
        for (int x = 0; x < w; ++x)
            out.Pixels[size_t(y) * size_t(w) + size_t(x)] = Rgb(p + x * c, c);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

bool ReadJpegFile(const NativePath& path, Picture& out) {
    out = Picture{};
    int openError = 0;
    std::FILE* f = OpenRegularStream(path, openError);
    if (!f) return false;
    jpeg_decompress_struct info{};
    ErrorJump err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JumpBack;
    err.mgr.output_message = Quiet;
    std::vector<JSAMPLE> row;
    bool ok = Decode(f, info, err, out, row);
    jpeg_destroy_decompress(&info);
    std::fclose(f);
    if (!ok) out = Picture{};
    return ok;
}

}  // namespace bv::printing
