#include "import/text/importreader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "foundation/regularfile.h"
#include "foundation/syserror.h"

namespace bv::import {

namespace {

constexpr int CtrlZ = 0x1A;

}  // namespace

ImportFileReader::~ImportFileReader() {
    Close();
}

bool ImportFileReader::Open(const std::string& path) {
    Close();
    error_ = 0;
    problem_ = ImportProblem::None;
    const NativePath native = NativePathOf(path);
    auto failed = [&](int err) {
        error_ = SysErrorFromErrno(err, native);
        problem_ = ProblemOfErrno(err);
        return false;
    };
    // A folder, a device or a pipe is no file to import.
    int err = 0;
    file_ = OpenRegularStream(native, err);
    return file_ ? true : failed(err);
}

void ImportFileReader::OpenBytes(std::string_view bytes) {
    Close();
    error_ = 0;
    problem_ = ImportProblem::None;
    bytes_ = bytes;
}

void ImportFileReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    bytes_ = {};
    held_ = {};
    pos_ = 0;
    back_ = -1;
    ended_ = false;
}

bool ImportFileReader::Fill() {
    if (!file_) return false;
    size_t got = std::fread(buf_, 1, sizeof buf_, file_);
    if (got == 0) {
        if (std::ferror(file_)) {
            error_ = SysErrorFromErrno(errno);
            problem_ = ProblemOfErrno(errno);
        }
        return false;
    }
    held_ = std::string_view(buf_, got);
    return true;
}

int ImportFileReader::Next() {
    if (back_ >= 0) {
        int ch = back_;
        back_ = -1;
        return ch;
    }
    if (ended_) return -1;
    int ch = -1;
    if (file_) {
        if (held_.empty() && !Fill()) {
            ended_ = true;
            return -1;
        }
        ch = uint8_t(held_[0]);
        held_.remove_prefix(1);
    } else if (pos_ < bytes_.size()) {
        ch = uint8_t(bytes_[pos_++]);
    }
    if (ch < 0 || ch == CtrlZ) {
        ended_ = true;
        return -1;
    }
    return ch;
}

void ImportFileReader::Unget(int ch) {
    back_ = ch;
}

namespace {

// The length of the run of bytes at the start of s that end no line and no
// file.
size_t RunLength(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && s[n] != '\n' && s[n] != '\r' && s[n] != char(CtrlZ)) ++n;
    return n;
}

}  // namespace

// Takes the bytes up to the next line end (or end of file) held in memory in
// one piece rather than byte by byte; what is left is read by Next.
void ImportFileReader::TakeRun(std::string& line) {
    std::string_view& rest = file_ ? held_ : bytes_;
    const size_t from = file_ ? 0 : pos_;
    const size_t n = RunLength(rest.substr(std::min(from, rest.size())));
    const size_t room = ImportLineLimit - std::min(line.size(), ImportLineLimit);
    line.append(rest.substr(from, std::min(n, room)));
    if (file_)
        held_.remove_prefix(n);
    else
        pos_ += n;
}

bool ImportFileReader::ReadLine(std::string& line) {
    line.clear();
    int ch = Next();
    if (ch < 0) return false;
    while (ch >= 0 && ch != '\n' && ch != '\r') {
        if (line.size() < ImportLineLimit) line.push_back(char(ch));
        TakeRun(line);
        ch = Next();
    }
    if (ch == '\r') {
        int after = Next();
        if (after >= 0 && after != '\n') Unget(after);
    }
    ++rows_;
    return true;
}

}  // namespace bv::import
