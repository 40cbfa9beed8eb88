#pragma once
// The box that tells what could not be opened and names the file or address
// to open by hand; its text can be selected and copied with mouse or keys.
#include <QString>
#include <QStringList>

#include "app/program/opener.h"
#include "ui/foundation/layer.h"

class QWidget;

namespace bv::ui {

// Modal; returns when the user closes it. lines are shown below lead, one a line.
void ShowByHandBox(QWidget* parent, const QString& title, const QString& lead,
                   const QStringList& lines);

// Opens target with the desktop's handler; when nothing takes it, beeps and
// shows the box naming what to open by hand. Modal only in that case.
void OpenOrTellByHand(QWidget* parent, const OpenTarget& target);

}  // namespace bv::ui
