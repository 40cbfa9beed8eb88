#pragma once
// Two kinds of bytes name files here. The program's texts, its records and the
// environment file hold names in Windows-1252; the file system takes UTF-8. A
// NativePath holds the file system's bytes, and only a NativePath reaches a
// system call, so that a 1252 name cannot get there unconverted.
//
// The crossings: NativePathOf turns a program text into a native name (1252
// has a code point for every byte, so it never fails); ProgramPathText turns a
// native name back and refuses one that is not UTF-8 or holds a character
// 1252 lacks, rather than store a mangled name; ShownPathText is for showing
// only. Names the system itself hands over (the command line, the environment,
// the current directory, the toolkit's file dialogs) enter with FromSystem.
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

class NativePath {
public:
    NativePath() = default;
    static NativePath FromSystem(std::string_view bytes) { return NativePath(std::string(bytes)); }

    const std::string& Bytes() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    bool empty() const { return bytes_.empty(); }

    // This folder's entry name (native bytes, one component); no "/" is
    // doubled, and an empty folder gives the name alone.
    NativePath Child(std::string_view name) const;
    // The folder part: "." for a bare name, "/" for a name in the root.
    NativePath Folder() const;
    // The last component.
    std::string_view LastName() const;
    // Without one trailing "/", except the root "/" itself.
    NativePath WithoutTrailingSlash() const;

    friend bool operator==(const NativePath&, const NativePath&) = default;

private:
    explicit NativePath(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_;
};

NativePath NativePathOf(std::string_view programText);
// The program text of file name in folder dir (also program text); name alone
// when dir is empty.
std::string ProgramPathIn(std::string_view dir, std::string_view name);
// False, with text untouched, when the native name cannot be held in 1252.
bool ProgramPathText(const NativePath& path, std::string& text);
// What a refused name is told with (1252): "mappens namn har tecken som inte
// kan sparas: ‹name›", or "filens namn ..." for a file.
enum class NameKind { Folder, File };
std::string UnholdableNameText(NameKind kind, const NativePath& path);

// The name as a person reads it in a program text: characters 1252 lacks show
// as '?' (and bytes that are not UTF-8 each as '?').
std::string ShownPathText(const NativePath& path);

}  // namespace bv::foundation
