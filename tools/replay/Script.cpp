/*
 * Parses a replay script into commands and plays them on a Driver. The constructor reads the whole
 * text and throws at the first bad line, so nothing is played from a script with a fault.
 */
#include "replay/Script.h"

#include <optional>
#include <sstream>

#include "engine/Error.h"
#include "replay/ScriptPlayer.h"

namespace tumbrix {
namespace {

using Command = Script::Command;
using enum Command::Verb;

std::string_view withoutRemark(std::string_view pLine) {
    pLine = pLine.substr(0, pLine.find('#'));
    // For a blank line find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves an
    // empty text to skip.
    return pLine.substr(0, pLine.find_last_not_of(" \t\r") + 1);
}

std::optional<Command> parse(std::string_view pText, int pLine) {
    std::istringstream words{std::string(pText)};
    std::string verb;
    words >> verb;

    // Starts as RELEASE, so that verb needs no branch of its own.
    Command command{RELEASE, pLine};
    if (verb == "until" || verb == "shot") {
        command.verb = verb == "until" ? UNTIL : SHOT;
        std::getline(words >> std::ws, command.text);
    } else if (verb == "touch") {
        command.verb = TOUCH;
        words >> command.point.x >> command.point.y;
    } else if (verb == "wait") {
        command.verb = WAIT;
        words >> command.frames;
    } else if (verb == "back") {
        command.verb = BACK;
    } else if (verb != "release") {
        return std::nullopt;
    }
    // The words must be used up exactly: "wait" fails for want of a number, and "wait 5 6" leaves
    // some unread. Trailing blanks would count as unread too, which is why withoutRemark trims
    // them.
    if (words.fail() || !words.eof() || command.frames < 0) return std::nullopt;
    return command;
}

}  // namespace

Script::Script(std::string_view pText, std::string pName) : mName(std::move(pName)) {
    std::istringstream lines{std::string(pText)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string_view text = withoutRemark(line);
        if (text.empty()) continue;
        const std::optional<Command> command = parse(text, number);
        if (!command) throw engine::Error("{}:{}: not a command: {}", mName, number, text);
        mCommands.push_back(*command);
    }
}

void Script::run(Driver& pDriver, const TakeShot& pTakeShot) const {
    ScriptPlayer player(*this, pDriver, pTakeShot);
    while (player.step()) {
    }
}

}  // namespace tumbrix
