#include "art/tiles/GroundPainter.h"

#include <algorithm>
#include <cmath>

#include "art/tiles/Stones.h"
#include "art/tiles/TurfPainter.h"

namespace art {
namespace {

using levels::Face;
using levels::Surroundings;

constexpr float CORNER_ROUNDING = 0.17f;
// The catalogue has no piece for some inner corners. The narrower these bands, the less that shows.
constexpr float CRUST_DEPTH = 0.14f;
constexpr float STONE_INSET = 0.085f;
constexpr float HALO_DEPTH = 0.33f;
constexpr int HALO_STEPS = 10;
constexpr Vec2 BEVEL_SHIFT{0.035f, 0.05f};

std::vector<Face> facesInPicture(std::vector<Face> pFaces) {
    for (Face& face : pFaces) face = {inPicture(face.start), inPicture(face.end), face.exposed};
    return pFaces;
}

struct Contour {
    Path body;
    /// The exposed faces, the neighbours' too: their crust and ink reach into this tile.
    Path coast;
};

/// Rounds off every corner between two exposed faces.
void addOwnFaces(Contour& pContour, const std::vector<Face>& pFaces) {
    for (std::size_t i = 0; i < pFaces.size(); ++i) {
        const Face& before = pFaces[(i + pFaces.size() - 1) % pFaces.size()];
        const Face& face = pFaces[i];
        const Face& after = pFaces[(i + 1) % pFaces.size()];
        const auto trim = [](const Face& trimmed, const Face& other) {
            const Vec2 run = trimmed.end - trimmed.start;
            if (!trimmed.exposed || !other.exposed) return Vec2{};
            return normalised(run) * std::min(CORNER_ROUNDING, length(run) / 2);
        };
        const Vec2 start = face.start + trim(face, before);
        const Vec2 end = face.end - trim(face, after);
        const Vec2 next = after.start + trim(after, face);
        pContour.body.lineTo(start).lineTo(end).quadTo(face.end, next);
        if (face.exposed) pContour.coast.moveTo(start).lineTo(end).quadTo(face.end, next);
    }
    pContour.body.close();
}

Contour contourOf(const Surroundings& pAround) {
    Contour contour;
    addOwnFaces(contour, facesInPicture(pAround.facesOf(0, 0)));
    for (const Face& face : facesInPicture(pAround.neighboursExposedFaces())) {
        contour.coast.moveTo(face.start).lineTo(face.end);
    }
    return contour;
}

/// The ground grows lighter towards the air, so that a mass of it looks deep.
void paintHalo(Painter& pPainter, const Land& pLand, const Path& pCoast) {
    for (int step = 1; step <= HALO_STEPS; ++step) {
        pPainter.stroke(pCoast, pLand.crust.withAlpha(0.045f),
                        2 * HALO_DEPTH * static_cast<float>(step) / HALO_STEPS);
    }
}

/// Whether a stone of that half length and depth, square to pAlong, keeps inside the tile at its inner end.
bool fitsTile(Vec2 pCentre, Vec2 pAlong, Vec2 pReach) {
    const Vec2 tip = pCentre + Vec2{-pAlong.y, pAlong.x} * pReach.y;
    return std::ranges::all_of(std::array{-0.75f, 0.75f}, [&](float side) {
        const Vec2 corner = tip + pAlong * (side * pReach.x);
        return std::max(std::abs(corner.x), std::abs(corner.y)) < 0.5f;
    });
}

/// A row of stones along a face. Each stays inside the tile, so it never needs a neighbour to finish it.
void paintCrustStones(Painter& pPainter, const Land& pLand, const Face& pFace, Random& pRandom) {
    constexpr float STONES_PER_TILE = 3.3f;
    constexpr float LEAST_DEPTH = 0.03f;
    const float span = length(pFace.end - pFace.start);
    const Vec2 along = (pFace.end - pFace.start) / span;
    const int count = std::max(1, static_cast<int>(std::lround(span * STONES_PER_TILE)));
    const std::vector<float> joints = unevenSteps(count, pRandom);
    for (int i = 0; i < count; ++i) {
        const float halfLength = (joints[i + 1] - joints[i]) * span / 2;
        const Vec2 centre =
            pFace.start + along * (joints[i] * span + halfLength) + Vec2{-along.y, along.x} * STONE_INSET;
        Vec2 reach{halfLength * 0.98f, halfLength * pRandom.between(0.8f, 1.1f)};
        while (reach.y >= LEAST_DEPTH && !fitsTile(centre, along, reach)) reach.y -= 0.01f;
        if (reach.y < LEAST_DEPTH) continue;

        const Path stone =
            pLand.stoneShape(pRandom).scaled(reach).turned(std::atan2(along.y, along.x) * 180 / PI);
        paintStone(pPainter, stone.moved(centre),
                   mix(pLand.crustStone, pLand.crust, pRandom.between(0, 0.8f)));
    }
}

void paintCrust(Painter& pPainter, const Land& pLand, const Surroundings& pAround, const Path& pCoast,
                Random& pRandom) {
    pPainter.stroke(pCoast, shaded(pLand.crust, 0.08f), 2 * CRUST_DEPTH);
    for (const Face& face : facesInPicture(pAround.facesOf(0, 0))) {
        const bool isUnderTurf = pAround.at(0, 0).grass && face.looksUp();
        if (face.exposed && !isUnderTurf) paintCrustStones(pPainter, pLand, face, pRandom);
    }
}

/// A line along the coast that is shifted away from the light shows only on the faces that look towards it.
void paintBevel(Painter& pPainter, const Path& pCoast) {
    pPainter.stroke(pCoast.moved(BEVEL_SHIFT), CREAM.withAlpha(0.3f), 2 * OUTLINE);
    pPainter.stroke(pCoast.moved(-BEVEL_SHIFT * 0.6f), INK.withAlpha(0.2f), 3 * OUTLINE);
}

}  // namespace

void paintGround(Painter& pPainter, const Land& pLand, const levels::GroundPiece& pPiece) {
    const Contour contour = contourOf(pPiece.surroundings);
    Random random(static_cast<std::uint32_t>(pPiece.ref) * 7919);

    const Painter::Scope scope(pPainter);
    pPainter.clip(contour.body);
    // On a layer, or each coat would add to the half-covered pixels along the outline.
    pPainter.layer(1, [&] {
        cairo_reset_clip(pPainter.cairo());
        pLand.paintFill(pPainter, random);
        paintHalo(pPainter, pLand, contour.coast);
        paintCrust(pPainter, pLand, pPiece.surroundings, contour.coast, random);
        paintTurf(pPainter, pLand.turf, pPiece.surroundings.turf(), random);
        paintBevel(pPainter, contour.coast);
        pPainter.stroke(contour.coast, INK, 2 * OUTLINE);
    });
}

}  // namespace art
