#include "engine/desktop/TextureCache.h"

#include <algorithm>

#include <SDL.h>
#include <malloc.h>

#include "engine/FrameTime.h"

namespace engine {
namespace {

/// Sheets that are not in use stay while all fit into this, so that one is not loaded again and again.
constexpr std::size_t BUDGET_BYTES = std::size_t{40} << 20;
/// A texture that holds its own pixels is quick to bring back, and most never return.
constexpr std::uint64_t LISTS_TO_KEEP_PIXELS = FRAMES_PER_SECOND;

/// A picture that is late by this much is better than one with a hole in it.
constexpr std::chrono::milliseconds PATIENCE(50);

bool wouldBeMissed(const Quad& pQuad, PixelSize pScreen) {
    constexpr float FAINT = 0.25f;
    return pQuad.tint.alpha > FAINT && pQuad.showsOn(pScreen);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& pRenderer) : mRenderer(pRenderer) {
    // A decoded sheet takes megabytes for a moment. The C library would otherwise raise the size from which
    // it maps such buffers by themselves and keep them in the heaps of the threads that decoded them, so that
    // the memory held grew with each sheet loaded. At a fixed size they go back to the system when freed.
    constexpr int MAPPED_FROM_BYTES = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
}

void TextureCache::prepare(const DrawList& pList) {
    ++mListCount;
    for (const Texture* texture : pList.expected()) request(*texture, detailFor(*texture, pList));
    for (const DrawList::Batch& batch : pList.batches())
        request(*batch.texture, detailFor(*batch.texture, pList));
    dropUnused();
    for (const Texture* texture : pList.expected()) collectIfLoaded(*texture);
    for (const DrawList::Batch& batch : pList.batches()) collect(pList, batch);
}

const TextureCache::Copy* TextureCache::copyOf(const Texture& pTexture) const {
    const Copy& copy = mEntries.at(pTexture.id).copy;
    return copy.texture ? &copy : nullptr;
}

void TextureCache::request(const Texture& pTexture, Detail pDetail) {
    Entry& entry = mEntries[pTexture.id];
    entry.lastList = mListCount;
    if (entry.detail == pDetail || entry.loading.valid() || pTexture.failed) return;

    entry.detail = pDetail;
    const Vec2 size = pTexture.size.asVec2() * scaleOf(pDetail);
    entry.bytes = static_cast<std::size_t>(size.x * size.y) * Image::CHANNELS;
    entry.isSheet = !pTexture.file.empty();
    if (entry.isSheet) {
        entry.requestTime = Clock::now();
        entry.loading = std::async(std::launch::async, imageOf, pTexture, pDetail);
    } else {
        entry.copy = upload(imageOf(pTexture, pDetail), pDetail);
    }
}

void TextureCache::dropUnused() {
    std::erase_if(mEntries, [this](const auto& held) {
        return !held.second.isSheet && mListCount - held.second.lastList > LISTS_TO_KEEP_PIXELS;
    });
    std::size_t bytes = 0;
    for (const auto& [id, entry] : mEntries) bytes += entry.bytes;
    while (bytes > BUDGET_BYTES) {
        // A sheet still loading stays until it is collected: dropping its future would wait for the thread.
        auto oldest = mEntries.end();
        for (auto held = mEntries.begin(); held != mEntries.end(); ++held) {
            if (!held->second.loading.valid() &&
                (oldest == mEntries.end() || held->second.lastList < oldest->second.lastList))
                oldest = held;
        }
        if (oldest == mEntries.end() || oldest->second.lastList == mListCount) break;
        bytes -= oldest->second.bytes;
        mEntries.erase(oldest);
    }
}

void TextureCache::collect(const DrawList& pList, const DrawList::Batch& pBatch) {
    Entry& entry = mEntries.at(pBatch.texture->id);
    if (!entry.loading.valid()) return;

    const auto isMissed = [&](const Quad& quad) { return wouldBeMissed(quad, pList.screen()); };
    const bool worthWaiting = !entry.copy.texture && std::ranges::any_of(pList.quadsOf(pBatch), isMissed);
    const Clock::time_point deadline = worthWaiting ? entry.requestTime + PATIENCE : entry.requestTime;
    if (mListCount > 1 && entry.loading.wait_until(deadline) != std::future_status::ready) return;
    finishLoading(*pBatch.texture, entry);
}

void TextureCache::collectIfLoaded(const Texture& pTexture) {
    Entry& entry = mEntries.at(pTexture.id);
    if (entry.loading.valid() && entry.loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finishLoading(pTexture, entry);
}

void TextureCache::finishLoading(const Texture& pTexture, Entry& pEntry) {
    try {
        pEntry.copy = upload(pEntry.loading.get(), *pEntry.detail);
    } catch (const Error& failure) {
        giveUpOn(pTexture, failure);
    }
}

TextureCache::Copy TextureCache::upload(const Image& pImage, Detail pDetail) const {
    auto texture = sdl::own(SDL_CreateTexture(&mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              pImage.size.width, pImage.size.height),
                            "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (SDL_UpdateTexture(texture.get(), nullptr, pImage.bytes.data(), pImage.size.width * Image::CHANNELS) !=
        0)
        sdl::fail("fill a texture");
    const Vec2 size = pImage.size.asVec2() / scaleOf(pDetail);
    return {std::move(texture), {1 / size.x, 1 / size.y}, pImage.isOpaque()};
}

}  // namespace engine
