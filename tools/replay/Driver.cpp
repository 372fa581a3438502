/*
 * Runs the game headless, one frame for each call to runFrame, and lets a caller press, wait and
 * watch the log. Log lines arrive through record, which keeps them for until and countLogged and
 * copies them to the log stream if there is one. Waiting in any form ends in runFrame, which also
 * writes the trace and requests the starting level.
 */
#include "replay/Driver.h"

#include "levelplay/InGameMasterScript.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

auto containing(std::string_view pText) {
    return [pText](const std::string& line) { return line.find(pText) != std::string::npos; };
}

}  // namespace

// The members are built in the order of the header: the sink after the log it fills, the game
// after the display, audio and system it is given. Asking for a level turns adverts off whatever
// the adverts option says.
Driver::Driver(DriverOptions pOptions)
    : mOptions(std::move(pOptions)),
      mLogSink([this](engine::log::Level level, std::string_view line) { record(level, line); }),
      mDisplay(mOptions.size),
      mSystem(mOptions.dataFolder.empty() ? mTemporaryFolder.path() : mOptions.dataFolder, mOptions.language),
      mResources(mOptions.resources),
      mGame({mDisplay, mOptions.audio != nullptr ? *mOptions.audio : mSilence, mSystem,
             mOptions.typesetter != nullptr ? *mOptions.typesetter : mBlankTypesetter},
            mResources, {.seed = mOptions.seed, .adverts = mOptions.adverts && !mOptions.level}),
      mLevelPlay(*scene().findAll<InGameMasterScript>().front()) {
    if (mOptions.shuffle) scene().shuffleCallOrder(*mOptions.shuffle);
}

void Driver::touch(engine::Vec2 pPoint, engine::Pointer::Id pFinger) {
    scene().input().press(pFinger, screen().toPixel(pPoint));
}

void Driver::release(engine::Pointer::Id pFinger) { scene().input().release(pFinger); }

void Driver::tap(engine::Vec2 pPoint) {
    touch(pPoint);
    release();
    wait(2);
}

void Driver::back() {
    scene().input().setBackKey(true);
    wait(1);
    scene().input().setBackKey(false);
}

void Driver::wait(int pFrames) {
    for (int frame = 0; frame < pFrames && !hasQuit(); ++frame) runFrame();
}

bool Driver::until(std::string_view pText, int pMostFrames) {
    for (int frame = 0; frame < pMostFrames && !hasQuit(); ++frame) {
        // Only lines from the frames run here count, so a text logged just before the call is not
        // found. The span is made after the frame, since new lines may move the vector's storage.
        const std::size_t firstNew = mLog.size();
        runFrame();
        if (std::ranges::any_of(std::span(mLog).subspan(firstNew), containing(pText))) return true;
    }
    return false;
}

int Driver::countLogged(std::string_view pText) const {
    return static_cast<int>(std::ranges::count_if(mLog, containing(pText)));
}

void Driver::record(engine::log::Level pLevel, std::string_view pLine) {
    mLog.push_back(engine::log::decorated(pLevel, pLine));
    if (mOptions.log != nullptr) *mOptions.log << mLog.back() << '\n';
}

void Driver::runFrame() {
    // While an advert holds the scene, the game has no frame to trace.
    const bool isGameFrame = !scene().isHeld();
    scene().runFrame();
    // Held frames count as well, so the frame numbers in a trace can jump.
    ++mFramesRun;
    if (isGameFrame && mOptions.trace != nullptr && !mLevelPlay.GetGameBall().isMode_OFFSCREEN())
        writeTraceLine();
    if (mOptions.level && hub().IsGameControllerOnIntro())
        hub().PrepareForNewGame(*std::exchange(mOptions.level, std::nullopt), true);
}

void Driver::writeTraceLine() const {
    const GameBallScript& ball = mLevelPlay.GetGameBall();
    *mOptions.trace << fmt::format(
        "{} {} {} {:.9g} {:.9g} {:.9g} {:.9g} {:.9g} {:.9g}\n", mFramesRun, int{ball.getCurrentMode()},
        ball.getBallType(), ball.getXpInMap(), ball.getYpInMap(), ball.getSpeedX(), ball.getSpeedY(),
        mLevelPlay.controls().GetSliderPosAsDegreesPerSec(), mLevelPlay.waterLine());
}

}  // namespace tumbrix
