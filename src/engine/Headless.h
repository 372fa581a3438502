/*
 * Stands in for the real platform where there is nothing to show, play or open. The display
 * reports a size that the owner sets, while audio and text accept calls and do nothing. The system
 * hands out the folder and language it was given and writes files inside the call.
 */
#pragma once

#include <utility>

#include "engine/Log.h"
#include "engine/Platform.h"

// A platform with no window, sound card, fonts or browser.

namespace engine {

class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(PixelSize pSize) : mSize(pSize) {}

    // The only way the size changes after construction, since `requestWindowSize` is ignored.
    void resize(PixelSize pSize) { mSize = pSize; }

    PixelSize size() const override { return mSize; }
    // Equal to `size()`, so the two never differ in scale here.
    PixelSize resolution() const override { return mSize; }
    // The full height, so no strip is kept free at the top.
    int safeAreaTop() const override { return mSize.height; }
    bool isFullScreen() const override { return false; }
    void leaveFullScreen() override {}
    void requestWindowSize(PixelSize /*pSize*/) override {}
    void neverSleep() override {}

private:
    PixelSize mSize;
};

class SilentAudio final : public Audio {
public:
    // Each call gives the caller a new source of its own, and the clip is not looked at.
    std::unique_ptr<AudioSource> createSource(const Clip& /*pClip*/) override {
        return std::make_unique<Source>();
    }
    void pauseAll() override {}
    void resumeAll() override {}

private:
    struct Source final : AudioSource {
        void play() override {}
        void stop() override {}
        void setPitch(float /*pPitch*/) override {}
        // False even straight after `play()`, so code that waits for a sound to end goes on at
        // once.
        bool isPlaying() const override { return false; }
    };
};

class BlankTypesetter final : public Typesetter {
public:
    // The result is a default `SetText`, whatever the text and format.
    SetText set(const std::string& /*pText*/, const TextFormat& /*pFormat*/) override { return {}; }
};

class HeadlessSystem final : public System {
public:
    HeadlessSystem(std::filesystem::path pDataFolder, std::string pLanguage)
        : mDataFolder(std::move(pDataFolder)), mLanguage(std::move(pLanguage)) {}

    std::string language() const override { return mLanguage; }
    std::filesystem::path dataFolder() const override { return mDataFolder; }
    /// Writes at once, so that a test finds the file as soon as it was handed.
    FileWriter& fileWriter() override { return mWriter; }

private:
    // Logs the address at the information level in place of opening it.
    void launchBrowser(const std::string& pAddress) override { log::info("Opening {}", pAddress); }

    std::filesystem::path mDataFolder;
    std::string mLanguage;
    // Keeps its failures until someone calls `takeFailures()` on it. `fileWriter()` lends it by
    // reference, so the system must outlive those who use it.
    DirectFileWriter mWriter;
};

}  // namespace engine
