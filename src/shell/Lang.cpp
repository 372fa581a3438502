/*
 * Loads the texts of one language from an XML string table and looks them up by key. The finished
 * table replaces the old one in a single assignment, so a file that fails to parse leaves the
 * earlier texts in place.
 */
#include "shell/Lang.h"

#include <algorithm>

#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Xml.h"

namespace tumbrix {

Lang::Lang(const engine::Resources& pResources, const std::string& pPathInResources,
           const std::string& pLanguage)
    : mResources(pResources) {
    setLanguage(pPathInResources, pLanguage);
}

void Lang::setLanguage(const std::string& pPathInResources, const std::string& pLanguage) {
    const std::filesystem::path file = mResources.fileOf(pPathInResources, ".xml");
    const std::string xml = engine::readFile(file);
    try {
        Strings = parse(xml, pLanguage);
    } catch (const engine::Error& failure) {
        // parse sees only the text, so the path of the file is put in front of its message here.
        throw engine::Error("{}: {}", file.string(), failure.what());
    }
}

// The answer refers into the table, so it must not be kept across a call of setLanguage.
const std::string& Lang::getString(std::string_view pElementTag) const {
    static const std::string UNKNOWN = "Unknown String";
    const auto found = Strings.find(pElementTag);
    return found == Strings.end() ? UNKNOWN : found->second;
}

Lang::Table Lang::parse(std::string_view pXml, const std::string& pLanguage) {
    const engine::XmlElement root = engine::parseXml(pXml);
    const auto language = std::ranges::find(root.children, pLanguage, &engine::XmlElement::name);
    // A language that is absent gives an empty table and no exception, so getString then answers
    // its fallback for each key.
    if (language == root.children.end()) {
        engine::log::error("The specified language does not exist: {}", pLanguage);
        return {};
    }
    Table table;
    for (const engine::XmlElement& text : language->children) {
        if (const auto key = text.attributes.find("name"); key != text.attributes.end())
            table.emplace(key->second, text.innerText);
    }
    return table;
}

}  // namespace tumbrix
