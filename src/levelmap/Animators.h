#pragma once

#include <limits>
#include <numeric>

#include "engine/Maths.h"
#include "engine/Random.h"
#include "levelmap/AnimatorFamilies.h"

// An animator turns the level's clock into the image that a hazard cell shows, which is also the shape that
// the ball meets. There are six kinds; the members of one differ only in their images.

namespace tumbrix {

/// What all animators share: a cycle of phases on the level's clock, and a current frame.
template <std::size_t PHASES>
class Animator {
public:
    void startAnimating(Millis pStartTimeMillis) {
        mStarted = true;
        mRootStart_sysTime_millis = pStartTimeMillis - mStartOffsetMillis;
    }

    bool isRunning() const { return mStarted; }
    int getCurFrameNumber() const { return mCurFrameRef; }
    Millis getPhaseMillis(std::size_t pPhase) const { return mPhaseMillis[pPhase]; }
    Millis getStartOffsetMillis() const { return mStartOffsetMillis; }

    /// Whether the cycle is neither empty nor too long to count in. Only such an animator may be started.
    bool hasUsableTimings() const {
        constexpr Millis LONGEST_CYCLE = std::numeric_limits<std::int32_t>::max();
        constexpr Millis LONGEST_OFFSET = std::numeric_limits<Millis>::max() / 2;
        const auto within = [](Millis value, Millis limit) { return value >= -limit && value <= limit; };
        return std::ranges::all_of(mPhaseMillis,
                                   [&](Millis phase) { return within(phase, LONGEST_CYCLE); }) &&
               cycleMillis() > 0 && cycleMillis() <= LONGEST_CYCLE &&
               within(mStartOffsetMillis, LONGEST_OFFSET);
    }

protected:
    struct Place {
        int phase;
        Millis millisIntoPhase;
    };

    explicit Animator(const std::array<Millis, PHASES>& pDefaults) : mPhaseMillis(pDefaults) {}

    static Millis atLeastOne(Millis pMillis) { return std::max<Millis>(pMillis, 1); }

    Millis cycleMillis() const {
        return std::accumulate(mPhaseMillis.begin(), mPhaseMillis.end(), Millis{0});
    }
    Millis elapsedAt(Millis pSysTimeMillis) const { return pSysTimeMillis - mRootStart_sysTime_millis; }

    /// A time before the start falls into the first phase.
    Place placeAfter(Millis pElapsed) const {
        Place place{0, pElapsed % cycleMillis()};
        while (place.phase + 1 < static_cast<int>(PHASES) &&
               place.millisIntoPhase >= mPhaseMillis[place.phase]) {
            place.millisIntoPhase -= mPhaseMillis[place.phase++];
        }
        return place;
    }

    /// For those whose frames all last as long as their one phase.
    int evenFrameAt(Millis pSysTimeMillis, int pFrameCount) const {
        return static_cast<int>(std::max<Millis>(elapsedAt(pSysTimeMillis), 0) / mPhaseMillis[0] %
                                pFrameCount);
    }

    std::array<Millis, PHASES> mPhaseMillis;
    /// How far into its cycle the animator already stands when it starts.
    Millis mStartOffsetMillis = 0;
    Millis mRootStart_sysTime_millis = 0;
    int mCurFrameRef = 0;
    bool mStarted = false;
};

/// Sixteen frames, round and round.
template <TileRef FIRST_FRAME, Millis DEFAULT_STEP = 50>
class LoopAnimator : public Animator<1> {
public:
    static constexpr TileType TYPE = TileConstants::getTileType(FIRST_FRAME);

    LoopAnimator() : Animator({DEFAULT_STEP}) {}

    void setStepTime(Millis pMillis) { mPhaseMillis = {atLeastOne(pMillis)}; }
    TileRef getCurTileRef() const { return FIRST_FRAME + mCurFrameRef; }

    void ManualUpdate(Millis pSysTimeMillis) {
        if (mStarted) mCurFrameRef = evenFrameAt(pSysTimeMillis, 16);
    }
};

/// Crumbles through six stages and is gone: a stage for each hit, or, in cycle mode, over and over.
class Animator_Collapser_Script : public Animator<1> {
public:
    static constexpr TileType TYPE = TILE_COLLAPSER;

    Animator_Collapser_Script() : Animator({200}) {}

    void setStepTime(Millis pMillisPerStep) {
        mPhaseMillis = {atLeastOne(pMillisPerStep)};
        mCurFrameRef = 0;
    }

    void startAnimating(Millis pStartTimeMillis, bool pTriggerMode) {
        Animator::startAnimating(pStartTimeMillis);
        mTriggeredMode = pTriggerMode;
    }

    void triggerStep() {
        if (mTriggeredMode && mCurFrameRef < GONE) ++mCurFrameRef;
    }

    TileRef getCurTileRef() const { return tile::COLLAPSER_STAGE_0 + mCurFrameRef; }

    void ManualUpdate(Millis pSysTimeMillis) {
        if (mStarted && !mTriggeredMode) mCurFrameRef = evenFrameAt(pSysTimeMillis, GONE + 1);
    }

private:
    static constexpr int GONE = tile::COLLAPSER_GONE - tile::COLLAPSER_STAGE_0;

    bool mTriggeredMode = false;
};

/// Off, then on. While on it has no one image: each that is asked for is drawn at random.
template <TileRef FIRST_IMAGE>
class ArcAnimator : public Animator<2> {
public:
    static constexpr TileType TYPE = TileConstants::getTileType(FIRST_IMAGE);

    ArcAnimator() : Animator({1000, 4000}) {}

    void setStepTime(Millis pMillisOffFor, Millis pMillisOnFor, Millis pMillisOffsetAtStart) {
        mPhaseMillis = {pMillisOffFor, atLeastOne(pMillisOnFor)};
        mStartOffsetMillis = pMillisOffsetAtStart;
    }

    bool isOn() const { return mCurFrameRef != 0; }
    /// From the step in which it came on until the next.
    bool hasArcJustTurnedOn() const { return mArcJustTurnedOn; }
    TileRef getCurTileRef(engine::Random& pRandom) const {
        return isOn() ? FIRST_IMAGE + pRandom.below(16) : tile::EMPTY_TILE;
    }

    void ManualUpdate(Millis pSysTimeMillis) {
        if (!mStarted) return;
        const bool wasOn = isOn();
        mCurFrameRef = placeAfter(elapsedAt(pSysTimeMillis)).phase;
        mArcJustTurnedOn = isOn() && !wasOn;
    }

private:
    bool mArcJustTurnedOn = false;
};

/// Green, orange, red, powered.
template <TileRef GREEN>
class ElectrodeAnimator : public Animator<4> {
public:
    static constexpr TileType TYPE = TileConstants::getTileType(GREEN);

    ElectrodeAnimator() : Animator({500, 500, 500, 3500}) {}

    void setStepTime(Millis pMillisGreenFor, Millis pMillisOrangeFor, Millis pMillisRedFor,
                     Millis pMillisPoweredOnFor, Millis pMillisOffsetAtStart) {
        mPhaseMillis = {pMillisGreenFor, pMillisOrangeFor, pMillisRedFor, atLeastOne(pMillisPoweredOnFor)};
        mStartOffsetMillis = pMillisOffsetAtStart;
    }

    TileRef getCurTileRef() const { return GREEN + mCurFrameRef; }

    void ManualUpdate(Millis pSysTimeMillis) {
        if (mStarted) mCurFrameRef = placeAfter(elapsedAt(pSysTimeMillis)).phase;
    }
};

/// Rests, rises, stands and sinks.
template <TileRef FULLY_OUT>
class SpikeAnimator : public Animator<4> {
public:
    static constexpr TileType TYPE = TileConstants::getTileType(FULLY_OUT);
    static constexpr int FRAME_OFF_REF = 0;
    static constexpr int FRAME_ON_REF = 8;
    static constexpr int FRAME_WRAP_REF = 16;

    SpikeAnimator() : Animator({1000, 1000, 500, 3500}) {}

    void setStepTime(Millis pMillisOffFor, Millis pMillisAppearFor, Millis pMillisOnFor,
                     Millis pMillisDisappearFor, Millis pMillisOffsetAtStart) {
        mPhaseMillis = {pMillisOffFor, atLeastOne(pMillisAppearFor), atLeastOne(pMillisOnFor),
                        atLeastOne(pMillisDisappearFor)};
        mStartOffsetMillis = pMillisOffsetAtStart;
    }

    TileRef getCurTileRef() const {
        return mCurFrameRef == FRAME_OFF_REF ? tile::EMPTY_TILE
                                             : FULLY_OUT + std::abs(mCurFrameRef - FRAME_ON_REF);
    }

    void ManualUpdate(Millis pSysTimeMillis) {
        if (!mStarted) return;
        // Each phase that moves starts one frame after the still one before it, and takes seven.
        const auto [phase, millisIntoPhase] = placeAfter(elapsedAt(pSysTimeMillis));
        mCurFrameRef = phase < 2 ? FRAME_OFF_REF : FRAME_ON_REF;
        if (phase % 2 == 1)
            mCurFrameRef +=
                1 + engine::floorToInt(engine::fraction(millisIntoPhase, mPhaseMillis[phase]) * 7);
        if (mCurFrameRef >= FRAME_WRAP_REF) mCurFrameRef = FRAME_OFF_REF;
    }
};

/// Compressed, extending, extended, compressing: once for each hit, or, in cycle mode, over and over.
template <TileRef COMPRESSED>
class SpringAnimator : public Animator<4> {
public:
    static constexpr TileType TYPE = TileConstants::getTileType(COMPRESSED);
    enum Frame : int { FRAME_COMPRESSED_REF, FRAME_EXTENDING_REF, FRAME_EXTENDED_REF, FRAME_COMPRESSING_REF };
    static constexpr std::array<TileRef, 4> FRAME_REFS{COMPRESSED, COMPRESSED + 1, COMPRESSED + 2,
                                                       COMPRESSED + 1};

    SpringAnimator() : Animator({1000, 50, 100, 50}) {}

    void setStepTime(Millis pMillisCompressedFor, Millis pMillisExtendingFor, Millis pMillisExtendedFor,
                     Millis pMillisCompressingFor) {
        mPhaseMillis = {atLeastOne(pMillisCompressedFor), atLeastOne(pMillisExtendingFor),
                        atLeastOne(pMillisExtendedFor), atLeastOne(pMillisCompressingFor)};
    }

    void startAnimating(Millis pStartTimeMillis, bool pTriggerMode) {
        Animator::startAnimating(pStartTimeMillis);
        mLastStored_sysTime_millis = pStartTimeMillis;
        mTriggeredMode = pTriggerMode;
        mTriggered = false;
    }

    /// Counts from the latest step, and starts a sequence that is running again.
    void triggerAnimation() {
        if (!mTriggeredMode) return;
        mTriggered = true;
        mRootStart_sysTime_millis = mLastStored_sysTime_millis;
    }

    bool isTriggered() const { return mTriggered; }
    TileRef getCurTileRef() const { return FRAME_REFS[mCurFrameRef]; }

    void ManualUpdate(Millis pSysTimeMillis) {
        if (!mStarted) return;
        mLastStored_sysTime_millis = pSysTimeMillis;
        const Millis elapsed = elapsedAt(pSysTimeMillis);
        mTriggered = mTriggered && elapsed <= cycleMillis();
        mCurFrameRef = mTriggered || !mTriggeredMode ? placeAfter(elapsed).phase : FRAME_COMPRESSED_REF;
    }

private:
    Millis mLastStored_sysTime_millis = 0;
    bool mTriggeredMode = false;
    bool mTriggered = false;
};

using Animator_Water_1Col_Script = LoopAnimator<tile::WATERFALL_1PART_ANIM00>;
using Animator_WaterLf_script = LoopAnimator<tile::WATERFALL_3PART_LF_ANIM00>;
using Animator_WaterCt_script = LoopAnimator<tile::WATERFALL_3PART_CT_ANIM00>;
using Animator_WaterRt_script = LoopAnimator<tile::WATERFALL_3PART_RT_ANIM00>;
using Animator_Bubbles_Script = LoopAnimator<tile::BUBBLES_00, 25>;
using Animator_ElectricArc_H_Script = ArcAnimator<tile::ELECTRIC_ARC_H1_FD>;
using Animator_ElectricArc_V_Script = ArcAnimator<tile::ELECTRIC_ARC_V1_FD>;
using Animator_Electrode_Dn_Script = ElectrodeAnimator<tile::ELECTRODE_DN_GREEN>;
using Animator_Electrode_Up_Script = ElectrodeAnimator<tile::ELECTRODE_UP_GREEN>;
using Animator_Electrode_Lf_Script = ElectrodeAnimator<tile::ELECTRODE_LF_GREEN>;
using Animator_Electrode_Rt_Script = ElectrodeAnimator<tile::ELECTRODE_RT_GREEN>;
using Animator_Spike_Dn_Script = SpikeAnimator<tile::SPIKE_DN_1>;
using Animator_Spike_Up_Script = SpikeAnimator<tile::SPIKE_UP_1>;
using Animator_Spike_Lf_Script = SpikeAnimator<tile::SPIKE_LF_1>;
using Animator_Spike_Rt_Script = SpikeAnimator<tile::SPIKE_RT_1>;
using Animator_Spring_Dn_Script = SpringAnimator<tile::SPRING_DN_COMPRESSED>;
using Animator_Spring_Up_Script = SpringAnimator<tile::SPRING_UP_COMPRESSED>;
using Animator_Spring_Lf_Script = SpringAnimator<tile::SPRING_LF_COMPRESSED>;
using Animator_Spring_Rt_Script = SpringAnimator<tile::SPRING_RT_COMPRESSED>;

}  // namespace tumbrix
