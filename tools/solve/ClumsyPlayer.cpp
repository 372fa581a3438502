/*
 * Simulates a player who sees turns coming but handles the slider late and inexactly. The loop
 * foresees the next turn at the present rate; if it is new and far enough off, a position is
 * chosen by trying each one from there, otherwise time simply passes. `mNow` is the real play,
 * while the simulator also serves for looking ahead. The seed fixes the delays and errors.
 */
#include "solve/ClumsyPlayer.h"

#include <utility>

#include "engine/FrameTime.h"

namespace solve {
namespace {

using tumbrix::MAX_DEGREES_PER_SEC;

// At 60 frames a second this is 9, and the usual delay is (9 + 1) / 2 = 5. It must not exceed
// `SHORTEST_HOLD_FRAMES`, or `moveSlider` would be left with a negative rest to watch.
constexpr int LATEST_FRAMES = 150 * engine::FRAMES_PER_SECOND / 1000;
constexpr int USUAL_DELAY_FRAMES = (LATEST_FRAMES + 1) / 2;
constexpr float WORST_ERROR = 0.15f * MAX_DEGREES_PER_SEC;

constexpr std::array<float, 3> IMAGINED_ERRORS{-WORST_ERROR * 2 / 3, 0, WORST_ERROR * 2 / 3};
/// After the hop that is being planned, so many more must be possible.
constexpr int HOPS_FORESEEN = 2;
/// Each time in a cell makes it this much less inviting, so that what keeps failing is given up.
constexpr int FRAMES_OF_BOREDOM = 20;

float onSlider(float pRate) { return std::clamp(pRate, -MAX_DEGREES_PER_SEC, MAX_DEGREES_PER_SEC); }

class ClumsyPlayer {
public:
    ClumsyPlayer(Simulator& pSimulator, const Guide& pGuide, std::uint64_t pSeed)
        : mSimulator(pSimulator), mGuide(pGuide), mHand(pSeed), mNow(pSimulator.start()) {}

    Moment play() {
        while (mNow.isPlaying()) {
            const Moment turn = mSimulator.hop(mNow, mRate, mNow.ball.inBubbles ? USUAL_DELAY_FRAMES : 0);
            if (turn.frame < mNow.frame + USUAL_DELAY_FRAMES) {
                watch(USUAL_DELAY_FRAMES);  // Too late for this bounce.
            } else if (turn.isPlaying() && std::exchange(mPlannedFrame, turn.frame) != turn.frame) {
                ++mVisits[cellKey(turn)];
                moveSlider(bestPosition(turn));
            } else {
                watch(SHORTEST_HOLD_FRAMES);
            }
        }
        return mNow;
    }

private:
    void watch(int pFrames) {
        // Looking ahead may have left the simulator elsewhere, so it is put back to the real play
        // first.
        mSimulator.goTo(mNow);
        for (int frame = 0; frame < pFrames && mSimulator.now().isPlaying(); ++frame) mSimulator.step(mRate);
        mNow = mSimulator.now();
    }

    void moveSlider(int pPosition) {
        const int delay = mHand.below(LATEST_FRAMES + 1);
        watch(delay);
        // Choosing the same position again is no move, so the slider keeps its old error and no
        // new one is drawn.
        if (std::exchange(mPosition, pPosition) != pPosition)
            mRate = onSlider(rates()[pPosition] + mHand.between(-WORST_ERROR, WORST_ERROR));
        watch(SHORTEST_HOLD_FRAMES - delay);
    }

    int bestPosition(const Moment& pTurn) {
        std::array<std::array<int, IMAGINED_ERRORS.size()>, POSITIONS> arrivals{};
        int soonest = Guide::NO_WAY;
        for (int position = 0; position < POSITIONS; ++position) {
            std::ranges::transform(IMAGINED_ERRORS, arrivals[position].begin(), [&](float error) {
                return expectedArrival(mSimulator.hop(pTurn, onSlider(rates()[position] + error)));
            });
            soonest = std::min(soonest, std::ranges::min(arrivals[position]));
        }
        const auto total = [&](const auto& frames) {
            int sum = 0;
            // A landing without a way counts as 1800 frames after the soonest arrival, so one bad
            // error does not rule a position out. With 500 the soonest, arrivals of 500, 520 and
            // none total 3320, and a steady 900 three times wins with 2700. If no landing has a
            // way, all totals are equal and the first position is taken.
            for (const int frame : frames) sum += frame < Guide::NO_WAY ? frame : soonest + FRAMES_FOR_DOOM;
            return sum;
        };
        return static_cast<int>(std::ranges::min_element(arrivals, {}, total) - arrivals.begin());
    }

    int expectedArrival(const Moment& pLanding) {
        if (!canSurvive(pLanding, HOPS_FORESEEN)) return Guide::NO_WAY;
        return pLanding.frame + mGuide.framesToGo(pLanding) + mVisits[cellKey(pLanding)] * FRAMES_OF_BOREDOM;
    }

    bool canSurvive(const Moment& pFrom, int pHops) {
        // Reaching the exit ends the play but counts as survival, even with hops left to foresee.
        if (!pFrom.isPlaying() || pHops == 0) return !pFrom.isLost();
        return std::ranges::any_of(
            rates(), [&](float rate) { return canSurvive(mSimulator.hop(pFrom, rate), pHops - 1); });
    }

    const std::array<float, POSITIONS>& rates() const { return mSimulator.course().launch.rates; }

    /// More than the guide reckons for a slip, as this one has been seen coming.
    static constexpr int FRAMES_FOR_DOOM = 2 * Guide::FRAMES_FOR_DYING;

    Simulator& mSimulator;
    const Guide& mGuide;
    engine::Random mHand;
    Moment mNow;
    /// Where the player means the slider to be, and what it really gives.
    int mPosition = CENTRE;
    float mRate = 0;
    int mPlannedFrame = -1;
    std::unordered_map<Key, int> mVisits;
};

}  // namespace

Moment playClumsily(Simulator& pSimulator, const Guide& pGuide, std::uint64_t pSeed) {
    return ClumsyPlayer(pSimulator, pGuide, pSeed).play();
}

}  // namespace solve
