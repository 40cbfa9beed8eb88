// The image subcommand: the course image window's picture without a window.
#include "cli/image_cmd.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "cli/argwalk.h"
#include "cli/courseoptions.h"
#include "cli/datasession.h"
#include "cli/messagelanguage.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "foundation/textcase.h"
#include "printing/sheets/courseimage.h"
#include "qtprint/courseimagefile.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

namespace bv::cli {

namespace {

// Draws a course's description sheet and saves it as a picture file, with no window. Parsing
// settles the course, the file name, the scale, the resolution and the text choice before any
// register is opened. The course is then looked up into the shared working record, from which the
// image is built and saved. The file's extension decides between a picture of pixels and a
// drawing, and with it the default resolution and the wording of the closing line.
constexpr int DefaultScale = 12;

struct Options : DataOptions {
    std::string Course, Out;
    int Scale = DefaultScale;
    int Dpi = 0;     // 0: the default of the kind
    SheetText Text;  // the symbols unless --text or --symbols-and-text
};

int UsageError(const std::string& text) {
    return CommandUsageError("image", ImageUsage, text);
}

// The number of v for the option a, or the usage error naming its range.
std::optional<int> Bounded(const std::string& a, const std::string& v, int low, int high,
                           int& out) {
    // Both limits are allowed, and out is changed only when the number is good. For example,
    // --scale 255 is stored, while --scale 256 leaves the scale as it was and is refused with a
    // text naming 1 to 255.
    if (auto n = WholeNumber(v, low, high)) {
        out = int(*n);
        return std::nullopt;
    }
    return UsageError(a + " takes a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high) + ", not " + v);
}

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    ArgWalk w("image", ImageUsage, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (IsSheetTextOption(a)) {
            const std::string* v = w.Value();
            if (!v) return UsageError(a + " needs sv or en");
            std::string refused;
            std::optional<SheetText> text = SheetTextOption(a, *v, refused);
            if (!text) return UsageError(refused);
            o.Text = *text;
        } else if (a == "--out" || a == "--scale" || a == "--dpi") {
            const std::string* value = w.Value();
            if (!value) return UsageError(a + " needs a value");
            const std::string& v = *value;
            // Stays empty for --out, whose value is checked after the loop; only the two numbers
            // can be refused at this point.
            std::optional<int> refusal;
            if (a == "--out")
                o.Out = v;
            else if (a == "--scale")
                refusal = Bounded(a, v, 1, 255, o.Scale);
            else
                refusal = Bounded(a, v, CourseImageMinDpi, CourseImageMaxDpi, o.Dpi);
            if (refusal) return refusal;
        } else if (w.IsOption()) {
            return UsageError("unknown option " + a);
        } else if (o.Course.empty()) {
            o.Course = a;
        } else {
            return UsageError("unexpected argument " + a);
        }
    }
    if (auto stopped = w.Stopped()) return stopped;
    if (o.Course.empty()) return UsageError("no COURSE named");
    if (o.Out.empty()) return UsageError("no --out FILE");
    // Tested while parsing, so a name of an unknown kind is refused before the data set is opened
    // or anything is drawn.
    if (!CourseImageNameKnown(o.Out))
        return UsageError("--out must end in .png, .jpg, .jpeg, .bmp, .svg or .pdf: " + o.Out);
    return w.Finish();
}

}  // namespace

int ImageCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    DataSession session(o, true);  // reads only: a read-only medium serves too
    if (!CourseData().EngineStarted) return 1;
    if (!OpenDataSet() || !CourseRegistersOpen()) {
        std::fprintf(stderr, "banvima image: %s\n", MessageField(MyMsg().View()).c_str());
        return 2;
    }
    // The register's designations are in 1252, so the search takes the converted name. The message
    // below prints the argument as it was typed.
    const std::string name = Utf8ToCp1252(o.Course);
    if (!FindCourseNamed(name)) {
        std::fprintf(stderr, "banvima image: no course %s in the register\n", o.Course.c_str());
        return 1;
    }
    // A copy taken after the search has filled the working record, so later changes to that record
    // do not reach it.
    const TrackRec track = CourseData().Track;
    // The scale is set in the shared data and not handed to the image, so it is set before the
    // image is built. The cast loses nothing because Parse keeps the value within 1 to 255; 256
    // would turn into 0.
    CourseData().Base.SheetScale = uint8_t(o.Scale);
    CourseImage image(track, CourseData().Klass, o.Text);
    const bool drawing = CourseImageNameIsDrawing(o.Out);
    // A Dpi of 0 can only mean that the option was not given, since Bounded refuses anything below
    // the lowest resolution. Without --dpi, sheet.svg gets 600 and sheet.png gets 96; with --dpi
    // 300 both get 300.
    const int dpi = o.Dpi ? o.Dpi : drawing ? CourseDrawingDefaultDpi : CourseImageDefaultDpi;
    std::string error;
    if (!SaveCourseImage(image, NativePath::FromSystem(o.Out), dpi, error)) {
        std::fprintf(stderr, "banvima image: %s\n", error.c_str());
        return 1;
    }
    // The size in display pixels, which the picture has at 96 dpi.
    std::printf("%s: %d x %d, %s %d dpi\n", o.Out.c_str(), image.Width(), image.Height(),
                drawing ? "a drawing, its symbols at" : "at", dpi);
    return 0;
}

}  // namespace bv::cli
