#pragma once
// The picture files the prints could not read since the list was last
// cleared, each named once. A print goes on without such a picture (or with
// the built-in one in its place); whoever started it tells the user which
// pictures are missing from the paper.
#include <string>
#include <string_view>
#include <vector>

#include "printing/settings/layer.h"

namespace bv::printing {

// Notes name (1252) as a picture that could not be read.
void NoteUnreadablePicture(std::string_view name);
const std::vector<std::string>& UnreadablePictures();
void ClearUnreadablePictures();

}  // namespace bv::printing
