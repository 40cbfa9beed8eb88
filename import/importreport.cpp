#include "import/importreport.h"

#include "foundation/codepage.h"

namespace {

// What the reports of each kind are about, by ReportKind (UTF-8).
constexpr const char* KindNames[ReportKinds] = {
    "filen importeras ej",
    "fel i registret",
    "sektion som ej kan importeras",
    "ruta utan rutbeskrivning",
    "bana med fler kontroller än den rymmer",
    "odefinierad kod",
    "kod som ej ryms i kodfältet",
    "tecken som saknas i Windows-1252",
    "samma kod",
    "bana som ej importeras",
    "bana med egen beteckning",
    "kontroll av annat slag",
    "kontroll utan kod",
    "symbol utan ruta",
    "tävlingens namn eller datum",
};

}  // namespace

std::string UnshownReportsText(ReportKind kind, int count) {
    return Cp("… och ") + std::to_string(count) + Cp(" till av samma slag (") +
           Cp(KindNames[size_t(kind)]) + ")";
}
