/*
 * Checks that the picture names written in the JSON templates lead to pictures with something to
 * see. The names are gathered from the templates by their form alone, looked up in the resources,
 * and their regions searched for a pixel that isn't clear.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "art/Bitmap.h"
#include "engine/Resources.h"

namespace art {
namespace {

/// Every string in a template that is a picture's name, "sheet/name", with ranges such as "meadow/{1..145}"
/// written out. A sheet's name starts with a small letter, unlike every other resource path.
void collectPictureNames(const nlohmann::json& pValue, std::vector<std::string>& pNames) {
    if (pValue.is_structured()) {
        // For an object this visits the values, not the keys.
        for (const nlohmann::json& inner : pValue) collectPictureNames(inner, pNames);
        return;
    }
    if (!pValue.is_string()) return;
    const std::string& name = pValue.get_ref<const std::string&>();
    const auto isNameCharacter = [](char c) {
        // The cast matters: isalnum and islower are undefined for a negative char.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '{' || c == '}' || c == '.';
    };
    if (name.empty() || !std::islower(static_cast<unsigned char>(name[0])) || name.back() == '/' ||
        std::count(name.begin(), name.end(), '/') != 1 ||
        !std::all_of(name.begin(), name.end(), [&](char c) { return c == '/' || isNameCharacter(c); }))
        return;

    for (std::string& expanded : engine::expandRange(name)) pNames.push_back(std::move(expanded));
}

std::vector<std::string> namesInTemplates() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(TEST_ASSETS_DIR "/templates")) {
        std::ifstream stream(file.path());
        collectPictureNames(nlohmann::json::parse(stream), names);
    }
    return names;
}

bool showsAnything(const Bitmap& pTexture, engine::Rect pRegion) {
    // The far sides are excluded, and an empty region shows nothing.
    for (int y = pRegion.min.y; y < pRegion.max.y; ++y) {
        for (int x = pRegion.min.x; x < pRegion.max.x; ++x) {
            if (pTexture.at(x, y).a > 0) return true;
        }
    }
    return false;
}

TEST(Pictures, EveryOneThatATemplateNamesExistsAndIsNotEmpty) {
    engine::Resources resources(TEST_RESOURCES_DIR);
    std::map<std::filesystem::path, Bitmap> textures;
    const std::vector<std::string> names = namesInTemplates();
    // Without this, a filter that matched nothing would let the test pass. Repeated names count
    // too.
    ASSERT_GT(names.size(), 1000U) << "the three themes alone name more";

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::Picture& picture = resources.picture(name);
        const std::filesystem::path& file = picture.texture->file;
        // Many names share a sheet, so each sheet is decoded once.
        if (!textures.contains(file)) textures.emplace(file, Bitmap::load(file));
        const Bitmap& texture = textures.at(file);
        // Regions are in pixels of the recorded size; with another size the search would read the
        // wrong place or beyond the bitmap.
        ASSERT_EQ(texture.size(), picture.texture->size);
        EXPECT_TRUE(showsAnything(texture, picture.region));
    }
}

}  // namespace
}  // namespace art
