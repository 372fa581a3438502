#pragma once

#include <chrono>
#include <future>
#include <map>
#include <optional>

#include "engine/desktop/Sdl.h"
#include "engine/desktop/TextureSource.h"

namespace engine {

/// The graphics card's copies of the textures in use. A sheet is decoded on another thread, from when a draw
/// list first mentions it, be it in a quad that cannot be seen yet or as a texture that it expects.
class TextureCache {
public:
    struct Copy {
        sdl::Owned<SDL_Texture> texture;
        /// From the original's pixels to fractions of the copy's sides.
        Vec2 scale;
        bool isOpaque = false;
    };

    explicit TextureCache(SDL_Renderer& pRenderer);

    /// Brings in what the list needs, waiting briefly for a sheet that would be missed, and the first time
    /// for as long as it takes; and what it expects, without waiting. Throws `Error`.
    void prepare(const DrawList& pList);

    /// Null while it is loading. The texture must be in the list last prepared.
    const Copy* copyOf(const Texture& pTexture) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Entry {
        Copy copy;
        /// These three are of the image being loaded, if there is one.
        std::optional<Detail> detail;
        std::size_t bytes = 0;
        Clock::time_point requestTime;
        std::future<Image> loading;
        bool isSheet = false;
        std::uint64_t lastList = 0;
    };

    void request(const Texture& pTexture, Detail pDetail);
    void dropUnused();
    void collect(const DrawList& pList, const DrawList::Batch& pBatch);
    void collectIfLoaded(const Texture& pTexture);
    void finishLoading(const Texture& pTexture, Entry& pEntry);
    Copy upload(const Image& pImage, Detail pDetail) const;

    SDL_Renderer& mRenderer;
    std::map<std::uint64_t, Entry> mEntries;
    std::uint64_t mListCount = 0;
};

}  // namespace engine
