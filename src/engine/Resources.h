#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/DataNode.h"
#include "engine/Picture.h"

namespace engine {

/// What an object is made from: the entry under its resource path in one of the files in Templates/.
struct Template {
    DataNode data;
    /// The place of its "layer" in the list of the template "Engine/Layers".
    int layer = 0;
    /// Its "pictures".
    Pictures pictures{};
};

/// The names that "a{1..3}" is short for: a1, a2 and a3. Any other name stands for itself. Throws `Error`.
std::vector<std::string> expandRange(const std::string& pName);

/// The baked files beside the program. Whatever is missing or malformed is thrown as an `Error`.
class Resources {
public:
    explicit Resources(std::filesystem::path pFolder);

    /// The file behind a resource path, such as "Strings/lang" with ".xml".
    std::filesystem::path fileOf(const std::string& pPath, const char* pExtension) const;

    const Template& templateAt(const std::string& pPath);
    std::vector<std::string> templatePaths() const;

    /// The picture "sheet/name". Only the sheet's index is read here, not its pixels.
    const Picture& picture(const std::string& pName);
    /// The same, from a sheet that the game can do without: see `Texture::isOptional`.
    const Picture& optionalPicture(const std::string& pName);

    /// The pictures of a list of names, in which "a{1..3}" is short for a1, a2, a3 and "" stands for none.
    Pictures pictures(const DataNode& pNames);

private:
    struct Sheet {
        Texture texture;
        std::map<std::string, Picture> pictures;
    };

    int layerNamed(const DataNode& pName);
    Sheet& sheet(const std::string& pName);

    std::filesystem::path mFolder;
    std::map<std::string, DataNode> mTemplateData;
    std::map<std::string, Template> mTemplates;
    std::map<std::string, Sheet> mSheets;
};

}  // namespace engine
