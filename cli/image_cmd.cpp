// The image subcommand: the course image window's picture without a window.
#include "cli/image_cmd.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "cli/datasession.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "foundation/textcase.h"
#include "printing/courseimage.h"
#include "qtprint/courseimagefile.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

namespace {

// Looks up a course in the registers, builds its picture in memory and saves it to a file. Parse
// settles the arguments, the file extension included, before a register is opened. FindCourse
// leaves its hit in the shared course data, from where ImageCommand takes the record, sets the
// sheet scale and builds the CourseImage that SaveCourseImage writes.
constexpr int DefaultScale = 12;

struct Options : DataOptions {
    std::string Course, Out;
    int Scale = DefaultScale;
};

int UsageError(const std::string& text) {
    return CommandUsageError("image", ImageUsage, text);
}

// One bare argument is accepted, the course; a second is refused. The reference a still names the
// option after i has moved on to its value, which is how --out and --scale are told apart below.
// For --scale, 255 is accepted, while 0, 256 and "1.5" end in the usage error.
std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string refused;
        if (TakeDataOption(args, i, o, refused)) {
            if (!refused.empty()) return UsageError(refused);
        } else if (a == "--out" || a == "--scale") {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            const std::string& v = args[++i];
            if (a == "--out") {
                o.Out = v;
            } else if (auto s = WholeNumber(v, 1, 255)) {
                o.Scale = int(*s);
            } else {
                return UsageError("--scale takes a whole number from 1 to 255, not " + v);
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return UsageError("unknown option " + a);
        } else if (o.Course.empty()) {
            o.Course = a;
        } else {
            return UsageError("unexpected argument " + a);
        }
    }
    if (o.Course.empty()) return UsageError("no COURSE named");
    if (o.Out.empty()) return UsageError("no --out FILE");
    if (!CourseImageNameKnown(o.Out))
        return UsageError("--out must end in .png, .jpg, .jpeg or .bmp: " + o.Out);
    if (o.DataDir.empty()) return UsageError("no --data DIR");
    return DataDirUsable("image", o.DataDir, o.DataDirText);
}

// The course of that designation (as written, else upper-cased as keys are
// stored) into the course working record.
bool FindCourse(const std::string& name) {
    for (const std::string& key : {name, UpperText(name)}) {
        int32_t rc = 0;
        bool exst = false, end = false;
        FixtSelect(Register::Track, FindRtn, key, rc, exst, end);
        if (exst) return true;
    }
    return false;
}

}  // namespace

int ImageCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    DataSession session(o, true);  // reads only: a read-only medium serves too
    if (!CourseData().EngineStarted) return 1;
    if (!OpenDataSet() || !CourseRegistersOpen()) {
        std::fprintf(stderr, "banvima image: %s\n", TerminalField(MyMsg().View()).c_str());
        return 2;
    }
    const std::string name = Utf8ToCp1252(o.Course);
    if (!FindCourse(name)) {
        std::fprintf(stderr, "banvima image: no course %s in the register\n", o.Course.c_str());
        return 1;
    }
    // A copy, so the picture is built from this record and not from the shared one that later
    // lookups overwrite.
    const TrackRec track = CourseData().Track;
    // Has to be set before the image is built, as the constructor is not passed a scale. Parse
    // kept the value within 1 to 255, so the cast to eight bits loses nothing. The change stays in
    // memory, since the session was opened for reading.
    CourseData().Base.SheetScale = uint8_t(o.Scale);
    CourseImage image(track, CourseData().Klass);
    std::string error;
    if (!SaveCourseImage(image, NativePath::FromSystem(o.Out), error)) {
        std::fprintf(stderr, "banvima image: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d x %d\n", o.Out.c_str(), image.Width(), image.Height());
    return 0;
}
