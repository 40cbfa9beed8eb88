#include "cli/describe_cmd.h"

#include <cstdio>
#include <optional>

#include "cli/courseoptions.h"
#include "cli/datasession.h"
#include "cli/messagelanguage.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "registers/coursedata.h"

namespace {

struct Options : DataOptions {
    std::string Course;
    PhraseLanguage Language = PhraseLanguage::Swedish;
};

int UsageError(const std::string& text) {
    return CommandUsageError("describe", DescribeUsage, text);
}

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string refused;
        if (TakeDataOption(args, i, o, refused)) {
            if (!refused.empty()) return UsageError(refused);
        } else if (a == "--lang") {
            if (i + 1 >= args.size()) return UsageError("--lang needs sv or en");
            std::optional<PhraseLanguage> lang = PhraseLanguageNamed(args[++i]);
            if (!lang) return UsageError("--lang takes sv or en, not " + args[i]);
            o.Language = *lang;
        } else if (a.size() > 1 && a[0] == '-') {
            return UsageError("unknown option " + a);
        } else if (o.Course.empty()) {
            o.Course = a;
        } else {
            return UsageError("unexpected argument " + a);
        }
    }
    if (o.Course.empty()) return UsageError("no COURSE named");
    if (o.DataDir.empty()) return UsageError("no --data DIR");
    return DataDirUsable("describe", o.DataDir, o.DataDirText);
}

}  // namespace

int DescribeCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    DataSession session(o, true);  // reads only
    if (!CourseData().EngineStarted) return 1;
    if (!OpenDataSet() || !CourseRegistersOpen()) {
        std::fprintf(stderr, "banvima describe: %s\n", MessageField(MyMsg().View()).c_str());
        return 2;
    }
    if (!FindCourseNamed(Utf8ToCp1252(o.Course))) {
        std::fprintf(stderr, "banvima describe: no course %s in the register\n", o.Course.c_str());
        return 1;
    }
    const TrackRec track = CourseData().Track;
    std::printf("%s\t%d m\n", Cp1252ToUtf8(track.Bana.View()).c_str(), int(track.BanSize[0]));
    for (const PhraseRow& r : CoursePhraseRows(track, o.Language))
        std::printf("%s\t%s\t%s\n", Cp1252ToUtf8(r.Number).c_str(), Cp1252ToUtf8(r.Code).c_str(),
                    Cp1252ToUtf8(r.Phrase).c_str());
    return 0;
}
