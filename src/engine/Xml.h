#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// All text within the element, that of its descendants included, in document order.
    std::string innerText;
    std::vector<XmlElement> children;
};

/// The document's root element. Throws `Error` if it is not well formed, or nested absurdly deep.
XmlElement parseXml(std::string_view pText);

}  // namespace engine
