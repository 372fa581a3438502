#pragma once

#include "replay/Driver.h"
#include "replay/Script.h"

namespace tumbrix {

/// A level's route played one frame at a time, so that a benchmark can time or draw each frame on its own.
class RoutePlay {
public:
    /// Both must outlive this.
    RoutePlay(Driver& pGame, const Script& pRoute) : mGame(pGame), mRoute(pRoute) {}

    /// Runs the route's next frame. False, with no frame run, once the route is over. Throws `engine::Error`
    /// if an `until` waits in vain.
    bool step();

private:
    /// Whether a new log line holds what an `until` waits for.
    bool sawAwaited() const;

    Driver& mGame;
    const Script& mRoute;
    std::size_t mNext = 0;
    int mFramesLeft = 0;
    /// What an `until` waits for, and the log lines that were there before it began.
    std::string mAwaited;
    std::size_t mLinesBefore = 0;
};

}  // namespace tumbrix
