/*
 * Fills the animator pools from a level's settings, then starts and steps the animators in use.
 * The constructor runs configure on each pool and throws on unusable timings. Later,
 * validateAnimators starts those that stand still, and step moves on those that have been started.
 */
#include "levelmap/AnimatorPools.h"

#include "engine/Error.h"

namespace tumbrix {
namespace {

template <typename Member>
void configure(AnimatorPool<Member>& pPool, const AnimatorSettingsTable& pTable) {
    constexpr AnimatorFamily FAMILY = AnimatorPool<Member>::FAMILY;
    const AnimatorSettings& settings = pTable[familyIndexOf(FAMILY.type)];

    // Four timings for a family with groups of three give the second animator the fourth, then 10
    // and 10.
    auto next = settings.timings.begin();
    for (int i = 0; i < FAMILY.poolSize; ++i) {
        std::array<Millis, FAMILY.groupSize> group{};
        for (Millis& millis : group)
            millis = next == settings.timings.end() ? AnimatorSettings::DEFAULT_MILLIS : *next++;
        std::apply([&](auto... timings) { pPool.add(timings...); }, group);
    }
    // Each add raised the count, so the level's own count is set last; set earlier, it would
    // misplace or block the adds.
    pPool.setCount(settings.totalActive);

    if (!std::ranges::all_of(pPool.active(), &Member::hasUsableTimings)) {
        throw engine::Error("the timings in serialized_{} leave a cycle empty or overflow it",
                            FAMILY.timingsName);
    }
}

template <typename Member>
void start(Member& pAnimator, Millis pSysTime, bool pTriggerMode) {
    // Of the animators, only collapsers and springs take the second argument.
    if constexpr (requires { pAnimator.startAnimating(pSysTime, true); }) {
        pAnimator.startAnimating(pSysTime, pTriggerMode || Member::TYPE == TILE_COLLAPSER);
    } else {
        pAnimator.startAnimating(pSysTime);
    }
}

}  // namespace

AnimatorPools::AnimatorPools(const AnimatorSettingsTable& pSettings) {
    forEachPool([&](auto& pool) { configure(pool, pSettings); });
}

void AnimatorPools::validateAnimators(Millis pSysTime, bool pTriggerMode) {
    forEachPool([&](auto& pool) {
        for (auto& animator : pool.active()) {
            // A running animator is left alone, since a restart would move the origin of its
            // cycle.
            if (!animator.isRunning()) start(animator, pSysTime, pTriggerMode);
        }
    });
}

void AnimatorPools::step(Millis pSysTime) {
    forEachPool([&](auto& pool) {
        for (auto& animator : pool.active()) animator.ManualUpdate(pSysTime);
    });
}

}  // namespace tumbrix
