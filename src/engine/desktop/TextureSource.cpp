/*
 * Chooses the detail for a texture, reads its pixels from memory or a PNG file, and deals with a
 * failure to do so.
 */
#include "engine/desktop/TextureSource.h"

#include "engine/Log.h"

namespace engine {

Detail detailFor(const Texture& pTexture, const DrawList& pList) {
    // A little under two, because many pictures are drawn below their full size.
    constexpr float MOST_SHRINKING = 1.8f;
    // At 100 screen pixels per unit the limit is 180: a texture of 200 is halved, one of 150 is
    // not.
    return pTexture.pixelsPerUnit > MOST_SHRINKING * pList.pixelsPerUnit() ? Detail::HALF : Detail::FULL;
}

Image imageOf(const Texture& pTexture, Detail pDetail) {
    Image image =
        pTexture.file.empty() ? Image{pTexture.size, pTexture.pixels} : Image::loadPng(pTexture.file);
    // Compared before any halving, because the index gives the full size.
    if (image.size != pTexture.size) {
        throw Error("{} is {}x{}, not {}x{} as its index says", pTexture.file.string(), image.size.width,
                    image.size.height, pTexture.size.width, pTexture.size.height);
    }
    if (pDetail == Detail::HALF) return image.halved();
    return image;
}

void giveUpOn(const Texture& pTexture, const Error& pFailure) {
    if (!pTexture.isOptional) throw pFailure;
    log::warning("{}", pFailure.what());
    // `LocalAdverts` looks at this mark to end a card as failed.
    pTexture.failed = true;
}

}  // namespace engine
