#include "tools/symbolgen/names.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace bv::symbolgen {

bool ReadLangJsonNames(const QString& path, QHash<QString, QString>& names, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        error = path + ": " + parseError.errorString();
        return false;
    }
    const QJsonObject all = doc.object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString sv = it.value().toObject().value("names").toObject().value("sv").toString();
        if (!sv.trimmed().isEmpty()) names.insert(it.key(), sv.trimmed());
    }
    return true;
}

namespace {

// Where neither source gives a usable Swedish name. A comma cannot stand in a
// text of the import format (it separates the fields).
const struct {
    const char* id;
    const char* name;
} Corrections[] = {
    {"2.10", "Skyttegrav"},                // no Swedish name in either source
    {"3.4", "Vattendrag (å/bäck)"},        // "Vattendrag, å/bäck"
    {"3.5", "Mindre vattendrag/dike"},     // "Mindre vattendrag, dike"
    {"5.25", "Rabatt/förbjudet område"},   // no Swedish name in either source
    {"5.26", "Järnväg"},                   // no Swedish name in either source
    {"6.1", "Speciellt föremål (kryss)"},  // 6.1 and 6.2 share one name
    {"6.2", "Speciellt föremål (ring)"},
    {"11.7", "Krök"},                      // lang.json has the definite "Kröken"
    {"12.3", "Radio- eller TV-kontroll"},  // "Radio eller TV kontroll"
};

}  // namespace

QString SwedishName(const QString& id, const QString& xmlName,
                    const QHash<QString, QString>& json) {
    for (const auto& c : Corrections)
        if (id == QLatin1String(c.id)) return QString::fromUtf8(c.name);
    const QString fromJson = json.value(id);
    return (fromJson.isEmpty() ? xmlName : fromJson).trimmed();
}

}  // namespace bv::symbolgen
