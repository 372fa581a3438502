/*
 * Runs the built game and replay programs as separate processes and judges them by exit code,
 * output and the files they leave. Each test has its own temporary folder for scripts, saves and
 * traces, so nothing carries over between tests. Failing runs go through one shared check of the
 * error text; tests that get as far as a window bring up a virtual desktop first.
 */
#include <gmock/gmock.h>

#include "engine/Files.h"
#include "support/Playground.h"
#include "support/VirtualDesktop.h"

namespace tumbrix {
namespace {

namespace fs = std::filesystem;
using support::Process;
using testing::HasSubstr;

class CommandLineTest : public testing::Test {
protected:
    std::string file(const std::string& pName) const { return mFolder.path() / pName; }

    // Each call writes the same file, so a second script replaces the first.
    std::string script(std::string_view pText) const {
        engine::replaceFile(file("script"), pText);
        return file("script");
    }

    /// It fails by itself, not by a signal, and its last line is its only error.
    static std::string expectFailure(const Process::Command& pCommand, const std::string& pCulprit) {
        SCOPED_TRACE(testing::PrintToString(pCommand));
        Process program(pCommand);
        // Being killed by a signal would not give one of these two codes.
        EXPECT_THAT(program.finish(), testing::AnyOf(1, 2));
        const std::string& output = program.output();
        // Without an "Error: " the search gives npos, from which substr would throw. The minimum
        // turns that into an empty text, and the check below fails with the output shown.
        const std::string error = output.substr(std::min(output.find("Error: "), output.size()));
        EXPECT_THAT(error, HasSubstr(pCulprit)) << output;
        // One line break from the error onwards means that it is a single line with nothing after
        // it.
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << output;
        return output;
    }

    engine::TemporaryFolder mFolder;
};

// An empty environment has no DISPLAY, so both options must be answered before a window is
// attempted.
TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(support::outputOf({"env", "-i", GAME_PROGRAM, "--help"}), HasSubstr("--fullscreen"));
    EXPECT_THAT(support::outputOf({"env", "-i", GAME_PROGRAM, "--version"}), testing::StartsWith("Tumbrix "));
}

TEST_F(CommandLineTest, WhatCannotStartSaysWhyAndNothingElse) {
    // A valid script, so that the option under test is the only thing wrong in its case.
    const std::string good = script("wait 1");
    const std::pair<Process::Command, std::string> cases[] = {
        {{GAME_PROGRAM, "--colour"}, "--colour"},
        {{GAME_PROGRAM, "--size"}, "--size"},
        {{GAME_PROGRAM, "--size", "500"}, "--size"},
        {{GAME_PROGRAM, "--size", "0x700"}, "--size"},
        {{GAME_PROGRAM, "--size", "500x700x2"}, "--size"},
        {{GAME_PROGRAM, "--size", "500x99999999999"}, "--size"},
        {{GAME_PROGRAM, "--resources", file("nowhere")}, "nowhere"},
        {{"env", "-i", GAME_PROGRAM}, "display"},
        {{REPLAY_PROGRAM}, "SCRIPT"},
        {{REPLAY_PROGRAM, file("nowhere")}, "nowhere"},
        {{REPLAY_PROGRAM, good, "--level", "16"}, "--level"},
        {{REPLAY_PROGRAM, good, "--seed", "1.5"}, "--seed"},
        {{REPLAY_PROGRAM, good, "--shuffle", "often"}, "--shuffle"},
        {{REPLAY_PROGRAM, good, "--trace", file("nowhere/trace")}, "nowhere/trace"},
    };
    // The output has to begin with the error, so nothing may be printed ahead of it.
    for (const auto& [command, culprit] : cases)
        EXPECT_THAT(expectFailure(command, culprit), testing::StartsWith("Error: "));
}

TEST_F(CommandLineTest, AMissingOrMalformedResourceIsNamed) {
    const support::VirtualDesktop desktop({640, 480});
    for (const char* resource : {"Templates/shell.json", "Strings/lang.xml", "Pictures/intro.json",
                                 "Pictures/clouds.png", "Pictures/icon.png", "Audio/Spring.wav"}) {
        // A fresh copy for each resource, or the damage from the previous round would be reported
        // instead.
        const Playground world;
        const Process::Command game{GAME_PROGRAM, "--resources", world.resources(), "--data-dir",
                                    file("data")};
        const std::string whole = engine::readFile(world.resources() / resource);
        // The first half of the file remains: it can be opened, but its content breaks off.
        world.write(resource, whole.substr(0, whole.size() / 2));
        expectFailure(game, resource);
        fs::remove(world.resources() / resource);
        // A missing template file is only required to be reported with the word "template", the
        // others by their path.
        expectFailure(game, std::string_view(resource).starts_with("Templates") ? "template" : resource);
    }
}

TEST_F(CommandLineTest, AReplayLogsTracesSavesAndTakesShots) {
    const std::string output = support::outputOf(
        {REPLAY_PROGRAM, "--level", "3", "--size", "250x300", "--data-dir", file("data"), "--trace",
         file("trace"),
         script("until Requesting Touch Screen Message\ntouch 2.5 -5\nwait 5\nshot " + file("shot.png"))});
    EXPECT_THAT(output, HasSubstr("GameBall Set to LIVE GAME MODE"));
    // Each line of the trace holds nine numbers: one, then eight more, each after a space.
    EXPECT_THAT(engine::readFile(file("trace")), testing::MatchesRegex("([-0-9.e]+( [-0-9.e]+){8}\n)+"));
    EXPECT_TRUE(fs::exists(file("data/savedata.dat")));
    EXPECT_EQ(engine::Image::loadPng(file("shot.png")).size, (engine::PixelSize{250, 300}));
}

TEST_F(CommandLineTest, AReplayThatGoesWrongFails) {
    expectFailure({REPLAY_PROGRAM, script("wait 1\nuntil pigs fly")}, "script:2");
    expectFailure({REPLAY_PROGRAM, script("shot " + file("nowhere/shot.png"))}, "nowhere/shot.png");
    // On Linux /dev/full can be opened but refuses what is written, so this failure comes from
    // writing the trace, not from opening it.
    expectFailure({REPLAY_PROGRAM, "--level", "1", "--trace", "/dev/full", script("wait 300")}, "/dev/full");
}

TEST_F(CommandLineTest, TheInstalledGameRunsFromAnywhere) {
    support::outputOf({CMAKE_PROGRAM, "--install", BUILD_DIR, "--prefix", file("installed")});
    // Moved after installing and started through a link, so a path fixed at install time, or one
    // taken from the link's own folder, would not lead to the resources.
    fs::rename(file("installed"), file("moved"));
    fs::create_symlink(file("moved/bin/tumbrix"), file("link"));
    EXPECT_TRUE(fs::exists(file("moved/share/applications/tumbrix.desktop")));
    EXPECT_TRUE(fs::exists(file("moved/share/icons/hicolor/256x256/apps/tumbrix.png")));
    EXPECT_FALSE(fs::exists(file("moved/bin/tumbrix-replay")));

    const support::VirtualDesktop desktop({640, 480});
    Process game({"env", "--chdir=/", "XDG_DATA_HOME=" + file("data"), "ALSOFT_DRIVERS=none", file("link")});
    game.awaitLine("First picture shown");
    EXPECT_TRUE(fs::exists(file("data/tumbrix/savedata.dat")));
    // With no sound driver allowed, one warning is expected, and one mention of the missing
    // device.
    EXPECT_EQ(game.timesSaid("Warning: "), 1) << game.output();
    EXPECT_EQ(game.timesSaid("No sound device"), 1);
}

}  // namespace
}  // namespace tumbrix
