/*
 * Plays clips through OpenAL, with one source and one buffer for each. `Device` opens the speakers
 * or a loopback device, `createSource` loads a wave file into a `Voice`, and each voice lists its
 * source in `mSources`, which is how `pauseAll` and `resumeAll` reach them. Without a device, the
 * sources come from `SilentAudio` instead.
 */
#include "engine/desktop/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>

#include "engine/Error.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/desktop/MutedStandardError.h"

namespace engine {
namespace {

// The sounds have no place, so they are not to be filtered for headphones.
constexpr ALCint SPEAKER_SETTINGS[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// Names and values in pairs, ended by 0. Mono floats let `listen` take one float for each sample
// frame.
constexpr ALCint LOOPBACK_SETTINGS[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_MONO_SOFT,  //
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,  //
                                        ALC_FREQUENCY,
                                        OpenAlAudio::LOOPBACK_RATE,
                                        0};

// A decoded file, ready for alBufferData; the samples go back to SDL when it is destroyed.
struct Wave {
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> samples;
    ALsizei bytes;
    ALenum format;
    ALsizei rate;
};

Wave loadWave(const std::filesystem::path& pFile) {
    // Makes SDL report a file whose data is cut short, instead of accepting what there is.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec found{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(pFile.c_str(), &found, &samples, &bytes) == nullptr)
        throw Error("cannot read {}: {}", pFile.string(), SDL_GetError());
    // Takes ownership before the format is checked, so that the samples are freed if the check
    // throws.
    Wave wave{{samples, SDL_FreeWAV},
              static_cast<ALsizei>(bytes),
              found.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
              found.freq};
    if (found.format != AUDIO_S16SYS || found.channels > 2)
        throw Error("cannot read {}: not 16-bit mono or stereo", pFile.string());
    return wave;
}

ALint stateOf(ALuint pSource) {
    // Stays at stopped if the query fails, since OpenAL then leaves the value alone.
    ALint state = AL_STOPPED;
    alGetSourcei(pSource, AL_SOURCE_STATE, &state);
    return state;
}

// One clip with a source and buffer of its own. The list it was given must outlive it, because the
// destructor takes the source out again.
class Voice final : public AudioSource {
public:
    /// Keeps its source in `pSources` while it lives.
    Voice(const Wave& pWave, const Clip& pClip, std::vector<ALuint>& pSources) : mSources(pSources) {
        alGenBuffers(1, &mBuffer);
        alBufferData(mBuffer, pWave.format, pWave.samples.get(), pWave.bytes, pWave.rate);
        alGenSources(1, &mSource);
        alSourcei(mSource, AL_BUFFER, static_cast<ALint>(mBuffer));
        alSourcef(mSource, AL_GAIN, pClip.volume);
        alSourcei(mSource, AL_LOOPING, pClip.loops ? AL_TRUE : AL_FALSE);
        mSources.push_back(mSource);
    }
    ~Voice() override {
        // Off the list first, so that pausing or resuming cannot meet a deleted source.
        std::erase(mSources, mSource);
        // The source goes before the buffer, as OpenAL refuses to delete a buffer that a source
        // still uses.
        alDeleteSources(1, &mSource);
        alDeleteBuffers(1, &mBuffer);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void play() override {
        // Playing a paused source would go on from where it was.
        alSourceRewind(mSource);
        alSourcePlay(mSource);
    }
    void stop() override { alSourceStop(mSource); }
    void setPitch(float pPitch) override { alSourcef(mSource, AL_PITCH, pPitch); }
    // A paused source answers false here, just like a stopped one.
    bool isPlaying() const override { return stateOf(mSource) == AL_PLAYING; }

private:
    std::vector<ALuint>& mSources;
    ALuint mBuffer = 0;
    ALuint mSource = 0;
};

}  // namespace

// Owns the OpenAL device and its context. It counts as open only if both were made, and failure is
// left for the owner to notice through `isOpen`.
class OpenAlAudio::Device {
public:
    explicit Device(Output pOutput) {
        const MutedStandardError muted;
        const bool isLoopback = pOutput == Output::LOOPBACK;
        mHandle = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (mHandle != nullptr)
            mContext = alcCreateContext(mHandle, isLoopback ? LOOPBACK_SETTINGS : SPEAKER_SETTINGS);
        if (isOpen()) alcMakeContextCurrent(mContext);
    }
    ~Device() {
        if (isOpen()) {
            // The context must stop being current before it is destroyed, and must be gone before
            // its device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(mContext);
        }
        // Tested separately, because a device can open and still fail to give a context.
        if (mHandle != nullptr) alcCloseDevice(mHandle);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool isOpen() const { return mContext != nullptr; }
    ALCdevice* handle() const { return mHandle; }

private:
    ALCdevice* mHandle = nullptr;
    ALCcontext* mContext = nullptr;
};

OpenAlAudio::OpenAlAudio(Output pOutput) : mDevice(std::make_unique<Device>(pOutput)) {
    if (!mDevice->isOpen()) log::warning("No sound device was found; playing silently");
}

// Defined here because the `unique_ptr` needs the complete `Device` to delete it.
OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<AudioSource> OpenAlAudio::createSource(const Clip& pClip) {
    // Loaded before the device is looked at, so a bad file throws even on a machine without sound.
    const Wave wave = loadWave(pClip.file);
    if (!mDevice->isOpen()) return SilentAudio().createSource(pClip);

    // OpenAL keeps an error until it is read. Clearing an old one means that the check below
    // reports on this voice's calls.
    alGetError();
    auto voice = std::make_unique<Voice>(wave, pClip, mSources);
    // If this throws, `voice` is destroyed on the way out, which removes its source from the list.
    if (const ALenum failure = alGetError(); failure != AL_NO_ERROR)
        throw Error("cannot play {}: {}", pClip.file.string(), alGetString(failure));
    return voice;
}

// Nothing else pauses a source, so those that are paused are the ones to go on.
void OpenAlAudio::pauseAll() {
    for (const ALuint source : mSources) {
        // Stopped sources are passed over, or `resumeAll` would have no way to tell which ones
        // were playing.
        if (stateOf(source) == AL_PLAYING) alSourcePause(source);
    }
}

void OpenAlAudio::resumeAll() {
    for (const ALuint source : mSources) {
        if (stateOf(source) == AL_PAUSED) alSourcePlay(source);
    }
}

std::vector<float> OpenAlAudio::listen(int pCount) {
    std::vector<float> samples(pCount);
    // Rendering on request needs the loopback device; speakers do not provide it.
    alcRenderSamplesSOFT(mDevice->handle(), samples.data(), pCount);
    return samples;
}

}  // namespace engine
