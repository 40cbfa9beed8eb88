#pragma once
// A sample event in the import format, derived from a Purple Pen event file:
// its controls with their description boxes ("*Kontroller") and its courses
// ("*Banor").
#include <QString>
#include <set>
#include <string>
#include <vector>

#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

// The two sections' lines (1252), as the program's import of event files
// reads and maps the event (import/ppen/ppenplan.h), with the courses given the
// Swedish names of their colours. Every symbol the event names must be one of
// the search words given, and the import must have nothing to report. False
// with a message on failure.
bool SampleEventSections(const QString& ppenPath, const std::set<std::string>& sokords,
                         std::vector<std::string>& lines, QString& error);

}  // namespace bv::symbolgen
