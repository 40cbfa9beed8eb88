/*
 * Keeps the names of unreadable pictures in the current core, in the order first noted.
 */
#include "printing/engine/picturefaults.h"

#include <algorithm>

#include "foundation/core.h"

namespace bv::printing {

namespace {

std::vector<std::string>& Names() {
    return CurrentCore().Part<std::vector<std::string>>(CoreSlot::PictureFaults);
}

}  // namespace

void NoteUnreadablePicture(std::string_view name) {
    std::vector<std::string>& names = Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// The reference is to the live list: copy the names before clearing if they are still needed.
const std::vector<std::string>& UnreadablePictures() {
    return Names();
}

void ClearUnreadablePictures() {
    Names().clear();
}

}  // namespace bv::printing
