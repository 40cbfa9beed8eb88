#pragma once
// Why a file could not be written, in the program's words (UTF-8): the
// reasons a user meets named plainly ("disken är full"), the rest in the
// system's own words.
#include <string>

std::string WriteFailureReason(int error);
