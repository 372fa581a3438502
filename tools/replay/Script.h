#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace tumbrix {

class Driver;

/// A replay script: one command a line, with `#` starting a remark.
///
///     until TEXT    run frames until a new log line contains the text
///     touch X Y     finger down, or moved, in screen units; it stays down
///     wait FRAMES
///     release
///     back          run one frame with the back key down
///     shot FILE
class Script {
public:
    struct Command {
        enum class Verb { UNTIL, TOUCH, WAIT, RELEASE, BACK, SHOT };

        Verb verb;
        int line;
        std::string text{};
        engine::Vec2 point{};
        int frames = 0;
    };

    using TakeShot = std::function<void(const std::string& pFile)>;

    /// `pName` is what errors call the script. Throws `engine::Error` for a line that is no command.
    Script(std::string_view pText, std::string pName);

    /// Plays the whole script; `ScriptPlayer` plays it a frame at a time. Throws `engine::Error` if an
    /// `until` waits in vain, or there is a `shot` and nothing to take it.
    void run(Driver& pDriver, const TakeShot& pTakeShot = {}) const;

    const std::string& name() const { return mName; }
    const std::vector<Command>& commands() const { return mCommands; }

private:
    std::string mName;
    std::vector<Command> mCommands;
};

}  // namespace tumbrix
