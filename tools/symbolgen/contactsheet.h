#pragma once
// A contact sheet of a description set, for looking at every picture at a
// large scale: each box with the edges its neighbours give it on a sheet
// (grey), its search word, box letter and name; each instruction line as a
// whole row of eight boxes, with box B widened the way the sheet widens it.
// Needs a QGuiApplication (for the labels).
#include <QImage>
#include <vector>

#include "tools/symbolgen/descriptionset.h"
#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

// dotScale k draws a dot 3k pixels wide and 2k high (the box's proportions).
QImage ContactSheet(const std::vector<DescriptionEntry>& entries, int dotScale = 2,
                    int perRow = 10);

}  // namespace bv::symbolgen
