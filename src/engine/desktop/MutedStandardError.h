#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Drivers complain at length about every device that they try and do not find. While this lives, standard
/// error goes nowhere, and our own one line can follow.
class MutedStandardError {
public:
    MutedStandardError() : mOriginal(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (mOriginal >= 0) moveToStandardError(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    }
    ~MutedStandardError() { moveToStandardError(mOriginal); }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    static void moveToStandardError(int pDescriptor) {
        if (pDescriptor < 0) return;
        ::dup2(pDescriptor, STDERR_FILENO);
        ::close(pDescriptor);
    }

    int mOriginal;
};

}  // namespace engine
