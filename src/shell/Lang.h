#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace tumbrix {

/// The texts of one language, by key.
class Lang {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    Lang(const engine::Resources& pResources, const std::string& pPathInResources,
         const std::string& pLanguage);

    /// Throws `engine::Error` if the resource is missing or is not XML.
    void setLanguage(const std::string& pPathInResources, const std::string& pLanguage);

    /// "Unknown String" for a key that the language lacks.
    const std::string& getString(std::string_view pElementTag) const;

    /// One language out of a string table. Of a repeated key the first text holds.
    static Table parse(std::string_view pXml, const std::string& pLanguage);

private:
    const engine::Resources& mResources;
    Table Strings;
};

}  // namespace tumbrix
