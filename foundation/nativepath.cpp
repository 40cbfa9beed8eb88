/*
 * Joins and splits path names at "/" and converts them between Windows-1252 and UTF-8. Searching
 * for the single byte works on native names too, since in UTF-8 that byte never occurs inside a
 * longer character.
 */
#include "foundation/nativepath.h"

#include "foundation/codepage.h"

namespace bv::foundation {

namespace {

std::string Joined(std::string_view dir, std::string_view name) {
    std::string p(dir);
    // An empty dir gets no "/", which would turn a relative name into one from the root.
    if (!p.empty() && p.back() != '/') p += '/';
    p += name;
    return p;
}

}  // namespace

NativePath NativePath::Child(std::string_view name) const {
    return NativePath(Joined(bytes_, name));
}

std::string ProgramPathIn(std::string_view dir, std::string_view name) {
    return Joined(dir, name);
}

NativePath NativePath::Folder() const {
    const size_t slash = bytes_.rfind('/');
    if (slash == std::string::npos) return NativePath(".");
    // For "/a" the slash is at 0 and cutting there would leave nothing, so the root is named
    // outright; "a/b" gives "a".
    return NativePath(slash == 0 ? "/" : bytes_.substr(0, slash));
}

std::string_view NativePath::LastName() const {
    const size_t slash = bytes_.rfind('/');
    return slash == std::string::npos ? std::string_view(bytes_)
                                      : std::string_view(bytes_).substr(slash + 1);
}

NativePath NativePath::WithoutTrailingSlash() const {
    // The size test keeps "/" whole; "a//" loses one slash and becomes "a/".
    if (bytes_.size() > 1 && bytes_.back() == '/')
        return NativePath(bytes_.substr(0, bytes_.size() - 1));
    return *this;
}

NativePath NativePathOf(std::string_view programText) {
    return NativePath::FromSystem(Cp1252ToUtf8(programText));
}

bool ProgramPathText(const NativePath& path, std::string& text) {
    std::string t = Utf8ToCp1252(path.Bytes());
    // '?' stands in for what 1252 lacks: a name that does not come back the
    // same could not be opened again under its stored text.
    if (Cp1252ToUtf8(t) != path.Bytes()) return false;
    text = std::move(t);
    return true;
}

std::string ShownPathText(const NativePath& path) {
    return Utf8ToCp1252(path.Bytes());
}

std::string UnholdableNameText(NameKind kind, const NativePath& path) {
    return Cp(kind == NameKind::Folder ? "mappens" : "filens") +
           Cp(" namn har tecken som inte kan sparas: ") + ShownPathText(path);
}

}  // namespace bv::foundation
