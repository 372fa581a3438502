#pragma once

#include <filesystem>
#include <optional>

#include "shell/GameData.h"

namespace tumbrix {

/// The save file. Whatever goes wrong is logged and the game goes on; what was stored is never lost.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& pDataFolder) : mFile(pDataFolder / "savedata.dat") {}

    /// None if there is no file, or if it cannot be read: then it is kept under another name.
    std::optional<GameData> load();
    void save(const GameData& pData) const;

private:
    void setAside(const char* pReason);

    std::filesystem::path mFile;
    /// An unreadable file could not be moved out of the way, and must not be written over.
    bool mIsBlocked = false;
};

}  // namespace tumbrix
