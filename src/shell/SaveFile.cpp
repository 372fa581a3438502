/*
 * Keeps the player's progress in a single file. Saving encodes on the calling thread and hands the
 * bytes to a shared writer, whose failures are collected later and logged here. A file that fails
 * to decode is renamed on loading, and if the rename fails, each later save is refused and logged
 * instead.
 */
#include "shell/SaveFile.h"

#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace tumbrix {
namespace {

namespace fs = std::filesystem;
namespace log = engine::log;

// Looks at a link itself, so one whose target is gone still counts as taken.
bool isTaken(const fs::path& pName) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(pName, ignored));
}

void logFailure(std::string_view pReason) { log::error("Progress was not saved: {}", pReason); }

}  // namespace

std::optional<GameData> SaveFile::load() {
    if (!isTaken(mFile)) return std::nullopt;
    log::info("[PersistentClass] Found Persistent Data File - Loading....");
    try {
        return decodeGameData(engine::readFile(mFile));
    } catch (const engine::Error& failure) {
        setAside(failure.what());
        return std::nullopt;
    }
}

SaveFile::~SaveFile() {
    // Must come before the report, or a failure of the last write would go unlogged.
    mWriter.finish();
    reportFailures();
}

void SaveFile::save(const GameData& pData) const {
    try {
        if (mIsBlocked) throw engine::Error("the unreadable {} is in the way", mFile.string());
        mWriter.replace(mFile, encodeGameData(pData));
    } catch (const engine::Error& failure) {
        logFailure(failure.what());
    }
    reportFailures();
}

void SaveFile::reportFailures() const {
    for (const std::string& failure : mWriter.takeFailures()) logFailure(failure);
}

void SaveFile::setAside(const char* pReason) {
    std::string keptAs = mFile.string() + ".damaged";
    // Tries ".damaged", ".damaged2", ".damaged3" and so on, since a rename can replace an existing
    // file.
    for (int number = 2; isTaken(keptAs); ++number)
        keptAs = fmt::format("{}.damaged{}", mFile.string(), number);

    std::error_code failure;
    fs::rename(mFile, keptAs, failure);
    mIsBlocked = static_cast<bool>(failure);
    log::error("The save file {} is unreadable ({}); it is kept {}", mFile.string(), pReason,
               mIsBlocked ? "where it is" : "as " + keptAs);
}

}  // namespace tumbrix
