#pragma once
// A sample event in the import format, derived from a Purple Pen event file:
// its controls with their description boxes ("*Kontroller") and its courses
// ("*Banor").
#include <QString>
#include <set>
#include <string>
#include <vector>

// The two sections' lines (1252). Every symbol the event names must be one of
// the search words given; the start is S1, the finish M1, normal controls
// keep their codes. False with a message on failure.
bool SampleEventSections(const QString& ppenPath, const std::set<std::string>& sokords,
                         std::vector<std::string>& lines, QString& error);
