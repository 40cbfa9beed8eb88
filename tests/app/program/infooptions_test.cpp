#include "app/program/infooptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/programversion.h"

using namespace bv::app;

namespace {

struct Answer {
    bool Answered = false;
    int Status = -1;
    std::string Text;
};

Answer Ask(std::initializer_list<const char*> args) {
    std::vector<const char*> argv = {"banvimaw32"};
    argv.insert(argv.end(), args.begin(), args.end());
    char* buf = nullptr;
    size_t len = 0;
    std::FILE* out = open_memstream(&buf, &len);
    Answer a;
    if (std::optional<int> done = AnswerInfoOption(int(argv.size()), argv.data(), out)) {
        a.Answered = true;
        a.Status = *done;
    }
    std::fclose(out);
    a.Text.assign(buf, len);
    std::free(buf);
    return a;
}

}  // namespace

TEST(InfoOptions, HelpAndVersionAnswerWithoutStarting) {
    struct {
        std::initializer_list<const char*> args;
        const char* begins;
    } cases[] = {
        {{"--help"}, "usage: banvimaw32"},
        {{"-h"}, "usage: banvimaw32"},
        {{"-platform", "offscreen", "--help"}, "usage: banvimaw32"},
        {{"--version"}, ProgramNameAndVersion},
    };
    for (const auto& c : cases) {
        const Answer a = Ask(c.args);
        EXPECT_TRUE(a.Answered) << c.begins;
        EXPECT_EQ(a.Status, 0);
        EXPECT_EQ(a.Text.rfind(c.begins, 0), 0u) << a.Text;
    }
    EXPECT_EQ(Ask({"--version"}).Text, std::string(ProgramNameAndVersion) + "\n");
}

TEST(InfoOptions, OtherArgumentsStartTheWindow) {
    for (auto args : {std::initializer_list<const char*>{},
                      std::initializer_list<const char*>{"-platform", "offscreen"},
                      std::initializer_list<const char*>{"--helpme"}}) {
        const Answer a = Ask(args);
        EXPECT_FALSE(a.Answered);
        EXPECT_TRUE(a.Text.empty());
    }
}
