/*
 * Streams an XML document through libxml2's reader and counts its nodes and the children of its
 * elements, so that one too large is refused before its tree is built. WithinXmlLimits hands each
 * node to Census, which keeps a stack of the open elements with one counter for each limit.
 * Children are compared with their limits when the element closes, the total of nodes only in
 * Finish. The first child limit found passed ends the reading.
 */
#include "import/xml/xmlcensus.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "import/importtexts.h"
#include "import/xml/xmldoc.h"

namespace bv::import {

namespace {

struct ReaderFree {
    void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};

void IgnoreError(void*, xmlErrorPtr) {}

// An element whose children are being counted.
struct OpenElement {
    std::string Path;  // local names from the root, joined by "/"
    int Line = 0;
    std::vector<int64_t> Children;  // by limit
};

// Holds a view of the limits, not a copy, so they must outlive it. open_ runs from the root to the
// innermost open element, its size being the depth of that element's children.
class Census {
public:
    explicit Census(std::span<const XmlCountLimit> limits) : limits_(limits) {}

    // Counts the node the reader is at; false once a limit is passed.
    bool Node(xmlTextReader* r) {
        const int type = xmlTextReaderNodeType(r);
        const int depth = xmlTextReaderDepth(r);
        // An end tag has the depth of its start tag, so this closes just the element that ends: at
        // depth 1 only the root stays open.
        if (type == XML_READER_TYPE_END_ELEMENT) return Close(size_t(depth));
        ++nodes_;
        if (type != XML_READER_TYPE_ELEMENT) return true;
        // The reader does not stop at attributes by itself, so they are added here; a negative
        // count, meaning an error, adds none.
        nodes_ += std::max(0, xmlTextReaderAttributeCount(r));
        if (!Close(size_t(depth))) return false;
        const char* name = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(r));
        const std::string local = name ? name : "";
        if (!open_.empty()) CountChild(local);
        // An empty element brings no end node and has no children to count, so it is not opened.
        if (xmlTextReaderIsEmptyElement(r) == 1) return true;
        OpenElement e;
        e.Path = open_.empty() ? local : open_.back().Path + "/" + local;
        // Taken now, since the reader is past the start tag when the element closes and a refusal
        // needs its line.
        e.Line = int(xmlGetLineNo(xmlTextReaderCurrentNode(r)));
        e.Children.assign(limits_.size(), 0);
        open_.push_back(std::move(e));
        return true;
    }

    // At the end of what could be read: the open elements' counts, and the
    // nodes of the whole document.
    bool Finish(XmlProblem& problem) {
        // A document that breaks off leaves elements open; what they held so far is checked too.
        Close(0);
        if (!problem_.Text.empty()) {
            problem = problem_;
            return false;
        }
        if (nodes_ <= XmlNodeLimit) return true;
        return FailXml(problem, 0,
                       Tx(ImportText::XmlNodes) + std::to_string(nodes_) +
                           Tx(ImportText::XmlNodesLimit) + std::to_string(XmlNodeLimit) +
                           Tx(ImportText::XmlNodesEnd));
    }

private:
    void CountChild(const std::string& name) {
        OpenElement& parent = open_.back();
        for (size_t i = 0; i < limits_.size(); ++i)
            if (parent.Path == limits_[i].Parent && name == limits_[i].Child) ++parent.Children[i];
    }

    // Closes the elements from depth on; false when one of them held more
    // than a limit allows. Its count is whole once it is closed.
    bool Close(size_t depth) {
        while (open_.size() > depth) {
            const OpenElement& e = open_.back();
            // A count equal to the limit passes: with 2000 allowed, 2001 is the first refused.
            // Once a problem is kept, the remaining elements are popped unchecked, so the first
            // one stands.
            for (size_t i = 0; i < limits_.size() && problem_.Text.empty(); ++i)
                if (e.Children[i] > limits_[i].Limit) Refuse(e, limits_[i], e.Children[i]);
            open_.pop_back();
        }
        return problem_.Text.empty();
    }

    void Refuse(const OpenElement& e, const XmlCountLimit& l, int64_t count) {
        const size_t slash = e.Path.rfind('/');
        const std::string name = slash == std::string::npos ? e.Path : e.Path.substr(slash + 1);
        const TextPair what{l.What, l.WhatEn ? l.WhatEn : l.What};
        const TextPair bound{l.Bound, l.BoundEn ? l.BoundEn : l.Bound};
        FailXml(problem_, e.Line,
                "<" + XmlData(name) + Tx(ImportText::XmlElementHas) + std::to_string(count) + " " +
                    what + " (<" + XmlData(l.Child) + Tx(ImportText::XmlChildrenLimit) +
                    std::to_string(l.Limit) + " " + bound);
    }

    std::span<const XmlCountLimit> limits_;
    std::vector<OpenElement> open_;
    int64_t nodes_ = 0;
    XmlProblem problem_;
};

}  // namespace

bool WithinXmlLimits(std::string_view bytes, std::span<const XmlCountLimit> limits,
                     XmlProblem& problem) {
    problem = {};
    std::unique_ptr<xmlTextReader, ReaderFree> reader(
        xmlReaderForMemory(bytes.data(), int(bytes.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!reader) return FailXml(problem, 0, Tx(ImportText::XmlNoMemory));
    xmlTextReaderSetStructuredErrorHandler(reader.get(), IgnoreError, nullptr);
    Census census(limits);
    // The read gives 0 at the end and -1 at an error; both end the loop, and Finish judges what
    // was counted.
    while (xmlTextReaderRead(reader.get()) == 1)
        if (!census.Node(reader.get())) break;
    return census.Finish(problem);
}

}  // namespace bv::import
