/*
 * Implements `System` for the desktop. The data folder is fixed at construction, and
 * `usualDataFolder` is static so that it can supply that path beforehand.
 */
#pragma once

#include <utility>

#include "engine/Platform.h"

namespace engine {

class DesktopSystem final : public System {
public:
    explicit DesktopSystem(std::filesystem::path pDataFolder) : mDataFolder(std::move(pDataFolder)) {}

    /// $XDG_DATA_HOME/<program>, or ~/.local/share/<program>. Throws `Error` if the user has no home.
    static std::filesystem::path usualDataFolder(const std::string& pProgram);

    std::string language() const override;
    std::filesystem::path dataFolder() const override { return mDataFolder; }
    // The writer belongs to this object, so the reference must not outlive it.
    FileWriter& fileWriter() override { return mWriter; }

private:
    void launchBrowser(const std::string& pAddress) override;

    std::filesystem::path mDataFolder;
    ThreadedFileWriter mWriter;
};

}  // namespace engine
