#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/FileWriter.h"
#include "engine/Picture.h"
#include "engine/Typesetter.h"

// What the engine needs of the machine. engine/desktop supplies the real things, Headless.h stand-ins.

namespace engine {

class Display {
public:
    virtual ~Display() = default;

    /// Of the area drawn to, in real pixels. Never zero.
    virtual PixelSize size() const = 0;
    /// Of the whole screen.
    virtual PixelSize resolution() const = 0;
    /// The top of the safe area in pixels: the tallest window that fits with its decorations.
    virtual int safeAreaTop() const = 0;
    virtual bool isFullScreen() const = 0;

    virtual void leaveFullScreen() = 0;
    /// Only a wish: a size that the user has asked for holds.
    virtual void requestWindowSize(PixelSize pSize) = 0;
    virtual void neverSleep() = 0;
};

struct Clip {
    std::filesystem::path file;
    float volume = 1;
    bool loops = false;
};

/// One voice with one clip.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// From the beginning, also while it is playing.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setPitch(float pPitch) = 0;
    virtual bool isPlaying() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Throws `Error` if the clip cannot be loaded.
    virtual std::unique_ptr<AudioSource> createSource(const Clip& pClip) = 0;

    /// Every source that is playing holds where it is, and counts as not playing, until `resumeAll`.
    virtual void pauseAll() = 0;
    /// The sources that `pauseAll` held go on from where they were.
    virtual void resumeAll() = 0;
};

class System {
public:
    virtual ~System() = default;

    /// The user's language as a two-letter code, such as "fr"; empty if unknown.
    virtual std::string language() const = 0;
    /// Where the program may keep files. It need not exist yet.
    virtual std::filesystem::path dataFolder() const = 0;
    /// For the files in it.
    virtual FileWriter& fileWriter() = 0;

    /// Shows an http or https address in the browser, and nothing else. A failure is logged.
    void openWebAddress(const std::string& pAddress);

private:
    /// Throws `Error`.
    virtual void launchBrowser(const std::string& pAddress) = 0;
};

/// The services must outlive the scene that uses them.
struct Platform {
    Display& display;
    Audio& audio;
    System& system;
    Typesetter& typesetter;
};

}  // namespace engine
