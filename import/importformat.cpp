#include "import/importformat.h"

#include "import/iof/iofimport.h"
#include "import/ppen/ppenimport.h"
#include "import/text/textimport.h"
#include "import/xml/xmlimport.h"

namespace bv::import {

namespace {

// An event file is XML too: it stands before IOF XML, which takes any XML.
constexpr ImportFormat Formats[] = {
    {"Purple Pen event file", IsPpenFile, LookAtPpenFile, ImportPpenFile},
    {"IOF XML 3.0 CourseData", IsXmlFile, LookAtIofFile, ImportIofFile},
    {"import text", TakenAsText, LookAtTextFile, ImportTextFile},
};

}  // namespace

std::span<const ImportFormat> ImportFormats() {
    return Formats;
}

const ImportFormat& FormatOfFile(const std::string& path) {
    for (const ImportFormat& f : Formats)
        if (f.Recognises(path)) return f;
    // Not reached: the import text takes every file.
    return Formats[std::size(Formats) - 1];
}

}  // namespace bv::import
