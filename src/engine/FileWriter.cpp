/*
 * Carries out file replacements, either inside the call or on a background thread, and turns each
 * thrown `Error` into a kept message. The threaded writer shares a map of pending bytes, a busy
 * mark and the failures under one mutex. `replace` fills the map and wakes the thread, which takes
 * out one job at a time and wakes `finish` after each.
 */
#include "engine/FileWriter.h"

#include <optional>

#include "engine/Error.h"
#include "engine/Files.h"

namespace engine {
namespace {

/// The failure, if any.
std::optional<std::string> replaced(const std::filesystem::path& pFile, std::string_view pBytes) {
    try {
        replaceFile(pFile, pBytes);
        return std::nullopt;
    } catch (const Error& failure) {
        return failure.what();
    }
}

}  // namespace

void DirectFileWriter::replace(const std::filesystem::path& pFile, std::string pBytes) {
    if (std::optional<std::string> failure = replaced(pFile, pBytes))
        mFailures.push_back(std::move(*failure));
}

ThreadedFileWriter::ThreadedFileWriter()
    : mThread([this](const std::stop_token& pStop) { writeUntilStopped(pStop); }) {}

void ThreadedFileWriter::replace(const std::filesystem::path& pFile, std::string pBytes) {
    {
        const std::scoped_lock lock(mMutex);
        // Keyed by file, so newer bytes overwrite those still waiting and the older ones are never
        // written.
        mPending.insert_or_assign(pFile, std::move(pBytes));
    }
    mHanded.notify_one();
}

std::vector<std::string> ThreadedFileWriter::takeFailures() {
    const std::scoped_lock lock(mMutex);
    return std::exchange(mFailures, {});
}

void ThreadedFileWriter::finish() {
    std::unique_lock lock(mMutex);
    // An empty map is not enough: a job leaves it before its bytes are written, and `mIsWriting`
    // covers that gap.
    mWritten.wait(lock, [this] { return mPending.empty() && !mIsWriting; });
}

void ThreadedFileWriter::writeUntilStopped(const std::stop_token& pStop) {
    std::unique_lock lock(mMutex);
    // Once stopped, what is pending is still written.
    while (mHanded.wait(lock, pStop, [this] { return !mPending.empty(); })) {
        // Takes the first path in sorted order, not the one handed first. The node owns its key
        // and bytes, so they can be used without the lock.
        const auto job = mPending.extract(mPending.begin());
        mIsWriting = true;
        // Unlocked during the slow write, so that `replace` does not wait for the disk. Bytes
        // handed meanwhile for the same file form a new job.
        lock.unlock();
        std::optional<std::string> failure = replaced(job.key(), job.mapped());
        lock.lock();
        mIsWriting = false;
        // Recorded before the lock is given up, so a caller finds it with `takeFailures` once
        // `finish` has returned.
        if (failure) mFailures.push_back(std::move(*failure));
        mWritten.notify_all();
    }
}

}  // namespace engine
