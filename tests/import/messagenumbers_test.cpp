// Every number the program itself names reads as a text of its own, never
// as the catalogue's "Okänt nummer i msgtextanrop": the numbers are taken
// from the headers that name them and from the sources that ask the
// catalogue for a number, so that a number added later is walked too.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/syserror.h"
#include "import/importproblem.h"

using namespace bv::import;

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the bytes arrive unchanged. A path that cannot be opened gives an empty
// string and no error, so the caller has to notice the emptiness, as EnumValues does through its
// expectations.
std::string Source(const std::string& relative) {
    std::ifstream in(std::string(BV_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The values of the enum named name in the header.
std::set<int32_t> EnumValues(const std::string& header, const std::string& name) {
    const std::string text = Source(header);
    // The match is plain text and takes the first hit, so the header has to spell the declaration
    // exactly as "enum " followed by the name.
    const size_t at = text.find("enum " + name);
    EXPECT_NE(at, std::string::npos) << name << " in " << header;
    // EXPECT_NE reports the failure but lets the function go on. Without this return, substr would
    // be called with npos as its start and throw.
    if (at == std::string::npos) return {};
    const std::string body = text.substr(at, text.find("};", at) - at);
    std::set<int32_t> values;
    // An enumerator counts when a decimal number is written after its equals sign; one that takes
    // its value implicitly adds nothing to the set.
    const std::regex value(R"(=\s*(\d+))");
    for (std::sregex_iterator m(body.begin(), body.end(), value), end; m != end; ++m)
        values.insert(std::stoi((*m)[1]));
    EXPECT_FALSE(values.empty()) << name;
    return values;
}

// The numbers the sources of the program pass to MsgText as written.
std::set<int32_t> LiteralMsgTextNumbers() {
    std::set<int32_t> numbers;
    // The whole argument has to be a decimal literal. MsgText(504) is picked up, while MsgText(n)
    // is not, since its number is known only at run time.
    const std::regex call(R"(MsgText\((\d+)\))");
    // A new source directory has to be added to this list to be scanned. A listed directory that
    // does not exist makes the iterator throw, which fails the test.
    for (const char* dir : {"foundation", "isam", "registers", "printing", "import", "labels",
                            "app", "qtprint", "ui", "cli"})
        for (const auto& e :
             fs::recursive_directory_iterator(std::string(BV_SOURCE_DIR) + "/" + dir)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
                numbers.insert(std::stoi((*m)[1]));
        }
    return numbers;
}

const std::string Unknown = Cp("Okänt nummer");

TEST(MessageNumbers, SystemErrorNumbersHaveTextsOfTheirOwn) {
    std::set<int32_t> numbers = EnumValues("foundation/messages.h", "FileErrorNumber");
    for (int32_t n : EnumValues("foundation/syserror.h", "SysErrorNumber")) numbers.insert(n);
    // Many errno values may lead to the same number; the set keeps one of each, so every number is
    // checked once below.
    for (int err = 0; err < 200; ++err) numbers.insert(SysErrorFromErrno(err));
    for (int32_t n : numbers) {
        const std::string text = SysErrorText(n);
        EXPECT_EQ(text.find(Unknown), std::string::npos) << n << ": " << text;
        // Wording that contains "systemfel" is refused as well, so a general system error text
        // does not pass as a text of the number's own.
        EXPECT_EQ(text.find("systemfel"), std::string::npos) << n << ": " << text;
        const std::string failure = FileFailureText(n, "F");
        EXPECT_EQ(failure.find(Unknown), std::string::npos) << n << ": " << failure;
    }
}

TEST(MessageNumbers, ImportProblemsOfEverySystemErrorRead) {
    for (int err = 1; err < 200; ++err) {
        const std::string text = ImportProblemText(ProblemOfErrno(err), SysErrorFromErrno(err));
        EXPECT_FALSE(text.empty()) << err;
        EXPECT_EQ(text.find(Unknown), std::string::npos) << err << ": " << text;
    }
    // One case is spelled out in full: EFBIG gives system error 223, and the text carries both the
    // reason and that number in parentheses.
    const std::string tooLarge = ImportProblemText(ProblemOfErrno(EFBIG), SysErrorFromErrno(EFBIG));
    EXPECT_EQ(tooLarge, Cp("filen kan inte läsas: Filen är för stor (223)"));
}

TEST(MessageNumbers, EngineAndLiteralNumbersHaveCatalogueTexts) {
    for (int32_t n : EnumValues("isam/isamerrors.h", "IsamErrorNumber")) {
        const std::string text = MsgText(n).Str();
        EXPECT_EQ(text.find(Unknown), std::string::npos) << n << ": " << text;
    }
    const std::set<int32_t> literal = LiteralMsgTextNumbers();
    // A known number guards the scan itself. If the pattern or the directories matched nothing,
    // the loop below would run over an empty set and pass.
    EXPECT_TRUE(literal.count(504)) << "the scan finds the sources' numbers";
    for (int32_t n : literal) EXPECT_TRUE(HasMsgText(n)) << n << ": " << MsgText(n).Str();
}

}  // namespace
