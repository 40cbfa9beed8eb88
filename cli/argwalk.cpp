/*
 * Walks the arguments once, with i_ as the shared position: Next() stops on an argument, Value()
 * moves on to its value, and the next Next() steps past whichever was read last.
 */
#include "cli/argwalk.h"

namespace bv::cli {

ArgWalk::ArgWalk(const char* command, const char* usage, const std::vector<std::string>& args,
                 DataOptions& data, size_t first)
    : command_(command), usage_(usage), args_(args), data_(data), i_(first) {}

bool ArgWalk::Next() {
    if (stopped_) return false;
    // The first call tests the starting index itself, without stepping.
    for (i_ += started_ ? 1 : 0, started_ = true; i_ < args_.size(); ++i_) {
        std::string refused;
        if (!TakeDataOption(args_, i_, data_, refused)) return true;
        if (!refused.empty()) {
            stopped_ = Refuse(refused);
            return false;
        }
    }
    return false;
}

const std::string* ArgWalk::Value() {
    // A following option counts as the value too: "--lang --data" yields "--data".
    if (i_ + 1 >= args_.size()) return nullptr;
    return &args_[++i_];
}

int ArgWalk::Refuse(const std::string& text) const {
    return CommandUsageError(command_, usage_, text);
}

std::optional<int> ArgWalk::Finish() const {
    if (data_.DataDir.empty()) return Refuse("no --data DIR");
    return Usable();
}

std::optional<int> ArgWalk::Usable() const {
    return DataDirUsable(command_, data_.DataDir, data_.DataDirText);
}

}  // namespace bv::cli
