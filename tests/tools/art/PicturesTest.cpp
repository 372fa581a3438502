#include <fstream>
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "art/Bitmap.h"
#include "engine/Resources.h"

namespace art {
namespace {

/// The picture names anywhere in the templates, with ranges written out. Their sheet's name starts with a
/// small letter, unlike every other resource path.
std::vector<std::string> namesInTemplates() {
    const std::regex quotedName(R"re("([a-z][\w{}.]*/[\w{}.]+)")re");
    const std::regex range(R"((.*)\{(\d+)\.\.(\d+)\}(.*))");
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(TEST_ASSETS_DIR "/templates")) {
        std::ifstream stream(file.path());
        for (std::string line; std::getline(stream, line);) {
            for (std::sregex_iterator found(line.begin(), line.end(), quotedName), end; found != end;
                 ++found) {
                const std::string name = found->str(1);
                std::smatch parts;
                if (!std::regex_match(name, parts, range)) {
                    names.push_back(name);
                    continue;
                }
                for (int i = std::stoi(parts[2]); i <= std::stoi(parts[3]); ++i) {
                    names.push_back(parts.str(1) + std::to_string(i) + parts.str(4));
                }
            }
        }
    }
    return names;
}

bool showsAnything(const Bitmap& pTexture, engine::Rect pRegion) {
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
    ASSERT_GT(names.size(), 1000U) << "the three themes alone name more";

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::Picture& picture = resources.picture(name);
        const std::filesystem::path& file = picture.texture->file;
        if (!textures.contains(file)) textures.emplace(file, Bitmap::load(file));
        const Bitmap& texture = textures.at(file);
        ASSERT_EQ(texture.size(), (PixelSize{picture.texture->size.width, picture.texture->size.height}));
        EXPECT_TRUE(showsAnything(texture, picture.region));
    }
}

}  // namespace
}  // namespace art
