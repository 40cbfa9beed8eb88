#pragma once
// The picture files the prints could not read since the list was last
// cleared, each named once. A print goes on without such a picture (or with
// the built-in one in its place); whoever started it tells the user which
// pictures are missing from the paper.
#include <string>
#include <string_view>
#include <vector>

// Notes name (1252) as a picture that could not be read.
void NoteUnreadablePicture(std::string_view name);
const std::vector<std::string>& UnreadablePictures();
void ClearUnreadablePictures();
