/*
 * Places the hazards that a level's text calls for, writing for each cell a tile and the number of
 * the animator that drives it. Each kind has its own pass that finds its glyphs, checks what the
 * hazard needs around it and hands over to `place`. That function keeps the animator pools in the
 * draft's record, reusing an animator with equal timings or taking the next free one. What the
 * level's author got wrong goes to `refuse`, and the code after such a call relies on it not
 * returning.
 */
#include "levels/Hazards.h"

#include <span>
#include <stdexcept>

#include <fmt/core.h>

namespace levels {
namespace {

using namespace tumbrix;
using namespace tumbrix::tile;

// The number of values in each of these must equal the group size of the tile's animator family,
// or `place` throws.
const Timings WATERFALL_TIMINGS{50};
const Timings BUBBLE_TIMINGS{40};
/// Never read: a collapser moves on when it is hit.
const Timings COLLAPSER_TIMINGS{200};
/// The first phase is the wait between the hit and the kick, so it is as short as can be.
const Timings SPRING_TIMINGS{1, 40, 130, 90};
/// How long an electrode shows orange, and then red, if its arc is off for long enough.
constexpr Millis WARNING_MILLIS = 400;

/// Something whose back has no edge, so that it must stand against the ground.
struct Mounted {
    char glyph;
    TileRef tile;
    // The direction from the hazard to the ground it stands on, so the opposite of where it
    // points.
    Cell back;
};

constexpr Mounted SPIKES[]{
    {'^', SPIKE_UP_1, DOWN}, {'v', SPIKE_DN_1, UP}, {'{', SPIKE_LF_1, RIGHT}, {'}', SPIKE_RT_1, LEFT}};
constexpr Mounted SPRINGS[]{{'N', SPRING_UP_COMPRESSED, DOWN},
                            {'S', SPRING_DN_COMPRESSED, UP},
                            {'W', SPRING_LF_COMPRESSED, RIGHT},
                            {'E', SPRING_RT_COMPRESSED, LEFT}};

constexpr char ELECTRODE = '+';

/// An arc runs from its first electrode in the direction of `step`.
struct ArcKind {
    char glyph;
    Cell step;
    TileRef arc;
    TileRef firstElectrode;
    TileRef lastElectrode;
};

// Steps go right and down, so an arc is found from its left or upper electrode and is not found
// again from the other.
constexpr ArcKind ARC_KINDS[]{{'-', RIGHT, ELECTRIC_ARC_H1_FD, ELECTRODE_LF_GREEN, ELECTRODE_RT_GREEN},
                              {'|', DOWN, ELECTRIC_ARC_V1_FD, ELECTRODE_DN_GREEN, ELECTRODE_UP_GREEN}};

/// What reacts to a hit needs an animator to itself; the rest share one wherever their timings agree.
enum class Sharing { SHARED, OWN };

std::span<Millis> timingsOf(AnimatorSettings& pSettings, int pAnimator, std::size_t pGroupSize) {
    // The timings of a pool lie in one flat array, a group for each animator: with groups of 4,
    // animator 2 has entries 8 to 11. The span writes through to the settings.
    return std::span(pSettings.timings).subspan(pAnimator * pGroupSize, pGroupSize);
}

void place(Draft& pDraft, Cell pCell, TileRef pTile, const Timings& pTimings, Sharing pSharing) {
    const TileType type = TileConstants::getTileType(pTile);
    const AnimatorFamily& family = familyOf(type);
    AnimatorSettings& settings = pDraft.record.animators[familyIndexOf(type)];
    const auto groupSize = static_cast<std::size_t>(family.groupSize);
    if (pTimings.size() != groupSize)
        throw std::logic_error(fmt::format("{} timings given where {} takes {}", pTimings.size(),
                                           family.timingsName, groupSize));

    // An animator of its own starts the search past the last active one, so the loop below does
    // not run. A later SHARED placement could still join it if the timings agree, so keep to one
    // kind of sharing within a family.
    int animator = pSharing == Sharing::SHARED ? 0 : settings.totalActive;
    while (animator < settings.totalActive &&
           !std::ranges::equal(timingsOf(settings, animator, groupSize), pTimings)) {
        ++animator;
    }
    // Without a match the search ends at the first unused animator, which may lie past the pool.
    // This has to be checked before the copy below writes there.
    if (animator == family.poolSize) {
        pDraft.text.refuse(
            pCell, fmt::format("the pool {} has only {} animators", family.countName, family.poolSize));
    }
    std::ranges::copy(pTimings, timingsOf(settings, animator, groupSize).begin());
    // Grows only for a new animator. With two active, a match at 1 leaves the count at 2, and no
    // match takes number 2 and makes it 3.
    settings.totalActive = std::max(settings.totalActive, animator + 1);

    pDraft.tileAt(pCell) = pTile;
    // Cells of an arc come from plain addition and may lie beyond the last column, so the column
    // is wrapped for the index.
    pDraft.record.serialized_TileAnimatorRefs[getArrayIndex(pDraft.text.wrapped(pCell).column, pCell.row)] =
        animator;
}

void requireBacking(const Draft& pDraft, Cell pCell, Cell pBack) {
    if (!pDraft.isBacked(pCell, pBack))
        pDraft.text.refuse(pCell, "open edge: it needs flat ground at its back");
}

void placeSpikes(Draft& pDraft) {
    for (const auto& [glyph, tile, back] : SPIKES) {
        const Timings* timings = pDraft.text.spikeTimings(TileConstants::getTileType(tile));
        for (const Cell cell : pDraft.text.find({&glyph, 1})) {
            // Missing timings matter only once a spike of this direction turns up, which is why
            // the check sits inside the loop. It must come before the dereference below.
            if (!timings) pDraft.text.refuse(cell, "no line \"spikes\" gives the timing of this direction");
            requireBacking(pDraft, cell, back);
            place(pDraft, cell, tile, *timings, Sharing::SHARED);
        }
    }
}

void placeSprings(Draft& pDraft) {
    for (const auto& [glyph, tile, back] : SPRINGS) {
        for (const Cell cell : pDraft.text.find({&glyph, 1})) {
            requireBacking(pDraft, cell, back);
            // Each spring reacts to its own hit, so two springs must not share an animator even
            // though their timings are the same.
            place(pDraft, cell, tile, SPRING_TIMINGS, Sharing::OWN);
        }
    }
}

TileRef waterfallAt(const LevelText& pText, Cell pCell) {
    // A neighbour with the same glyph carries the fall on. One that goes on only to the left is a
    // right end, one with neighbours on both sides a centre, and one with neither stands alone.
    const bool goesOnLeft = pText.at(pCell + LEFT) == pText.at(pCell);
    const bool goesOnRight = pText.at(pCell + RIGHT) == pText.at(pCell);
    if (goesOnLeft) return goesOnRight ? WATERFALL_3PART_CT_ANIM00 : WATERFALL_3PART_RT_ANIM00;
    return goesOnRight ? WATERFALL_3PART_LF_ANIM00 : WATERFALL_1PART_ANIM00;
}

/// Green, orange and red fill the time for which the arc is off, so that both turn on together.
Timings electrodeTimingsFor(const Timings& pArc) {
    const Millis off = pArc[0];
    // At most a third of the off time, so that green lasts at least as long as each warning. Off
    // for 3000 gives 2200, 400 and 400; off for 900 gives 300 three times.
    const Millis warning = std::min(WARNING_MILLIS, off / 3);
    return {off - 2 * warning, warning, warning, pArc[1], pArc[2]};
}

void placeArc(Draft& pDraft, const ArcKind& pKind, Cell pFirst, const Timings& pTimings) {
    const int length = pDraft.text.runFrom(pFirst + pKind.step, pKind.step);
    // In "+--+" from column 0 the run has length 2, so the last electrode is in column 3.
    const Cell last = pFirst + pKind.step * (length + 1);
    if (pDraft.text.at(last) != ELECTRODE) pDraft.text.refuse(last, "the arc must end in an electrode");
    // The two electrodes face each other, so their backs lie in opposite directions.
    requireBacking(pDraft, pFirst, pKind.step * -1);
    requireBacking(pDraft, last, pKind.step);

    for (int i = 1; i <= length; ++i)
        place(pDraft, pFirst + pKind.step * i, pKind.arc, pTimings, Sharing::SHARED);
    for (const auto& [cell, tile] : {std::pair{pFirst, pKind.firstElectrode}, {last, pKind.lastElectrode}}) {
        // An electrode that already has a tile was taken by an earlier arc, so these cells must
        // still be empty when the arcs are placed.
        if (pDraft.tileAt(cell) != EMPTY_TILE) pDraft.text.refuse(cell, "an electrode serves only one arc");
        place(pDraft, cell, tile, electrodeTimingsFor(pTimings), Sharing::SHARED);
    }
}

void placeArcsThatStartIn(Draft& pDraft, int pRow) {
    const LevelText& text = pDraft.text;
    const std::vector<Timings>& timings = text.arcTimingsBeside(pRow);
    // Timings are handed out from left to right by first electrode, one for each arc that starts
    // in this row, including those that run down from it.
    auto next = timings.begin();
    for (Cell cell{0, pRow}; cell.column < text.columns(); ++cell.column) {
        for (const ArcKind& kind : ARC_KINDS) {
            if (text.at(cell) != ELECTRODE || text.at(cell + kind.step) != kind.glyph) continue;
            if (next == timings.end())
                text.refuse(cell, "the arc needs \"arc OFF ON OFFSET\" beside this row");
            placeArc(pDraft, kind, cell, *next++);
        }
    }
    if (next != timings.end()) {
        text.refuse({0, pRow},
                    "a timing too many: to stay in step, an arc and its electrodes share the one "
                    "beside the left or upper electrode");
    }
}

void placeArcs(Draft& pDraft) {
    for (int row = 0; row < pDraft.text.rows(); ++row) placeArcsThatStartIn(pDraft, row);
    // Must wait until all rows are done, since a downward arc fills cells in other rows. Whatever
    // is still empty belongs to no arc.
    for (const Cell cell : pDraft.text.find("+-|")) {
        if (pDraft.tileAt(cell) == EMPTY_TILE) {
            pDraft.text.refuse(cell, "an arc needs an electrode at each end, and an electrode an arc");
        }
    }
}

}  // namespace

// Expects a draft in which the cells of electrodes are still empty, so it cannot run twice on a
// draft with arcs. Within a family, animators are numbered in the order in which hazards are
// placed.
void placeHazards(Draft& pDraft) {
    const LevelText& text = pDraft.text;
    placeSpikes(pDraft);
    placeSprings(pDraft);
    placeArcs(pDraft);
    for (const Cell cell : text.find("%"))
        place(pDraft, cell, COLLAPSER_STAGE_0, COLLAPSER_TIMINGS, Sharing::OWN);
    for (const Cell cell : text.find("o")) place(pDraft, cell, BUBBLES_00, BUBBLE_TIMINGS, Sharing::SHARED);
    for (const Cell cell : text.find("~"))
        place(pDraft, cell, waterfallAt(text, cell), WATERFALL_TIMINGS, Sharing::SHARED);
}

}  // namespace levels
