#pragma once
// The libxml2 side of the XML imports: a document parsed from bytes with no
// network access and no entity expansion, and the few walks over its elements
// the readers make. Included by the readers' sources only, so that no public
// header of the import needs libxml2.
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/codepage.h"
#include "import/layer.h"
#include "import/xml/xmlproblem.h"

namespace bv::import {

struct XmlDocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// The document of bytes; false with "ingen korrekt XML: ..." and the line of
// the first error when they are no well-formed XML.
bool ParseXml(std::string_view bytes, XmlDocPtr& doc, XmlProblem& problem);
// Whether the document declares entities of its own. Neither format uses
// them; refusing them keeps a small file from growing into a huge text.
bool DeclaresEntities(const xmlDoc* doc);

std::string_view XmlName(const xmlNode* n);
bool IsXmlElement(const xmlNode* n, std::string_view name);
int XmlLine(const xmlNode* n);
// The element's text, blanks around it removed.
std::string XmlText(const xmlNode* n);
// The attribute's value, blanks around it removed; empty when absent.
std::string XmlAttribute(const xmlNode* n, const char* name);
bool HasXmlAttribute(const xmlNode* n, const char* name);
std::string TrimmedXml(std::string s);

template <class F>
void EachXmlElement(const xmlNode* parent, F f) {
    for (const xmlNode* c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) f(c);
}

// The problem's words are the import's (importtexts.h); names and values of
// the file between them are its data, taken with XmlData.
inline bool FailXml(XmlProblem& p, int line, const Wording& words) {
    p.Line = line;
    p.Words = words;
    p.Text = Cp1252ToUtf8(words.In(TextLanguage::Swedish));
    return false;
}
// A name or value of the file (UTF-8) as data of a problem's words.
inline Wording XmlData(std::string_view utf8) {
    return Utf8ToCp1252(utf8);
}

// The name of the first element of the XML file at nativePath, read no
// further than that; empty when the file is no XML or has none.
std::string XmlRootNameOfFile(const std::string& nativePath);
// A refusal as the imports word it: "rad N: " and the problem (1252).
Wording XmlProblemText(const XmlProblem& problem);

}  // namespace bv::import
