/*
 * Prints one course in words: Parse fills the options, a read-only DataSession opens the
 * registers, FindCourseNamed loads the course record, and CoursePhraseRows turns it into lines.
 * Register text is converted to UTF-8 on its way out, and messages go to stderr so that stdout
 * holds only the result.
 */
#include "cli/describe_cmd.h"

#include <cstdio>
#include <optional>

#include "cli/argwalk.h"
#include "cli/courseoptions.h"
#include "cli/datasession.h"
#include "cli/messagelanguage.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "registers/coursedata.h"

namespace bv::cli {

namespace {

struct Options : DataOptions {
    std::string Course;
    PhraseLanguage Language = PhraseLanguage::Swedish;
};

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    ArgWalk w("describe", DescribeUsage, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        if (a == "--lang") {
            const std::string* v = w.Value();
            if (!v) return w.Refuse("--lang needs sv or en");
            std::optional<PhraseLanguage> lang = PhraseLanguageNamed(*v);
            if (!lang) return w.Refuse("--lang takes sv or en, not " + *v);
            o.Language = *lang;
        } else if (w.IsOption()) {
            return w.Refuse("unknown option " + a);
        } else if (o.Course.empty()) {
            o.Course = a;
        } else {
            return w.Refuse("unexpected argument " + a);
        }
    }
    // Next() also returns false on a refused data option, so this comes before the check for a
    // course; otherwise "--desc-set" with a bad value could be followed by a second complaint
    // about a missing COURSE.
    if (auto stopped = w.Stopped()) return stopped;
    if (o.Course.empty()) return w.Refuse("no COURSE named");
    return w.Finish();
}

}  // namespace

int DescribeCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    // Lives until the function returns, so its destructor closes the data set on every path below.
    DataSession session(o, true);  // reads only
    if (!CourseData().EngineStarted) return 1;
    if (!OpenDataSet() || !CourseRegistersOpen()) {
        std::fprintf(stderr, "banvima describe: %s\n", MessageField(MyMsg().View()).c_str());
        return 2;
    }
    // The registers hold 1252 text, so the name is converted for the search, while the message
    // below prints it as typed.
    if (!FindCourseNamed(Utf8ToCp1252(o.Course))) {
        std::fprintf(stderr, "banvima describe: no course %s in the register\n", o.Course.c_str());
        return 1;
    }
    // A copy of the working record the search filled, so later lookups cannot change it while the
    // rows are made.
    const TrackRec track = CourseData().Track;
    std::printf("%s\t%d m\n", Cp1252ToUtf8(track.Bana.View()).c_str(), int(track.BanSize[0]));
    for (const PhraseRow& r : CoursePhraseRows(track, o.Language))
        std::printf("%s\t%s\t%s\n", Cp1252ToUtf8(r.Number).c_str(), Cp1252ToUtf8(r.Code).c_str(),
                    Cp1252ToUtf8(r.Phrase).c_str());
    return 0;
}

}  // namespace bv::cli
