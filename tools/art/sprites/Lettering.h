#pragma once

#include <string_view>

#include "art/sprites/Relief.h"

namespace art {

/// The text in the game's own round letters, centred on the origin. It is pBox high, and squeezed if it
/// would be wider. Throws for a character that has no shape yet.
Solid lettering(std::string_view pText, Vec2 pBox);

}  // namespace art
