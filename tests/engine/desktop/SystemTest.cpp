/*
 * Checks how the desktop system answers to the environment variables of the process: the language,
 * the data folder and the program that opens web addresses. Tests change variables through the
 * fixture's set, which remembers the originals for the destructor to put back. mSystem is built
 * before a test body changes anything, so the language and the search for the browser must be
 * looked up at the time of the call.
 */
#include <cstdlib>
#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TemporaryFolder.h"
#include "engine/desktop/DesktopSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SystemTest : public testing::Test {
protected:
    ~SystemTest() override {
        // An empty optional marks a variable that did not exist, which is removed again instead of
        // being left as an empty string.
        for (const auto& [name, value] : mOriginals)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

    void set(const char* pName, const char* pValue) {
        const char* original = std::getenv(pName);
        // The first value is the one kept: setting LANG twice in a test does not replace the
        // remembered original. It is copied into a string because setenv may invalidate the
        // pointer from getenv.
        mOriginals.try_emplace(pName,
                               original != nullptr ? std::optional<std::string>(original) : std::nullopt);
        ::setenv(pName, pValue, 1);
    }

    DesktopSystem mSystem{{}};
    std::map<std::string, std::optional<std::string>> mOriginals;
};

TEST_F(SystemTest, TheLanguageComesFromTheFirstVariableThatIsSet) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) set(name, "");
    // The steps add up, as no variable is cleared between them. LC_ALL therefore wins with
    // "fry_NL" and gives no language, although LC_MESSAGES still says German; then LANGUAGE wins
    // with the first entry of its list.
    const std::array<const char*, 3> steps[] = {{"LANG", "C.UTF-8", ""},
                                                {"LANG", "pt_BR.UTF-8", "pt"},
                                                {"LC_MESSAGES", "de_DE@euro", "de"},
                                                {"LC_ALL", "fry_NL", ""},
                                                {"LANGUAGE", "ja:en", "ja"}};
    for (const auto& [name, value, expected] : steps) {
        set(name, value);
        EXPECT_EQ(mSystem.language(), expected) << value;
    }
}

TEST_F(SystemTest, TheDataFolderFollowsTheDesktopsConvention) {
    set("HOME", "/home/ann");
    set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DesktopSystem::usualDataFolder("game"), "/data/game");
    set("XDG_DATA_HOME", "relative");
    // A relative XDG_DATA_HOME is ignored, so the path falls back to the one below HOME.
    EXPECT_EQ(DesktopSystem::usualDataFolder("game"), "/home/ann/.local/share/game");
}

TEST_F(SystemTest, AnAddressReachesTheBrowserUntouchedOrAnErrorIsLogged) {
    // A shell would act on the &, $(), ; and quotes, so the address arrives whole only if none
    // interprets it on the way.
    const std::string address = "https://example.org/?a=1&b=$(false); 'c'";
    const TemporaryFolder folder;
    set("PATH", folder.path().c_str());
    std::string logged;
    const log::ScopedSink sink([&](log::Level, std::string_view line) { logged += line; });
    mSystem.openWebAddress(address);
    EXPECT_THAT(logged, testing::HasSubstr("xdg-open"));

    const fs::path pipe = folder.path() / "pipe";
    // Opening a pipe to read waits for a writer, so readFile below waits for the script without
    // any polling.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    replaceFile(folder.path() / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" >" + pipe.string());
    fs::permissions(folder.path() / "xdg-open", fs::perms::owner_all);
    logged.clear();
    mSystem.openWebAddress(address);
    // This has to stop the test: if the script had not started, nobody would write to the pipe and
    // reading it would wait for ever.
    ASSERT_EQ(logged, "");
    EXPECT_EQ(readFile(pipe), address);
}

}  // namespace
}  // namespace engine
