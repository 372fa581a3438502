/*
 * Runs a child program with its output on a pipe and gathers what it says. Everything that waits
 * goes through `readMore`, which appends one block at a time until a deadline passes or the pipe
 * closes. The end of the output is thus the sign that the program is done, and `finish` then
 * collects its status.
 */
#include "support/Process.h"

#include <array>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Error.h"

namespace support {

using engine::Error;

Process::Process(Command pCommand) : mName(pCommand.at(0)) {
    // These pointers reach into the strings of `pCommand`, which has to live until `execvp`. That
    // call needs the null at the end.
    std::vector<char*> arguments;
    for (std::string& argument : pCommand) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // Close-on-exec keeps both ends out of the new program. The copies made by `dup2` lack the
    // flag, so its output and error streams stay open.
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0 || (mId = ::fork()) < 0) throw Error("cannot start {}", mName);
    if (mId == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // For when this program crashes.
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    // The parent has given up its write end by now; otherwise the pipe would never report its end.
    mPipe = ends[0];
}

Process::~Process() {
    if (mId != 0) {
        // First the chance to tidy up.
        ::kill(mId, SIGTERM);
        // Returns early once the pipe closes, and meanwhile drains it, so that a full pipe cannot
        // block the program's tidying up.
        listenFor(std::chrono::seconds(5));
        ::kill(mId, SIGKILL);
        ::waitpid(mId, nullptr, 0);
    }
    ::close(mPipe);
}

std::string Process::awaitLine(std::string_view pText) {
    const Clock::time_point deadline = Clock::now() + PATIENCE;
    do {
        for (std::size_t end = 0; (end = mOutput.find('\n', mNextLine)) != std::string::npos;) {
            std::string line = mOutput.substr(mNextLine, end - mNextLine);
            // Moves past each line looked at, so a later call goes on after the match instead of
            // finding it again.
            mNextLine = end + 1;
            if (line.find(pText) != std::string::npos) return line;
        }
    } while (readMore(deadline));
    throw Error("{} never said \"{}\", only:\n{}", mName, pText, mOutput);
}

void Process::listenFor(std::chrono::milliseconds pTime) {
    const Clock::time_point deadline = Clock::now() + pTime;
    while (readMore(deadline)) continue;
}

int Process::timesSaid(std::string_view pText) const {
    int times = 0;
    // Stepping by one counts overlaps too: "aa" is said twice in "aaa".
    for (std::size_t at = mOutput.find(pText); at != std::string::npos; at = mOutput.find(pText, at + 1))
        ++times;
    return times;
}

int Process::finish() {
    const Clock::time_point deadline = Clock::now() + PATIENCE;
    while (readMore(deadline)) continue;
    // `readMore` answers false both for a closed pipe and for a passed deadline; the clock tells
    // them apart.
    if (Clock::now() >= deadline) throw Error("{} does not end. It said:\n{}", mName, mOutput);

    // Collecting the status also zeroes `mId`, so the destructor will not signal a process number
    // that is no longer ours.
    int status = 0;
    rusage usage{};
    ::wait4(std::exchange(mId, 0), &status, 0, &usage);
    mPeakKilobytes = usage.ru_maxrss;
    // A program ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::readMore(Clock::time_point pDeadline) {
    // Rounded up, so that a last fraction of a millisecond still counts as time left.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(pDeadline - Clock::now());
    pollfd watched{mPipe, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0) return false;
    std::array<char, 4096> block{};
    const ssize_t count = ::read(mPipe, block.data(), block.size());
    if (count > 0) mOutput.append(block.data(), count);
    return count > 0;
}

std::string outputOf(Process::Command pCommand) {
    const std::string name = pCommand.at(0);
    Process process(std::move(pCommand));
    if (const int status = process.finish())
        throw Error("{} ended with {}:\n{}", name, status, process.output());
    return process.output();
}

}  // namespace support
