#pragma once

#include <string>
#include <string_view>

#include "engine/Typesetter.h"

namespace tumbrix {

/// From the hub's string table.
const std::string& localText(std::string_view pKey);

/// How the language of those texts is written.
const engine::Writing& localWriting();

}  // namespace tumbrix
