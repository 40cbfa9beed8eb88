// One walk over a subcommand's arguments. The options every command with a
// data folder takes (--data DIR, --desc-set N) are taken on the way; every
// other argument is the command's own, and a refusal comes out as the
// command's usage error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/layer.h"
#include "cli/options.h"

namespace bv::cli {

class ArgWalk {
public:
    // first: the index of the first argument to walk (those before it are
    // the command's words, read already).
    ArgWalk(const char* command, const char* usage, const std::vector<std::string>& args,
            DataOptions& data, size_t first = 0);

    // Moves to the next argument that is no data option; false at the end,
    // and at a data option whose value was refused (Stopped() then holds it).
    bool Next();
    const std::string& Arg() const { return args_[i_]; }
    // "-x" or "--x"; a "-" alone is a word (a file named so).
    bool IsOption() const { return Arg().size() > 1 && Arg()[0] == '-'; }
    // The value after the current option, taken; nullptr when there is none.
    const std::string* Value();
    // The arguments and the place of the walk, for option readers that take
    // them so.
    const std::vector<std::string>& Args() const { return args_; }
    size_t& Index() { return i_; }

    // The command's usage error with text; the exit status of bad usage.
    int Refuse(const std::string& text) const;
    // The status of a data option refused during the walk.
    std::optional<int> Stopped() const { return stopped_; }
    // Once the walk is over: a data folder must be named and usable.
    std::optional<int> Finish() const;
    // The named data folder usable (its text kept in the data options).
    std::optional<int> Usable() const;

private:
    const char* command_;
    const char* usage_;
    const std::vector<std::string>& args_;
    DataOptions& data_;
    size_t i_;
    bool started_ = false;
    std::optional<int> stopped_;
};

}  // namespace bv::cli
