#pragma once
// The windows' texts. Each is written in Swedish, the program's own language,
// and is the source text of the translation catalogue: Sv::tr("&arkiv") shows
// "&arkiv" in Swedish and the catalogue's text in English. Texts handed on
// before they are shown (tables, helper arguments) are marked with
// QT_TRANSLATE_NOOP("Sv", ...) and translated where they are shown.
#include <QCoreApplication>
#include <QString>
#include <span>
#include <string_view>

#include "ui/foundation/layer.h"

namespace bv::ui {

struct Sv {
    Q_DECLARE_TR_FUNCTIONS(Sv)
};

// A text of the core (1252: a catalogue text, a status message) as a window
// shows it: translated whole when the catalogue has it, as it is otherwise.
// What the core stores and prints stays Swedish.
QString ShownText(std::string_view cp1252);

// The texts of the core that the windows show as they are (catalogue texts,
// status texts, box titles, captions handed over by the core), marked here
// for the catalogue because the core may not use the toolkit.
std::span<const char* const> CoreShownTexts();

}  // namespace bv::ui
