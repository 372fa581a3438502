/*
 * Parses with pugixml, then copies its tree recursively into plain `XmlElement` values that
 * outlive the pugixml document.
 */
#include "engine/Xml.h"

#include <pugixml.hpp>

#include "engine/Error.h"

namespace engine {
namespace {

constexpr int MAX_DEPTH = 32;

XmlElement convert(const pugi::xml_node& pNode, int pDepth) {
    // The root is depth 0, so depth 32 passes and 33 throws, which bounds the recursion.
    if (pDepth > MAX_DEPTH) throw Error("elements are nested more than {} deep", MAX_DEPTH);
    XmlElement element;
    element.name = pNode.name();
    for (const pugi::xml_attribute& attribute : pNode.attributes()) {
        // If a name is repeated, `emplace` keeps the first value.
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : pNode.children()) {
        if (child.type() == pugi::node_element) {
            // The child's text is complete by now, so "x", a child holding "y", then "z" gives
            // "xyz".
            element.innerText += element.children.emplace_back(convert(child, pDepth + 1)).innerText;
        } else {
            element.innerText += child.value();
        }
    }
    return element;
}

}  // namespace

XmlElement parseXml(std::string_view pText) {
    pugi::xml_document document;
    // Without the second flag pugixml would drop text that is only whitespace.
    const auto result =
        document.load_buffer(pText.data(), pText.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw Error("{} at byte {}", result.description(), result.offset);
    return convert(document.document_element(), 0);
}

}  // namespace engine
