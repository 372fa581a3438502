/*
 * Reads templates and picture sheets from the program's folder and hands out references to them.
 * The constructor loads the data of all templates, while the templates themselves and the sheets
 * are built on first request and then kept. Building a template can pull in the layer list and the
 * sheets of its pictures. Everything is held in std::map, whose entries do not move, so references
 * and the pointers between pictures and textures survive later insertions.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <charconv>

#include "engine/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int textureSide(const DataNode& pSide) {
    constexpr float LONGEST = 16384;
    const float side = pSide.number();
    // Must come before the cast, since converting a float that int cannot hold is undefined. A
    // fraction is cut off.
    if (side < 1 || side > LONGEST) pSide.fail("out of range");
    return static_cast<int>(side);
}

Picture readPicture(const DataNode& pEntry, const Texture& pTexture) {
    const std::vector<float> rect = pEntry["rect"].numbers(4);
    const Vec2 size = pEntry["size"].vec2();
    // medianPixelsPerUnit divides by the height, so zero must not get through.
    if (size.x <= 0 || size.y <= 0) pEntry.fail("has no size");
    // The index gives left, top, width and height, the region two corners: 10, 20, 30, 40 becomes
    // (10, 20) to (40, 60).
    return {&pTexture, {{rect[0], rect[1]}, {rect[0] + rect[2], rect[1] + rect[3]}}, size};
}

float medianPixelsPerUnit(const std::map<std::string, Picture>& pPictures) {
    std::vector<float> densities;
    densities.reserve(pPictures.size());
    for (const auto& [name, picture] : pPictures)
        densities.push_back((picture.region.max.y - picture.region.min.y) / picture.size.y);
    std::ranges::sort(densities);
    // With an even count this is the upper of the two middle values: 50, 80, 100, 200 gives 100.
    return densities.empty() ? 0 : densities[densities.size() / 2];
}

}  // namespace

std::vector<std::string> expandRange(const std::string& pName) {
    const std::size_t open = pName.find('{');
    if (open == std::string::npos) return {pName};

    const std::size_t dots = pName.find("..", open);
    // If there are no dots, the search starts at npos and finds nothing, so the one check below
    // covers both.
    const std::size_t close = pName.find('}', dots);
    const auto fail = [&] { return Error("{}: a range is written {{first..last}}", pName); };
    if (close == std::string::npos) throw fail();
    const auto numberIn = [&](std::size_t begin, std::size_t end) {
        std::uint16_t number = 0;
        const auto [stop, error] = std::from_chars(&pName[begin], &pName[end], number);
        // The whole text must be a number from 0 to 65535: an empty bound, a sign or trailing
        // characters are refused.
        if (error != std::errc() || stop != &pName[end]) throw fail();
        return number;
    };

    std::vector<std::string> names;
    // The counter is an int, so a range up to 65535 still ends. A range that runs backwards, such
    // as {3..1}, gives no names.
    for (int i = numberIn(open + 1, dots), last = numberIn(dots + 2, close); i <= last; ++i) {
        names.push_back(pName.substr(0, open) + std::to_string(i) + pName.substr(close + 1));
    }
    return names;
}

Resources::Resources(fs::path pFolder) : mFolder(std::move(pFolder)) {
    const fs::path templates = mFolder / "Templates";
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(templates, failure)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json") continue;
        const DataNode entries = DataNode::load(file);
        for (const std::string& path : entries.keys()) {
            // The files come in no set order, so a path found twice has no rightful winner.
            if (!mTemplateData.emplace(path, entries[path]).second) entries[path].fail("is defined twice");
        }
    }
    // A folder that cannot be opened gives an empty loop and is reported here.
    if (failure) throw Error("cannot read {}: {}", templates.string(), failure.message());
}

fs::path Resources::fileOf(const std::string& pPath, const char* pExtension) const {
    fs::path file = mFolder / (pPath + pExtension);
    std::error_code failure;
    if (!fs::is_regular_file(file, failure)) throw Error("{} is missing", file.string());
    return file;
}

const Template& Resources::templateAt(const std::string& pPath) {
    if (const auto known = mTemplates.find(pPath); known != mTemplates.end()) return known->second;

    const auto data = mTemplateData.find(pPath);
    if (data == mTemplateData.end())
        throw Error("the template {} is missing from {}", pPath, mFolder.string());
    Template made{data->second};
    // layerNamed comes back to this method for "Engine/Layers", so that template must not have a
    // "layer" itself.
    if (made.data.has("layer")) made.layer = layerNamed(made.data["layer"]);
    if (made.data.has("pictures")) made.pictures = pictures(made.data["pictures"]);
    // Stored only when complete, so a failure above leaves no half-made template behind.
    return mTemplates.emplace(pPath, std::move(made)).first->second;
}

std::vector<std::string> Resources::templatePaths() const {
    std::vector<std::string> paths;
    paths.reserve(mTemplateData.size());
    for (const auto& [path, data] : mTemplateData) paths.push_back(path);
    return paths;
}

const Picture& Resources::picture(const std::string& pName) {
    // Splits at the first slash, so the rest may contain more. Without a slash, npos + 1 wraps to
    // 0 and the whole name serves as both sheet and picture.
    const std::size_t slash = pName.find('/');
    const Sheet& holder = sheet(pName.substr(0, slash));
    const auto found = holder.pictures.find(pName.substr(slash + 1));
    if (found == holder.pictures.end())
        throw Error("the picture {} is missing from {}", pName, holder.texture.file.string());
    return found->second;
}

const Picture& Resources::optionalPicture(const std::string& pName) {
    // The mark is on the sheet's texture, so it also holds for pictures fetched from it through
    // picture.
    sheet(pName.substr(0, pName.find('/'))).texture.isOptional = true;
    return picture(pName);
}

Pictures Resources::pictures(const DataNode& pNames) {
    Pictures found;
    for (const DataNode& entry : pNames.items()) {
        std::vector<std::string> names;
        try {
            names = expandRange(entry.text());
        } catch (const Error& error) {
            // Reported again through the entry, to tie the failure to its place in the data.
            entry.fail(error.what());
        }
        // An empty name keeps its place as a null pointer, so the pictures after it keep their
        // index.
        for (const std::string& name : names) found.push_back(name.empty() ? nullptr : &picture(name));
    }
    return found;
}

int Resources::layerNamed(const DataNode& pName) {
    int layer = 0;
    for (const DataNode& name : templateAt("Engine/Layers").data["backToFront"].items()) {
        if (name.text() == pName.text()) return layer;
        ++layer;
    }
    pName.fail("no such layer");
}

Resources::Sheet& Resources::sheet(const std::string& pName) {
    if (const auto known = mSheets.find(pName); known != mSheets.end()) return known->second;

    const DataNode index = DataNode::load(fileOf("Pictures/" + pName, ".json"));
    Texture texture;
    texture.size = {textureSide(index["width"]), textureSide(index["height"])};
    texture.file = fileOf("Pictures/" + pName, ".png");

    // The texture must be in its final place before the pictures are read, because each of them
    // stores its address.
    Sheet& made = mSheets[pName] = {std::move(texture), {}};
    const DataNode entries = index["pictures"];
    for (const std::string& name : entries.keys())
        made.pictures.emplace(name, readPicture(entries[name], made.texture));
    made.texture.pixelsPerUnit = medianPixelsPerUnit(made.pictures);
    return made;
}

}  // namespace engine
