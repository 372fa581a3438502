#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// A running program, with its standard output and error as one stream. It does not outlive this object.
class Process {
public:
    using Command = std::vector<std::string>;

    /// Only there so that a hang ends; it is far more than a loaded machine needs.
    static constexpr std::chrono::seconds PATIENCE{120};

    explicit Process(Command pCommand);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Reads on to the next line that contains the text. Throws, with all the output, if none comes.
    std::string awaitLine(std::string_view pText);
    /// Takes in what it says within this time.
    void listenFor(std::chrono::milliseconds pTime);
    /// In all the output so far.
    int timesSaid(std::string_view pText) const;

    /// Waits for the end. Answers the exit status, or 128 and the number of the signal that ended it.
    int finish();

    const std::string& output() const { return mOutput; }
    /// Known after `finish`.
    long peakKilobytes() const { return mPeakKilobytes; }

private:
    using Clock = std::chrono::steady_clock;

    bool readMore(Clock::time_point pDeadline);

    std::string mName;
    pid_t mId = 0;
    int mPipe = -1;
    std::string mOutput;
    std::size_t mNextLine = 0;
    long mPeakKilobytes = 0;
};

/// Runs a program to its end and answers its output. Throws if it fails.
std::string outputOf(Process::Command pCommand);

}  // namespace support
