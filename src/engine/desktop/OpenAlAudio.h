#pragma once

#include <vector>

#include "engine/Platform.h"

namespace engine {

/// One at a time in a process. It must outlive its sources.
class OpenAlAudio final : public Audio {
public:
    /// With `LOOPBACK` nothing reaches a speaker and time only passes in `listen`.
    enum class Output { SPEAKERS, LOOPBACK };
    static constexpr int LOOPBACK_RATE = 44100;

    /// Without a device it warns once; clips are then checked as ever, and not heard.
    explicit OpenAlAudio(Output pOutput = Output::SPEAKERS);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    std::unique_ptr<AudioSource> createSource(const Clip& pClip) override;
    void pauseAll() override;
    void resumeAll() override;

    /// The next samples of the loopback's mix, in mono.
    std::vector<float> listen(int pCount);

private:
    class Device;

    std::unique_ptr<Device> mDevice;
    /// Those of the sources alive now.
    std::vector<unsigned> mSources;
};

}  // namespace engine
