/*
 * Reads a route's commands until one needs frames, then runs one frame a call until that wait is
 * over or its awaited line is logged.
 */
#include "RoutePlay.h"

#include <algorithm>
#include <span>

#include "engine/Error.h"

namespace tumbrix {

bool RoutePlay::step() {
    using enum Script::Command::Verb;
    // Touches and releases leave both fields as they were, so the next command is read in the same
    // call; a WAIT of 3 spans three calls.
    while (mFramesLeft == 0 && mAwaited.empty()) {
        if (mNext == mRoute.commands().size()) return false;
        const Script::Command& command = mRoute.commands()[mNext++];
        switch (command.verb) {
            case TOUCH: mGame.touch(command.point); break;
            case RELEASE: mGame.release(); break;
            case WAIT: mFramesLeft = command.frames; break;
            case UNTIL:
                mAwaited = command.text;
                // Lines logged before this point cannot end the wait.
                mLinesBefore = mGame.log().size();
                mFramesLeft = Driver::PATIENCE_FRAMES;
                break;
            case BACK: mGame.back(); return true;
            case SHOT: throw engine::Error("line {}: a benchmark takes no shots", command.line);
        }
    }
    mGame.wait(1);
    --mFramesLeft;
    if (mAwaited.empty()) return true;
    // Checked before the frames left, so a line logged in the last patient frame still counts.
    if (sawAwaited()) {
        mAwaited.clear();
        mFramesLeft = 0;
    } else if (mFramesLeft == 0) {
        throw engine::Error("\"{}\" was never logged", mAwaited);
    }
    return true;
}

bool RoutePlay::sawAwaited() const {
    const auto lines = std::span(mGame.log()).subspan(mLinesBefore);
    return std::ranges::any_of(
        lines, [&](const std::string& line) { return line.find(mAwaited) != std::string::npos; });
}

}  // namespace tumbrix
