/*
 * Chooses a tile for each solid cell by comparing its surroundings with those each catalogue piece
 * was painted for. First the grass of blocks is settled, then every cell that is not air is
 * reduced to a `Fit`. Pieces must agree in shape, exposed faces and turf surface; among those that
 * do, the smallest mismatch in turf ends and rim wins, and noise breaks ties. A cell that no piece
 * agrees with is reported as a fault and keeps an empty tile. Tufts are a separate pass over the
 * finished tiles.
 */
#include "levels/GroundTiler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levels/GroundPieces.h"
#include "levels/Scatter.h"

namespace levels {
namespace {

using engine::Vec2;
using tumbrix::TileRef;
using namespace tumbrix::tile;

constexpr int PROBES_PER_SIDE = 8;
/// About how far into the ground the painted rim reaches.
constexpr float RIM_DEPTH = 0.3f;
/// A turf that ends badly shows more than any rim that does.
constexpr int TURF_END_PENALTY = 1000;
// Plain fill gets a find when its noise is a multiple of this.
constexpr unsigned FILL_CELLS_PER_FIND = 19;

/// What a cell asks of a piece, or what a piece offers.
struct Fit {
    // These must agree.
    GroundShape shape;
    // In the order of the shape's outline, so two lists can be compared only between equal shapes.
    std::vector<bool> exposedFaces;
    Turf turf;
    // This should: how far the air is from points all round the cell's border, in hundredths of a cell.
    std::vector<int> rim;
};

float distanceTo(const Face& pFace, Vec2 pPoint) {
    const Vec2 run = pFace.end - pFace.start;
    // Clamping keeps the nearest point on the face itself rather than on its endless line. The
    // face must have some length, or this divides by zero.
    const float along = std::clamp(dot(pPoint - pFace.start, run) / dot(run, run), 0.f, 1.f);
    return length(pFace.start + run * along - pPoint);
}

std::vector<int> rimOf(const Surroundings& pAround) {
    // The cell's own faces are left out, as `hasSameEdges` compares those exactly.
    const std::vector<Face> faces = pAround.neighboursExposedFaces();
    std::vector<int> rim;
    for (int probe = 0; probe < PROBES_PER_SIDE; ++probe) {
        // Probes sit in the middle of eighths, from -0.4375 to 0.4375, and so avoid the corners.
        const float along = (static_cast<float>(probe) + 0.5f) / PROBES_PER_SIDE - 0.5f;
        for (const Vec2 point : {Vec2{along, 0.5f}, {along, -0.5f}, {0.5f, along}, {-0.5f, along}}) {
            // Air farther off than the rim's depth makes no difference to the painting. With air
            // only at the upper left, the top probes read 6, 19 and then 30 for all the rest.
            float distance = RIM_DEPTH;
            for (const Face& face : faces) distance = std::min(distance, distanceTo(face, point));
            rim.push_back(static_cast<int>(std::lround(distance * 100)));
        }
    }
    return rim;
}

Fit fitOf(const Surroundings& pAround) {
    Fit fit{pAround.at(0, 0).shape, {}, pAround.turf(), rimOf(pAround)};
    for (const Face& face : pAround.facesOf(0, 0)) fit.exposedFaces.push_back(face.exposed);
    return fit;
}

bool hasSameEdges(const Fit& pA, const Fit& pB) {
    return pA.shape == pB.shape && pA.exposedFaces == pB.exposedFaces;
}

int mismatch(const Fit& pA, const Fit& pB) {
    const int turfEnds = (pA.turf.endsLeft != pB.turf.endsLeft) + (pA.turf.endsRight != pB.turf.endsRight);
    // The rim has 32 probes of at most 30 each, so it can add up to no more than 960. One wrong
    // turf end thus outweighs any rim.
    int total = TURF_END_PENALTY * turfEnds;
    // Both rims come from `rimOf`, so they have the same length and the same order of probes.
    for (std::size_t i = 0; i < pA.rim.size(); ++i) total += std::abs(pA.rim[i] - pB.rim[i]);
    return total;
}

struct Offer {
    TileRef ref;
    Fit fit;
};

const std::vector<Offer>& offers() {
    static const std::vector<Offer> OFFERS = [] {
        std::vector<Offer> all;
        for (const auto& [ref, surroundings] : groundPieces()) {
            // The finds are drawn like plain fill and would tie with it, turning up far too often.
            // `pick` brings them in instead.
            if (std::ranges::count(BURIED_FINDS, ref) == 0) all.push_back({ref, fitOf(surroundings)});
        }
        return all;
    }();
    return OFFERS;
}

/// The pieces that suit a cell equally well, and better than any other.
std::vector<TileRef> bestPiecesFor(const Fit& pWanted) {
    std::vector<TileRef> best;
    int least = std::numeric_limits<int>::max();
    for (const auto& [ref, fit] : offers()) {
        if (!hasSameEdges(fit, pWanted) || fit.turf.surface != pWanted.turf.surface) continue;
        const int off = mismatch(fit, pWanted);
        // A better piece discards the earlier ones, and an equal one joins them: mismatches of 40,
        // 12, 12 and 30 leave the second and third. If nothing agrees, the list stays empty.
        if (off < least) best.clear();
        least = std::min(least, off);
        if (off == least) best.push_back(ref);
    }
    return best;
}

std::string whyNothingSuits(const Surroundings& pAround) {
    // A cell without grass can have turf only from the cell above, so this singles out the hanging
    // turf.
    if (!pAround.at(0, 0).grass && !pAround.turf().surface.empty()) {
        return "no tile of this shape carries on the turf of the slope above; put more ground around it";
    }
    return "no tile of this shape has edges on just the faces that are exposed here";
}

TileRef pick(const std::vector<TileRef>& pPieces, unsigned pNoise) {
    // Needs at least one piece. Noise 38 is twice 19, so it yields find number 2; the quotient
    // chooses because the remainder is 0 for every find.
    if (pPieces.front() == SOIL_SOLID && pNoise % FILL_CELLS_PER_FIND == 0) {
        return BURIED_FINDS[pNoise / FILL_CELLS_PER_FIND % BURIED_FINDS.size()];
    }
    return pPieces[pNoise % pPieces.size()];
}

Surroundings surroundingsOf(const GroundGrid& pGround, int pColumn, int pRow) {
    const int columns = static_cast<int>(pGround[pRow].size());
    Surroundings around;
    for (int up = -1; up <= 1; ++up) {
        const bool isInMap = pRow + up >= 0 && pRow + up < std::ssize(pGround);
        for (int right = -1; right <= 1; ++right) {
            // Adding the width keeps the index from going negative: left of column 0 in a map of
            // 10 columns is column 9.
            around.at(right, up) = isInMap ? pGround[pRow + up][(pColumn + right + columns) % columns]
                                           : Ground{GroundShape::BLOCK};
        }
    }
    return around;
}

/// Drops the grass of covered blocks and makes islets of those that stand alone.
GroundGrid settled(const GroundGrid& pGround) {
    GroundGrid result = pGround;
    for (int row = 0; row < std::ssize(pGround); ++row) {
        for (int column = 0; column < std::ssize(pGround[row]); ++column) {
            Ground& cell = result[row][column];
            if (cell != Ground{GroundShape::BLOCK, true}) continue;
            // Reads the original grid, not the one being changed, so an islet made earlier in the
            // scan cannot alter the faces of a later cell.
            const std::vector<Face> faces = surroundingsOf(pGround, column, row).facesOf(0, 0);
            // A block has a top side, so the search always finds one.
            cell.grass = std::ranges::find_if(faces, &Face::looksUp)->exposed;
            // Each side needs only some air along it for the block to count as standing alone.
            if (std::ranges::all_of(faces, &Face::exposed)) cell.shape = GroundShape::ISLET;
        }
    }
    return result;
}

}  // namespace

Tiling tileGround(const GroundGrid& pGround) {
    const GroundGrid ground = settled(pGround);
    Tiling tiling;
    for (int row = 0; row < std::ssize(ground); ++row) {
        tiling.tiles.emplace_back(ground[row].size(), EMPTY_TILE);
        for (int column = 0; column < std::ssize(ground[row]); ++column) {
            if (ground[row][column].shape == GroundShape::AIR) continue;
            const Surroundings around = surroundingsOf(ground, column, row);
            const std::vector<TileRef> pieces = bestPiecesFor(fitOf(around));
            if (pieces.empty()) {
                tiling.faults.push_back({column, row, whyNothingSuits(around)});
            } else {
                // Counted from the top, or every level would have the same finds under its first floor.
                const int depth = static_cast<int>(ground.size()) - row;
                tiling.tiles[row][column] = pick(pieces, scatter(column, depth));
            }
        }
    }
    return tiling;
}

void scatterTufts(const GroundGrid& pGround, TileGrid& pTiles) {
    constexpr std::array CHOICES{BUSH_0_1PART_LF, BUSH_0_1PART_RT, EMPTY_TILE, EMPTY_TILE};
    // Starts at 1 because each cell looks at the one below it.
    for (int row = 1; row < std::ssize(pGround); ++row) {
        for (int column = 0; column < std::ssize(pGround[row]); ++column) {
            if (pTiles[row][column] == EMPTY_TILE &&
                pGround[row - 1][column] == Ground{GroundShape::BLOCK, true}) {
                pTiles[row][column] = CHOICES[scatter(column, row) % CHOICES.size()];
            }
        }
    }
}

}  // namespace levels
