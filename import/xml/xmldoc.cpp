#include "import/xml/xmldoc.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include "foundation/codepage.h"

namespace bv::import {

namespace {

struct ContextFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// libxml2 reports through a handler of its own; the first error is kept, and
// nothing is written to the terminal.
void KeepFirstError(void* user, xmlErrorPtr error) {
    auto* p = static_cast<XmlProblem*>(user);
    if (!p->Text.empty() || !error) return;
    p->Line = error->line;
    p->Text = TrimmedXml(error->message ? error->message : "XML-fel");
}

void IgnoreError(void*, xmlErrorPtr) {}

}  // namespace

std::string TrimmedXml(std::string s) {
    const char* blanks = " \t\r\n";
    const size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

bool ParseXml(std::string_view bytes, XmlDocPtr& doc, XmlProblem& problem) {
    problem = {};
    std::unique_ptr<xmlParserCtxt, ContextFree> ctx(xmlNewParserCtxt());
    if (!ctx) return FailXml(problem, 0, "minnet räcker inte");
    XmlProblem parseError;
    xmlSetStructuredErrorFunc(&parseError, KeepFirstError);
    doc.reset(xmlCtxtReadMemory(ctx.get(), bytes.data(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doc && ctx->wellFormed) return true;
    doc.reset();
    problem = parseError;
    if (problem.Text.empty()) problem.Text = "ingen korrekt XML";
    problem.Text = "ingen korrekt XML: " + problem.Text;
    return false;
}

bool DeclaresEntities(const xmlDoc* doc) {
    const xmlDtd* dtd = doc->intSubset;
    return dtd && dtd->entities;
}

std::string_view XmlName(const xmlNode* n) {
    return reinterpret_cast<const char*>(n->name);
}

bool IsXmlElement(const xmlNode* n, std::string_view name) {
    return n->type == XML_ELEMENT_NODE && XmlName(n) == name;
}

int XmlLine(const xmlNode* n) {
    return int(xmlGetLineNo(n));
}

std::string XmlText(const xmlNode* n) {
    std::unique_ptr<xmlChar, void (*)(void*)> t(xmlNodeGetContent(n), xmlFree);
    return t ? TrimmedXml(reinterpret_cast<const char*>(t.get())) : std::string();
}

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
    while (xmlTextReaderRead(reader) == 1) {
        if (xmlTextReaderNodeType(reader) != XML_READER_TYPE_ELEMENT) continue;
        if (const xmlChar* n = xmlTextReaderConstLocalName(reader))
            name = reinterpret_cast<const char*>(n);
        break;
    }
    xmlFreeTextReader(reader);
    return name;
}

std::string XmlProblemText(const XmlProblem& problem) {
    return (problem.Line > 0 ? "rad " + std::to_string(problem.Line) + ": " : std::string()) +
           Utf8ToCp1252(problem.Text);
}

}  // namespace bv::import
