#pragma once

#include <cstddef>

#include "replay/Script.h"

namespace tumbrix {

/// A script played one frame a step, so that a caller can time or draw each frame on its own. Played to its
/// end, it does exactly what `Script::run` does, which is a loop over it.
class ScriptPlayer {
public:
    /// The script and the driver must outlive this.
    ScriptPlayer(const Script& pScript, Driver& pDriver, Script::TakeShot pTakeShot = {});

    /// Carries out the commands that take no frame, up to and including the script's next frame. False, with
    /// no frame run, once the script is over. Once the game has quit, a step runs no frame. Throws
    /// `engine::Error` if an `until` waits in vain, or there is a `shot` and nothing to take it.
    bool step();

private:
    /// Carries out a command, or begins one that takes frames. True if it has run its one frame.
    bool begin(const Script::Command& pCommand);

    const Script& mScript;
    Driver& mDriver;
    Script::TakeShot mTakeShot;
    std::size_t mNext = 0;
    /// Frames left of the `wait` or `until` under way.
    int mFramesLeft = 0;
    /// The `until` under way, if any.
    const Script::Command* mAwaited = nullptr;
};

}  // namespace tumbrix
