#pragma once

#include <filesystem>
#include <string_view>

#include "levelmap/LevelData.h"

namespace levels {

/// Turns the text of a level into its record. The file's name, such as level07.txt, says which level it is.
/// Throws `engine::Error` with the file, the line and the reason.
tumbrix::LevelData compileLevel(const std::filesystem::path& pFile, std::string_view pText);

}  // namespace levels
