#pragma once

#include "art/Bitmap.h"

namespace art {

/// Melts the steps that eight bits leave in the slow gradients of an opaque picture. Edges stay as they are.
Bitmap withoutBands(const Bitmap& pPicture);

}  // namespace art
