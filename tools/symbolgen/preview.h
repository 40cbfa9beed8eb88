#pragma once
// A course's description sheet drawn from the description set the way the
// program lays it out (box B 56 dots wide with its last column repeated, the
// left line of boxes A, D and G doubled, the closing line after box H, the
// closing row a third of a box high), for checking that the pictures join
// into a clean grid. Box texts that are not search words are written in a
// frame, as the sheet does, without its exact fonts.
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "tools/symbolgen/descriptionset.h"
#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

// Draws the course `course` of the sample event text `event` (1252). False
// with a message when the course or a control cannot be found in it.
bool SheetPreview(const std::vector<DescriptionEntry>& entries, const std::string& event,
                  const std::string& course, int dotScale, QImage& out, QString& error);

}  // namespace bv::symbolgen
