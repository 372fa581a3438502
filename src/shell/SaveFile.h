#pragma once

#include <filesystem>
#include <optional>

#include "engine/FileWriter.h"
#include "shell/GameData.h"

namespace tumbrix {

/// The save file. Whatever goes wrong is logged and the game goes on; what was stored is never lost.
/// Failures are logged on the thread that saves, whichever thread writes.
class SaveFile {
public:
    SaveFile(const std::filesystem::path& pDataFolder, engine::FileWriter& pWriter)
        : mFile(pDataFolder / "savedata.dat"), mWriter(pWriter) {}
    /// The last save is written before the game goes.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// None if there is no file, or if it cannot be read: then it is kept under another name.
    std::optional<GameData> load();
    /// Returns before the disk has it; a later save overtakes one that is not yet being written.
    void save(const GameData& pData) const;
    /// Logs the writes that have failed since the last save.
    void reportFailures() const;

private:
    void setAside(const char* pReason);

    std::filesystem::path mFile;
    engine::FileWriter& mWriter;
    /// An unreadable file could not be moved out of the way, and must not be written over.
    bool mIsBlocked = false;
};

}  // namespace tumbrix
