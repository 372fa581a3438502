/*
 * Holds a fixed pool of animators for each tile type that has them, and hands them out by type and
 * index. Each pool is an array plus a count, which add uses as its write position and active as
 * its length. AnimatorPools keeps the pools in a tuple: the named adders, counters and getters
 * pick one at compile time, while visit, validateAnimators and step walk through them all. A step
 * changes the frame only of animators that are in use and have been started.
 */
#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "levelmap/Animators.h"

namespace tumbrix {

/// What a level says of one family. Neither need fit the pool: a surplus is ignored, and timings that are
/// lacking are `DEFAULT_MILLIS`.
struct AnimatorSettings {
    // Replaces each missing value, not a whole group, so a group can be part given and part
    // default.
    static constexpr Millis DEFAULT_MILLIS = 10;

    /// One group after another, each in the order of the animator's `setStepTime`.
    std::vector<Millis> timings;
    /// How many of the pool the level uses.
    std::int32_t totalActive = 0;
};

/// In the order of `ANIMATOR_FAMILIES`.
using AnimatorSettingsTable = std::array<AnimatorSettings, ANIMATOR_FAMILY_COUNT>;

// Member needs a TYPE found in ANIMATOR_FAMILIES and a setStepTime that takes groupSize values.
// The members live inside the pool, so pointers and spans handed out hold only as long as the pool
// does.
template <typename Member>
class AnimatorPool {
public:
    // Looked up while compiling: a TYPE outside the table would index past its end, which a
    // constant expression may not do, so the build fails.
    static constexpr AnimatorFamily FAMILY = familyOf(Member::TYPE);

    /// Gives the next animator its timings, unless the pool is used up.
    void add(std::integral auto... pTimings) {
        // After setCount the count can be negative or past the pool, so both ends are tested
        // before it serves as an index. Once all 4 members of a pool of 4 are set, a fifth call
        // changes nothing.
        if (mTotalActive >= 0 && mTotalActive < FAMILY.poolSize)
            mMembers[mTotalActive++].setStepTime(pTimings...);
    }

    // The raw count, which may lie outside the pool; active gives a range that fits.
    int count() const { return mTotalActive; }
    // Also moves the place where the next add writes.
    void setCount(int pCount) { mTotalActive = pCount; }

    /// Null outside the pool, whatever the count.
    Member* get(int pIdx) { return pIdx >= 0 && pIdx < FAMILY.poolSize ? &mMembers[pIdx] : nullptr; }
    /// Null unless the level uses it.
    Member* getActive(int pIdx) { return pIdx < mTotalActive ? get(pIdx) : nullptr; }
    // With a pool of 20, a count of 25 gives 20 members, and a count of -3 gives none.
    std::span<Member> active() {
        return std::span(mMembers).first(std::clamp(mTotalActive, 0, FAMILY.poolSize));
    }

private:
    std::array<Member, FAMILY.poolSize> mMembers;
    int mTotalActive = 0;
};

/// All the animators that a level can have. A cell names one by its tile type and its animator ref.
class AnimatorPools {
public:
    /// All stopped, and none in use.
    AnimatorPools() = default;
    /// Throws `engine::Error` if an animator in use has timings that it cannot run on.
    explicit AnimatorPools(const AnimatorSettingsTable& pSettings);

    /// Starts those in use that are not running. Collapsers always wait to be hit; springs if `pTriggerMode`.
    void validateAnimators(Millis pSysTime, bool pTriggerMode);
    // Has no effect on an animator that has not been started, so validateAnimators comes first.
    void step(Millis pSysTime);

    // The pool is found by its type, which compiles only while no animator type occurs twice in
    // the tuple.
    template <typename Member>
    AnimatorPool<Member>& pool() {
        return std::get<AnimatorPool<Member>>(mPools);
    }

    /// Calls `pVisit` with the animator that a cell names, if the level uses it.
    template <typename Visit>
    void visit(TileType pType, int pIdx, Visit pVisit) {
        // The type is known only at run time, so pVisit is compiled for every animator type and
        // has to accept them all.
        forEachPool([&](auto& pool) {
            // A type that no pool has matches nowhere, and pVisit is then not called.
            if (pool.FAMILY.type != pType) return;
            if (auto* animator = pool.getActive(pIdx)) pVisit(*animator);
        });
    }

    // clang-format off
    void addWater1Col(auto... pTimings) { pool<Animator_Water_1Col_Script>().add(pTimings...); }
    void addWater3ColLf(auto... pTimings) { pool<Animator_WaterLf_script>().add(pTimings...); }
    void addWater3ColMd(auto... pTimings) { pool<Animator_WaterCt_script>().add(pTimings...); }
    void addWater3ColRt(auto... pTimings) { pool<Animator_WaterRt_script>().add(pTimings...); }
    void addBubbles(auto... pTimings) { pool<Animator_Bubbles_Script>().add(pTimings...); }
    // Arcs take the time off, the time on and the offset at the start.
    void addElectricArcH(auto... pTimings) { pool<Animator_ElectricArc_H_Script>().add(pTimings...); }
    void addElectricArcV(auto... pTimings) { pool<Animator_ElectricArc_V_Script>().add(pTimings...); }
    // Electrodes take green, orange, red, powered and offset.
    void addElectrodeDn(auto... pTimings) { pool<Animator_Electrode_Dn_Script>().add(pTimings...); }
    void addElectrodeUp(auto... pTimings) { pool<Animator_Electrode_Up_Script>().add(pTimings...); }
    void addElectrodeLf(auto... pTimings) { pool<Animator_Electrode_Lf_Script>().add(pTimings...); }
    void addElectrodeRt(auto... pTimings) { pool<Animator_Electrode_Rt_Script>().add(pTimings...); }
    // Spikes take off, appearing, on, disappearing and offset.
    void addSpikeDn(auto... pTimings) { pool<Animator_Spike_Dn_Script>().add(pTimings...); }
    void addSpikeLf(auto... pTimings) { pool<Animator_Spike_Lf_Script>().add(pTimings...); }
    void addSpikeUp(auto... pTimings) { pool<Animator_Spike_Up_Script>().add(pTimings...); }
    void addSpikeRt(auto... pTimings) { pool<Animator_Spike_Rt_Script>().add(pTimings...); }
    // Springs take their four phases and no offset.
    void addSpringDn(auto... pTimings) { pool<Animator_Spring_Dn_Script>().add(pTimings...); }
    void addSpringLf(auto... pTimings) { pool<Animator_Spring_Lf_Script>().add(pTimings...); }
    void addSpringUp(auto... pTimings) { pool<Animator_Spring_Up_Script>().add(pTimings...); }
    void addSpringRt(auto... pTimings) { pool<Animator_Spring_Rt_Script>().add(pTimings...); }
    // Takes the time of one step, and puts the collapser back to its first stage.
    void addCollapser(auto... pTimings) { pool<Animator_Collapser_Script>().add(pTimings...); }

    // The counters give the raw count: the number added, or what setCount last put there.
    int countWater1Cols() { return pool<Animator_Water_1Col_Script>().count(); }
    int countWater3ColLft() { return pool<Animator_WaterLf_script>().count(); }
    int countWater3ColMid() { return pool<Animator_WaterCt_script>().count(); }
    int countWater3ColRgt() { return pool<Animator_WaterRt_script>().count(); }
    int countBubbles() { return pool<Animator_Bubbles_Script>().count(); }
    int countElectricArcH() { return pool<Animator_ElectricArc_H_Script>().count(); }
    int countElectricArcV() { return pool<Animator_ElectricArc_V_Script>().count(); }
    int countElectrodeDn() { return pool<Animator_Electrode_Dn_Script>().count(); }
    int countElectrodeUp() { return pool<Animator_Electrode_Up_Script>().count(); }
    int countElectrodeLf() { return pool<Animator_Electrode_Lf_Script>().count(); }
    int countElectrodeRt() { return pool<Animator_Electrode_Rt_Script>().count(); }
    int countSpikeDn() { return pool<Animator_Spike_Dn_Script>().count(); }
    int countSpikeLf() { return pool<Animator_Spike_Lf_Script>().count(); }
    int countSpikeUp() { return pool<Animator_Spike_Up_Script>().count(); }
    int countSpikeRt() { return pool<Animator_Spike_Rt_Script>().count(); }
    int countSpringDn() { return pool<Animator_Spring_Dn_Script>().count(); }
    int countSpringLf() { return pool<Animator_Spring_Lf_Script>().count(); }
    int countSpringUp() { return pool<Animator_Spring_Up_Script>().count(); }
    int countSpringRt() { return pool<Animator_Spring_Rt_Script>().count(); }
    int countCollapsers() { return pool<Animator_Collapser_Script>().count(); }

    // The getters ignore the count: with one spring in use, getSpringUp(13) still gives the last
    // of the 14, and getSpringUp(14) gives null.
    auto* getWater1Col(int pIdx) { return pool<Animator_Water_1Col_Script>().get(pIdx); }
    auto* getWater3ColLft(int pIdx) { return pool<Animator_WaterLf_script>().get(pIdx); }
    auto* getWater3ColMid(int pIdx) { return pool<Animator_WaterCt_script>().get(pIdx); }
    auto* getWater3ColRgt(int pIdx) { return pool<Animator_WaterRt_script>().get(pIdx); }
    auto* getBubbles(int pIdx) { return pool<Animator_Bubbles_Script>().get(pIdx); }
    auto* getElectricArcH(int pIdx) { return pool<Animator_ElectricArc_H_Script>().get(pIdx); }
    auto* getElectricArcV(int pIdx) { return pool<Animator_ElectricArc_V_Script>().get(pIdx); }
    auto* getElectrodeDn(int pIdx) { return pool<Animator_Electrode_Dn_Script>().get(pIdx); }
    auto* getElectrodeLf(int pIdx) { return pool<Animator_Electrode_Lf_Script>().get(pIdx); }
    auto* getElectrodeRt(int pIdx) { return pool<Animator_Electrode_Rt_Script>().get(pIdx); }
    auto* getSpikeDn(int pIdx) { return pool<Animator_Spike_Dn_Script>().get(pIdx); }
    auto* getSpikeLf(int pIdx) { return pool<Animator_Spike_Lf_Script>().get(pIdx); }
    auto* getSpikeUp(int pIdx) { return pool<Animator_Spike_Up_Script>().get(pIdx); }
    auto* getSpikeRt(int pIdx) { return pool<Animator_Spike_Rt_Script>().get(pIdx); }
    auto* getSpringDn(int pIdx) { return pool<Animator_Spring_Dn_Script>().get(pIdx); }
    auto* getSpringLf(int pIdx) { return pool<Animator_Spring_Lf_Script>().get(pIdx); }
    auto* getSpringUp(int pIdx) { return pool<Animator_Spring_Up_Script>().get(pIdx); }
    auto* getSpringRt(int pIdx) { return pool<Animator_Spring_Rt_Script>().get(pIdx); }
    auto* getCollapser(int pIdx) { return pool<Animator_Collapser_Script>().get(pIdx); }
    // clang-format on

private:
    // Wraps each animator type in its pool, so that the list of members names animators alone.
    template <typename... Members>
    using PoolsOf = std::tuple<AnimatorPool<Members>...>;

    // Visits the pools in the order of the tuple. A return inside pVisit ends the visit of that
    // pool alone, while a throw ends the walk.
    template <typename Visit>
    void forEachPool(Visit pVisit) {
        std::apply([&](auto&... pools) { (pVisit(pools), ...); }, mPools);
    }

    // The order need not match ANIMATOR_FAMILIES, because settings are found through the tile
    // type. It decides only which pool is visited first.
    PoolsOf<Animator_Water_1Col_Script, Animator_WaterLf_script, Animator_WaterCt_script,
            Animator_WaterRt_script, Animator_Bubbles_Script, Animator_ElectricArc_H_Script,
            Animator_ElectricArc_V_Script, Animator_Electrode_Dn_Script, Animator_Electrode_Up_Script,
            Animator_Electrode_Lf_Script, Animator_Electrode_Rt_Script, Animator_Spike_Dn_Script,
            Animator_Spike_Lf_Script, Animator_Spike_Up_Script, Animator_Spike_Rt_Script,
            Animator_Spring_Dn_Script, Animator_Spring_Lf_Script, Animator_Spring_Up_Script,
            Animator_Spring_Rt_Script, Animator_Collapser_Script>
        mPools;
};

}  // namespace tumbrix
