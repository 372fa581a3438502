/*
 * Works out the user's language and data folder from environment variables, and opens addresses by
 * starting a separate program.
 */
#include "engine/desktop/DesktopSystem.h"

#include <cstdlib>
#include <system_error>
#include <thread>

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Unset and empty both come back as "", so callers need a single test.
std::string variable(const char* pName) {
    const char* value = std::getenv(pName);
    return value != nullptr ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = variable("HOME"); !home.empty()) return home;
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr) throw Error("cannot find a folder for the saved data: HOME is not set");
    return user->pw_dir;
}

}  // namespace

fs::path DesktopSystem::usualDataFolder(const std::string& pProgram) {
    const fs::path chosen = variable("XDG_DATA_HOME");
    // A relative path is ignored like an empty one. With HOME=/home/me and the program "game", the
    // fallback is /home/me/.local/share/game.
    return (chosen.is_absolute() ? chosen : homeFolder() / ".local/share") / pProgram;
}

std::string DesktopSystem::language() const {
    // The first variable that is not empty decides, even if it yields no code: "pt_BR.UTF-8" gives
    // "pt", but "C" gives "" and ends the search.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
        return code.size() == 2 ? code : "";
    }
    return "";
}

// Returns once the program has started; a detached thread waits for it, so that it does not remain
// a zombie.
void DesktopSystem::launchBrowser(const std::string& pAddress) {
    // SDL_OpenURL does the same, but reports success when there is no such program.
    std::string opener = "xdg-open";
    std::string address = pAddress;
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (const int failure = ::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ))
        throw Error("{}: {}", opener, std::generic_category().message(failure));
    // It may last as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
