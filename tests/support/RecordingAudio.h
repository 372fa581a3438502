/*
 * Stands in for the audio device and keeps a record instead of making sound. Sources report to the
 * `RecordingAudio` that created them, which holds the list of starts and the names now playing or
 * paused. State is kept by clip name and not by source, so two sources of one clip share it.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "shell/SoundPlayer.h"

namespace tumbrix {

/// Notes every clip that is started, by the name of its file. A clip plays until it is stopped, and holds
/// while it is paused.
class RecordingAudio final : public engine::Audio {
public:
    // Carries the pitch in force when the clip was started; a later `setPitch` leaves it
    // unchanged.
    struct Start {
        std::string clip;
        float pitch;

        friend bool operator==(const Start&, const Start&) = default;
    };

    std::unique_ptr<engine::AudioSource> createSource(const engine::Clip& pClip) override {
        return std::make_unique<Source>(*this, pClip.file.stem());
    }

    void pauseAll() override { moveAll(mPlaying, mPaused); }
    void resumeAll() override { moveAll(mPaused, mPlaying); }

    auto timesStarted(const std::string& pClip) const {
        return std::ranges::count(started, pClip, &Start::clip);
    }
    bool isPlaying(const std::string& pClip) const { return std::ranges::count(mPlaying, pClip) > 0; }
    bool isPaused(const std::string& pClip) const { return std::ranges::count(mPaused, pClip) > 0; }

    std::vector<Start> started;

private:
    class Source final : public engine::AudioSource {
    public:
        Source(RecordingAudio& pAudio, std::string pClip) : mAudio(pAudio), mClip(std::move(pClip)) {}

        // Each call is noted in `started`, but a name enters `mPlaying` once: two plays in a row
        // give two starts and one playing clip. Dropping it from `mPaused` keeps `resumeAll` from
        // listing it a second time.
        void play() override {
            mAudio.started.push_back({mClip, mPitch});
            std::erase(mAudio.mPaused, mClip);
            if (!isPlaying()) mAudio.mPlaying.push_back(mClip);
        }
        void stop() override {
            std::erase(mAudio.mPlaying, mClip);
            std::erase(mAudio.mPaused, mClip);
        }
        void setPitch(float pPitch) override { mPitch = pPitch; }
        bool isPlaying() const override { return mAudio.isPlaying(mClip); }

    private:
        // The audio has to outlive its sources, as each of them writes into it.
        RecordingAudio& mAudio;
        std::string mClip;
        float mPitch = 1;
    };

    // Appends, so clips already in the target list stay there when `pauseAll` is called twice.
    static void moveAll(std::vector<std::string>& pFrom, std::vector<std::string>& pTo) {
        pTo.insert(pTo.end(), pFrom.begin(), pFrom.end());
        pFrom.clear();
    }

    std::vector<std::string> mPlaying;
    std::vector<std::string> mPaused;
};

/// The same for what runs without a scene.
struct RecordingSounds final : SoundPlayer {
    void PlayOneShotSound(int pSoundToPlay, float /*pPitch*/) override { played.push_back(pSoundToPlay); }

    std::vector<int> played;
};

}  // namespace tumbrix
