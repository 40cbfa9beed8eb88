/*
 * Finds and loads picture files, choosing the decoder by the file's extension: JPEG names go to
 * libjpeg, others to the registered picture reader.
 */
#include "printing/engine/picturefile.h"

#include <sys/stat.h>

#include <string>

#include "foundation/nativepath.h"
#include "foundation/textcase.h"
#include "printing/engine/jpegfile.h"
#include "printing/engine/picturereader.h"

namespace bv::printing {

bool PictureFileExists(std::string_view name) {
    if (name.empty()) return false;
    struct stat st {};
    // A folder of that name does not count as a picture.
    return stat(NativePathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsJpegName(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    // The last dot decides, whatever the case: "a.Jpg" matches, "a.jpg.bmp" does not.
    std::string ext = UpperText(std::string(name.substr(dot)));
    return ext == ".JPG" || ext == ".JPEG";
}

bool LoadPictureFile(std::string_view name, Picture& out) {
    return LoadPicturePath(NativePathOf(name), out);
}

bool LoadPicturePath(const NativePath& path, Picture& out) {
    out = Picture{};
    bool ok = false;
    // The extension is ASCII in either coding of the name.
    if (IsJpegName(path.Bytes())) {
        ok = ReadJpegFile(path, out);
    } else if (PictureReaderPort* reader = GetPictureReaderPort()) {
        ok = reader->ReadPicture(path, out);
    }
    // Success thus means a valid picture; without a reader, other formats fail here.
    if (!ok || !out.Valid()) {
        out = Picture{};
        return false;
    }
    return true;
}

}  // namespace bv::printing
