#pragma once
// The Swedish names of the symbols.
#include <QHash>
#include <QString>

#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

// names.sv of every symbol in lang.json of the derived SVG set.
bool ReadLangJsonNames(const QString& path, QHash<QString, QString>& names, QString& error);

// The name a symbol gets in the set: lang.json's (the newer translation) when
// it has one, else symbols.xml's, with the few corrections listed in
// names.cpp. Empty when no source names it and no correction does.
QString SwedishName(const QString& id, const QString& xmlName, const QHash<QString, QString>& json);

}  // namespace bv::symbolgen
