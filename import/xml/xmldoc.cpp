/*
 * Wraps libxml2 for the XML imports: ParseXml builds the tree or gives a problem with its line,
 * and the small functions after it read names, texts and attributes from the nodes. Texts and
 * attributes come back as trimmed copies, while XmlName gives a view that lives no longer than the
 * document. XmlRootNameOfFile works apart from these, with a streaming reader of its own that
 * stops at the root.
 */
#include "import/xml/xmldoc.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include "foundation/codepage.h"
#include "import/importtexts.h"

namespace bv::import {

namespace {

struct ContextFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// libxml2 reports through a handler of its own; the first error is kept, and
// nothing is written to the terminal.
void KeepFirstError(void* user, xmlErrorPtr error) {
    auto* p = static_cast<XmlProblem*>(user);
    // A filled Text marks that an error is kept. An empty message therefore gets words of its own
    // below, or the next error would take its place.
    if (!p->Text.empty() || !error) return;
    // libxml2's own message is data: it has no Swedish.
    const std::string message = TrimmedXml(error->message ? error->message : "");
    FailXml(*p, error->line,
            message.empty() ? Wording(Tx(ImportText::XmlError)) : XmlData(message));
}

void IgnoreError(void*, xmlErrorPtr) {}

}  // namespace

std::string TrimmedXml(std::string s) {
    const char* blanks = " \t\r\n";
    const size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos) return {};
    // With two blanks before "a b" and one after it, a is 2 and the last character kept is at 4,
    // so 4 - 2 + 1 = 3 characters are taken.
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

bool ParseXml(std::string_view bytes, XmlDocPtr& doc, XmlProblem& problem) {
    problem = {};
    std::unique_ptr<xmlParserCtxt, ContextFree> ctx(xmlNewParserCtxt());
    if (!ctx) return FailXml(problem, 0, Tx(ImportText::XmlNoMemory));
    XmlProblem parseError;
    xmlSetStructuredErrorFunc(&parseError, KeepFirstError);
    doc.reset(xmlCtxtReadMemory(ctx.get(), bytes.data(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    // libxml2 would keep the handler after this call with a pointer to parseError, a local, so it
    // is taken off before any return.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doc && ctx->wellFormed) return true;
    doc.reset();
    const Wording why =
        parseError.Text.empty() ? Wording(Tx(ImportText::XmlNotWellFormed)) : parseError.Words;
    return FailXml(problem, parseError.Line, Tx(ImportText::XmlNotWellFormed) + ": " + why);
}

bool DeclaresEntities(const xmlDoc* doc) {
    // libxml2 makes the table of entities when the first one is declared, so a DOCTYPE without
    // entities gives false.
    const xmlDtd* dtd = doc->intSubset;
    return dtd && dtd->entities;
}

std::string_view XmlName(const xmlNode* n) {
    return reinterpret_cast<const char*>(n->name);
}

bool IsXmlElement(const xmlNode* n, std::string_view name) {
    // libxml2 gives text nodes a name as well, "text", so the name alone does not prove an
    // element.
    return n->type == XML_ELEMENT_NODE && XmlName(n) == name;
}

int XmlLine(const xmlNode* n) {
    return int(xmlGetLineNo(n));
}

std::string XmlText(const xmlNode* n) {
    // The content is that of all descendants, with entity references replaced by their text, so
    // DeclaresEntities belongs before this. libxml2 allocates the string, and it must go back
    // through xmlFree.
    std::unique_ptr<xmlChar, void (*)(void*)> t(xmlNodeGetContent(n), xmlFree);
    return t ? TrimmedXml(reinterpret_cast<const char*>(t.get())) : std::string();
}

// An attribute that is present but blank gives the same empty string as a missing one;
// HasXmlAttribute tells them apart.
std::string XmlAttribute(const xmlNode* n, const char* name) {
    std::unique_ptr<xmlChar, void (*)(void*)> v(
        xmlGetProp(n, reinterpret_cast<const xmlChar*>(name)), xmlFree);
    return v ? TrimmedXml(reinterpret_cast<const char*>(v.get())) : std::string();
}

bool HasXmlAttribute(const xmlNode* n, const char* name) {
    return xmlHasProp(n, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

std::string XmlRootNameOfFile(const std::string& nativePath) {
    xmlTextReaderPtr reader = xmlReaderForFile(
        nativePath.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!reader) return {};
    xmlTextReaderSetStructuredErrorHandler(reader, IgnoreError, nullptr);
    std::string name;
    // Comments, a DOCTYPE and the like before the root are passed over; an error before it ends
    // the loop with name still empty.
    while (xmlTextReaderRead(reader) == 1) {
        if (xmlTextReaderNodeType(reader) != XML_READER_TYPE_ELEMENT) continue;
        if (const xmlChar* n = xmlTextReaderConstLocalName(reader))
            name = reinterpret_cast<const char*>(n);
        break;
    }
    xmlFreeTextReader(reader);
    return name;
}

Wording XmlProblemText(const XmlProblem& problem) {
    if (problem.Line <= 0) return problem.Words;
    return Tx(ImportText::XmlLine) + std::to_string(problem.Line) + ": " + problem.Words;
}

}  // namespace bv::import
