#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/Headless.h"
#include "engine/TemporaryFolder.h"

namespace tumbrix {

class InGameMasterScript;

struct DriverOptions {
    std::filesystem::path resources{};
    /// A fresh temporary folder if empty.
    std::filesystem::path dataFolder{};
    engine::PixelSize size{1000, 1400};
    std::string language = "en";
    std::uint64_t seed = 1;
    /// The seed of the order in which objects are called; without one, that of their creation.
    std::optional<std::uint64_t> shuffle{};
    /// Requested as soon as the intro is current, with adverts off.
    std::optional<int> level{};
    bool adverts = true;

    // What is given here must outlive the driver. Without it there is silence, and text takes up no room.
    engine::Audio* audio = nullptr;
    engine::Typesetter* typesetter = nullptr;
    /// Gets every log line.
    std::ostream* log = nullptr;
    /// Gets a line for every frame in which the ball is not off screen.
    std::ostream* trace = nullptr;
};

/// The real game with no window or clock, played by hand. The replay tool and the tests share it.
class Driver {
public:
    static constexpr int PATIENCE_FRAMES = 5 * 60 * engine::FRAMES_PER_SECOND;

    explicit Driver(DriverOptions pOptions);

    /// A finger goes down, or moves, in screen units. It stays down.
    void touch(engine::Vec2 pPoint, engine::Pointer::Id pFinger = 0);
    void release(engine::Pointer::Id pFinger = 0);
    /// Two frames: one with the finger down and one with it lifted.
    void tap(engine::Vec2 pPoint);
    /// One frame with the back key down.
    void back();
    void resize(engine::PixelSize pSize) { mDisplay.resize(pSize); }

    /// No frame runs once the game has quit.
    void wait(int pFrames);
    /// Runs frames until a new log line contains the text. False if the frames run out or the game quits
    /// first.
    [[nodiscard]] bool until(std::string_view pText, int pMostFrames = PATIENCE_FRAMES);

    int framesRun() const { return mFramesRun; }
    bool hasQuit() { return scene().isQuitRequested(); }
    engine::Scene& scene() { return mGame.scene(); }
    const InGameMasterScript& levelPlay() const { return mLevelPlay; }
    std::filesystem::path dataFolder() const { return mSystem.dataFolder(); }

    /// Warnings start with "Warning: " and errors with "Error: ".
    const std::vector<std::string>& log() const { return mLog; }
    int countLogged(std::string_view pText) const;
    void clearLog() { mLog.clear(); }

private:
    void record(engine::log::Level pLevel, std::string_view pLine);
    void runFrame();
    void writeTraceLine() const;

    DriverOptions mOptions;
    std::vector<std::string> mLog;
    engine::log::ScopedSink mLogSink;
    engine::TemporaryFolder mTemporaryFolder;
    engine::HeadlessDisplay mDisplay;
    engine::SilentAudio mSilence;
    engine::BlankTypesetter mBlankTypesetter;
    engine::HeadlessSystem mSystem;
    engine::Resources mResources;
    Game mGame;
    const InGameMasterScript& mLevelPlay;
    int mFramesRun = 0;
};

}  // namespace tumbrix
