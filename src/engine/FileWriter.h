#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// Replaces files as `replaceFile` does, now or a little later. A failure is kept for the caller to take,
/// so that it can be logged on the caller's thread.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    /// Bytes handed for a file whose last bytes are not yet being written take their place: the newest win.
    virtual void replace(const std::filesystem::path& pFile, std::string pBytes) = 0;
    /// The failures since the last call, oldest first.
    virtual std::vector<std::string> takeFailures() = 0;
    /// Returns when everything handed so far is written or has failed.
    virtual void finish() = 0;
};

/// Writes inside the call.
class DirectFileWriter final : public FileWriter {
public:
    void replace(const std::filesystem::path& pFile, std::string pBytes) override;
    std::vector<std::string> takeFailures() override { return std::exchange(mFailures, {}); }
    void finish() override {}

private:
    std::vector<std::string> mFailures;
};

/// Writes on a thread of its own, so that a slow disk holds no caller. Finishes everything when destroyed.
class ThreadedFileWriter final : public FileWriter {
public:
    ThreadedFileWriter();
    ThreadedFileWriter(const ThreadedFileWriter&) = delete;
    ThreadedFileWriter& operator=(const ThreadedFileWriter&) = delete;
    ~ThreadedFileWriter() override = default;

    void replace(const std::filesystem::path& pFile, std::string pBytes) override;
    std::vector<std::string> takeFailures() override;
    void finish() override;

private:
    void writeUntilStopped(const std::stop_token& pStop);

    std::mutex mMutex;
    std::condition_variable_any mHanded;
    std::condition_variable mWritten;
    std::map<std::filesystem::path, std::string> mPending;
    bool mIsWriting = false;
    std::vector<std::string> mFailures;
    /// Last, so that it stops, having written what is pending, before the rest goes.
    std::jthread mThread;
};

}  // namespace engine
