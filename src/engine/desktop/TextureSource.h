#pragma once

#include "engine/DrawList.h"
#include "engine/Error.h"
#include "engine/desktop/Image.h"

// How a texture becomes pixels: what the window's renderer and the screenshot's have in common.

namespace engine {

/// Bilinear filtering skips pixels of a picture that is drawn at less than half its size, so a sheet is
/// halved for a small screen. Never twice: the border round each of its pictures is two pixels wide.
enum class Detail { FULL, HALF };

Detail detailFor(const Texture& pTexture, const DrawList& pList);

/// From a texture's own pixels to those of its image.
constexpr float scaleOf(Detail pDetail) { return pDetail == Detail::HALF ? 0.5f : 1; }

/// Safe on any thread. Throws `Error`.
Image imageOf(const Texture& pTexture, Detail pDetail);

/// Marks an optional texture as failed; for any other, throws the error again.
void giveUpOn(const Texture& pTexture, const Error& pFailure);

}  // namespace engine
