#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes. Throws `Error`.
std::string readFile(const std::filesystem::path& pFile);

/// Writes the file so that, whenever the program or the machine dies, it is wholly the old one or wholly the
/// new one. Makes its folder if need be. Throws `Error`, leaving the old file as it was.
void replaceFile(const std::filesystem::path& pFile, std::string_view pBytes);

}  // namespace engine
