#pragma once
// The line reader of import files. It reads one line at a time and counts
// every line read as a row, empty or not. A line ends at LF, CR LF or a lone
// CR; a line longer than 255 characters keeps its first 255 and the rest is
// dropped. A Ctrl-Z byte marks the end of the text, as in files written by DOS
// editors. Lines come back as read, without any repair of their letters.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "import/importproblem.h"
#include "import/layer.h"

namespace bv::import {

inline constexpr size_t ImportLineLimit = 255;

class ImportFileReader {
public:
    ImportFileReader() = default;
    ~ImportFileReader();
    ImportFileReader(const ImportFileReader&) = delete;
    ImportFileReader& operator=(const ImportFileReader&) = delete;

    // Opens a regular file, named by a program text (1252), for reading. On
    // failure returns false with the
    // system error number (the catalogue's file errors: 2, 3, 5, ...) in Error().
    bool Open(const std::string& path);
    // Reads from bytes held by the caller, which outlive the reader.
    void OpenBytes(std::string_view bytes);
    void Close();

    // The next line; false at the end of the text or on a read error.
    bool ReadLine(std::string& line);
    int32_t Rows() const { return rows_; }
    // The system error number of a failed open or read; 0 when none.
    int32_t Error() const { return error_; }
    // What a failed open or read means for the file; None when none failed.
    ImportProblem Problem() const { return problem_; }

private:
    // The next byte, or -1 at the end.
    int Next();
    // Puts back the byte Next just returned.
    void Unget(int ch);
    bool Fill();

    // Appends the run of bytes held that ends no line, within the limit.
    void TakeRun(std::string& line);

    std::FILE* file_ = nullptr;
    std::string_view bytes_;
    size_t pos_ = 0;
    char buf_[65536];
    std::string_view held_;  // the unread part of buf_ when reading a file
    int back_ = -1;
    bool ended_ = false;
    int32_t rows_ = 0;
    int32_t error_ = 0;
    ImportProblem problem_ = ImportProblem::None;
};

}  // namespace bv::import
