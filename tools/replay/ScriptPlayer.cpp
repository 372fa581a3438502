/*
 * Plays a script against the driver as a small state machine. A step runs through the commands
 * until one runs a frame itself or leaves a countdown, then spends one frame of that countdown.
 * Between steps the state is the next command's index, the frames left and, for an `until`, a
 * pointer into the script's own command list.
 */
#include "replay/ScriptPlayer.h"

#include <utility>

#include "engine/Error.h"
#include "replay/Driver.h"

namespace tumbrix {

ScriptPlayer::ScriptPlayer(const Script& pScript, Driver& pDriver, Script::TakeShot pTakeShot)
    : mScript(pScript), mDriver(pDriver), mTakeShot(std::move(pTakeShot)) {}

bool ScriptPlayer::step() {
    const std::vector<Script::Command>& commands = mScript.commands();
    // A `wait 0` leaves the countdown at zero, so the loop goes straight on to the next command.
    while (mFramesLeft == 0) {
        if (mNext == commands.size()) return false;
        if (begin(commands[mNext++])) return true;
    }

    --mFramesLeft;
    if (mAwaited == nullptr) {
        mDriver.wait(1);
        return true;
    }
    // Frame by frame, this sees what one long wait would: the driver looks only at the lines each frame logs.
    if (mDriver.until(mAwaited->text, 1)) {
        // Dropping the unused patience lets the next step fetch a new command; the rest would
        // otherwise be played as a plain wait.
        mFramesLeft = 0;
        mAwaited = nullptr;
    } else if (mFramesLeft == 0 || mDriver.hasQuit()) {
        throw engine::Error("{}:{}: \"{}\" was never logged", mScript.name(), mAwaited->line, mAwaited->text);
    }
    return true;
}

bool ScriptPlayer::begin(const Script::Command& pCommand) {
    using enum Script::Command::Verb;
    switch (pCommand.verb) {
        case TOUCH: mDriver.touch(pCommand.point); break;
        case RELEASE: mDriver.release(); break;
        case BACK: mDriver.back(); return true;
        case WAIT: mFramesLeft = pCommand.frames; break;
        case UNTIL:
            mAwaited = &pCommand;
            mFramesLeft = Driver::PATIENCE_FRAMES;
            break;
        case SHOT:
            if (!mTakeShot)
                throw engine::Error("{}:{}: this build cannot take a shot", mScript.name(), pCommand.line);
            mTakeShot(pCommand.text);
            break;
    }
    return false;
}

}  // namespace tumbrix
