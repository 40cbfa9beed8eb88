#pragma once
// Writing and reading the import text of the description set and the sample
// event. Files are Windows-1252 with CR LF line ends. The notice that the
// source's licence asks for heads each file, before the first keyword line:
// the import passes over data lines that come before any section.
#include <string>
#include <vector>

#include "tools/symbolgen/descriptionset.h"
#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

// The notice lines (1252, no line ends) followed by the licence text, its
// long lines wrapped at blanks to 78 characters.
std::vector<std::string> NoticeLines(const std::vector<std::string>& about,
                                     const std::string& licence);

// Joins lines into file text with CR LF after each.
std::string JoinLines(const std::vector<std::string>& lines);

// A "*RutB24" section holding the entries, 28 lines each.
std::vector<std::string> DescriptionSection(const std::vector<DescriptionEntry>& entries);

// Reads the entries of the "*RutB24" section of a file written as above
// (lines before the keyword, comments and empty lines are passed over).
// False with a message when the file holds anything else or a record is cut
// short or holds a bad number.
bool ReadDescriptionFile(const std::string& bytes, std::vector<DescriptionEntry>& entries,
                         std::string& error);

}  // namespace bv::symbolgen
