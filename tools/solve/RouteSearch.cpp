/*
 * Finds a route by beam search over exact play. Nodes wait in rounds by the frame they have
 * reached; the earliest round is taken out, thinned to the beam's width, and each survivor is
 * hopped on with every slider position. The guide's estimate ranks the nodes, and the parent links
 * of those followed up give the route back at the end. A wider beam starts afresh if the narrow
 * one finds no win in time.
 */
#include "solve/RouteSearch.h"

#include <map>
#include <unordered_set>

#include "engine/FrameTime.h"

namespace solve {
namespace {

constexpr std::array BEAM_WIDTHS{160, 640};
/// Plays compete with those that have lasted about as long, so one that waits for a hazard is not lost.
constexpr int FRAMES_PER_ROUND = 30;
/// No cell may take more than this share of the beam.
constexpr int CELLS_PER_BEAM = 8;
constexpr float GRAIN = 2;
/// The search gives up after so much play without getting any nearer.
constexpr int PATIENCE_FRAMES = 25 * engine::FRAMES_PER_SECOND;

struct Node {
    Moment moment;
    int framesToGo = Guide::NO_WAY;
    /// Which of the nodes followed up led here, and by which slider position.
    int parent = -1;
    int position = CENTRE;

    // Frames played plus the guide's estimate: 90 played and 200 to go rank as 290.
    int expectedFrames() const { return moment.frame + framesToGo; }
};

class BeamSearch {
public:
    BeamSearch(Crew& pCrew, const Guide& pGuide, int pWidth) : mCrew(pCrew), mGuide(pGuide), mWidth(pWidth) {}

    Finding run() {
        mRounds[0].push_back({mCrew.simulator().start()});
        while (!mRounds.empty()) {
            auto round = mRounds.extract(mRounds.begin());
            // Before a win, patience counts from the nearest node so far. After a win at frame
            // 100, round 3 (from frame 90) is still played, but round 4 (from 120) is not.
            if (round.key() * FRAMES_PER_ROUND > mBest.moment.frame + (hasWon() ? 0 : PATIENCE_FRAMES)) break;
            const std::size_t first = mFollowed.size();
            choose(round.mapped());
            followUp(first, round.key());
        }
        return {hasWon(), routeTo(mBest)};
    }

private:
    bool hasWon() const { return mBest.moment.play.hasWon(); }

    /// The most promising that differ from one another.
    void choose(std::vector<Node>& pNodes) {
        std::ranges::stable_sort(pNodes, {}, &Node::expectedFrames);
        std::unordered_set<Key> seen;
        std::unordered_map<Key, int> takenFromCell;
        int room = mWidth;
        for (const Node& node : pNodes) {
            // The nodes are sorted by now, so of those that are alike the one expected to finish
            // first is kept.
            if (!seen.insert(motionKey(node.moment, GRAIN) ^ changesKey(node.moment)).second) continue;
            // A beam of 160 takes at most 20 nodes from one cell. Different sets of stars are
            // counted apart, so a detour for a star is not crowded out.
            if (++takenFromCell[cellKey(node.moment) + node.moment.stars()] > mWidth / CELLS_PER_BEAM)
                continue;
            mFollowed.push_back(node);
            if (--room == 0) break;
        }
    }

    void followUp(std::size_t pFirst, int pRound) {
        const auto hop = [&](Simulator& simulator, std::size_t i) {
            // Each index stands for one pair: `2 * POSITIONS + 3` is the third chosen node with
            // position 3.
            const auto parent = static_cast<int>(pFirst + i / POSITIONS);
            const auto position = static_cast<int>(i % POSITIONS);
            const Moment end = simulator.hop(mFollowed[parent].moment, mCrew.course().launch.rates[position]);
            return Node{end, mGuide.framesToGo(end), parent, position};
        };
        for (const Node& node : mCrew.map((mFollowed.size() - pFirst) * POSITIONS, hop)) {
            if (node.moment.isPlaying()) {
                // This round is already out of the map, so a short hop must go to the next: from
                // frame 40 to 52 is still round 1 by division, but is filed in round 2.
                mRounds[std::max(node.moment.frame / FRAMES_PER_ROUND, pRound + 1)].push_back(node);
                if (!hasWon() && node.framesToGo < mBest.framesToGo) mBest = node;
            } else if (node.framesToGo == 0 && (!hasWon() || node.moment.frame < mBest.moment.frame)) {
                mBest = node;
            }
        }
    }

    Route routeTo(const Node& pEnd) const {
        Route route;
        // Walks back to the start, whose parent is -1, and joins equal neighbours: positions 3, 3,
        // 5 held for 20, 15, 12 frames become 35 at 3 and 12 at 5.
        for (const Node* node = &pEnd; node->parent >= 0; node = &mFollowed[node->parent]) {
            if (route.empty() || route.back().position != node->position) route.push_back({node->position});
            route.back().frames += node->moment.frame - mFollowed[node->parent].moment.frame;
        }
        std::ranges::reverse(route);
        return route;
    }

    Crew& mCrew;
    const Guide& mGuide;
    int mWidth;
    std::map<int, std::vector<Node>> mRounds;
    // Only ever grows, since `parent` is an index into it.
    std::vector<Node> mFollowed;
    Node mBest;
};

}  // namespace

Finding findRoute(Crew& pCrew, const Guide& pGuide) {
    Finding best;
    for (const int width : BEAM_WIDTHS) {
        Finding finding = BeamSearch(pCrew, pGuide, width).run();
        // A win is replaced only by a faster win; anything replaces a loss.
        if (!best.wins || (finding.wins && framesOf(finding.route) < framesOf(best.route)))
            best = std::move(finding);
        if (best.wins && framesOf(best.route) < pCrew.course().allowedFrames()) break;
    }
    return best;
}

}  // namespace solve
