/*
 * Builds the table of collision edges for the tile images, with each tile reaching from -0.5 to
 * 0.5 both ways. The constructor passes one table through six functions, which fill in groups of
 * references, and then brings the normals to unit length. Spikes, electrodes and springs are
 * written once, pointing up, and turned or mirrored into the other directions. Some edges are then
 * altered by index, so the order of edges within a shape matters here as well as to the tests. A
 * reference that no function fills keeps an empty shape.
 */
#include "ball/MapTileCollideScript.h"

// The routes through the levels depend on every figure here, the irregular ones included.

namespace tumbrix {
namespace {

using namespace tile;
using engine::Vec2;
using Shape = std::vector<CollisionEdge>;
using Table = std::array<Shape, MAX_DEFINED>;

constexpr CollisionType C_GRASS = COLLISON_GRASS;
constexpr CollisionType C_SOIL = COLLISON_SOIL;
constexpr CollisionType C_SPRING = COLLISON_SPRING;
constexpr CollisionType C_ELECTRIC = COLLISON_ELECTRIC;
constexpr CollisionType C_SPIKE = COLLISON_SPIKE;

// The tile's own sides in soil, and its top in grass.
constexpr CollisionEdge TOP{{-0.5f, 0.5f}, {0.5f, 0.5f}, C_SOIL, {0, 1}};
// The four sides run clockwise, each starting where the one before ended, with the normal to the
// left of the way they run.
constexpr CollisionEdge RIGHT{{0.5f, 0.5f}, {0.5f, -0.5f}, C_SOIL, {1, 0}};
constexpr CollisionEdge BOTTOM{{0.5f, -0.5f}, {-0.5f, -0.5f}, C_SOIL, {0, -1}};
constexpr CollisionEdge LEFT{{-0.5f, -0.5f}, {-0.5f, 0.5f}, C_SOIL, {-1, 0}};
constexpr CollisionEdge TURF{TOP.start, TOP.end, C_GRASS, TOP.normal};

// These maps work about the tile's centre, which is the origin, so the same function serves points
// and normals. {0, 1} becomes {0, -1} here, {1, 0} under turnRight and {-1, 0} under turnLeft.
Vec2 halfTurn(Vec2 pPoint) { return -pPoint; }
Vec2 turnRight(Vec2 pPoint) { return {pPoint.y, -pPoint.x}; }
Vec2 turnLeft(Vec2 pPoint) { return {-pPoint.y, pPoint.x}; }
Vec2 flipVertically(Vec2 pPoint) { return {pPoint.x, -pPoint.y}; }
// A mirror image: up goes to left, as with turnLeft, but the old left side ends on top. {-0.3, 0}
// becomes {0, 0.3}, where turnLeft gives {0, -0.3}. Edges keep their places in the list, so this
// decides which side is tested first.
Vec2 flipUpToLeft(Vec2 pPoint) { return {-pPoint.y, -pPoint.x}; }
Vec2 flipUpToRight(Vec2 pPoint) { return {pPoint.y, pPoint.x}; }

// Works on its own copy, so a shape taken from the table stays as it was.
Shape mapped(Shape pShape, Vec2 (*pMap)(Vec2)) {
    for (CollisionEdge& edge : pShape)
        edge = {pMap(edge.start), pMap(edge.end), edge.type, pMap(edge.normal)};
    return pShape;
}

Shape madeOf(CollisionType pType, Shape pShape) {
    for (CollisionEdge& edge : pShape) edge.type = pType;
    return pShape;
}

/// A closed outline that the ball passes through.
Shape outline(CollisionType pType, const std::vector<Vec2>& pPoints) {
    Shape shape;
    for (std::size_t i = 0; i < pPoints.size(); ++i) {
        // The remainder leads from the last point back to the first: of four points, the last edge
        // runs from point 3 to point 0. The normal is left at zero.
        shape.push_back({pPoints[i], pPoints[(i + 1) % pPoints.size()], pType});
    }
    return shape;
}

// Both ends are included, hence the + 1. Each reference gets its own copy, so altering an edge of
// one later leaves the rest alone.
void share(Table& pTable, TileRef pFirst, TileRef pLast, const Shape& pShape) {
    std::fill(pTable.begin() + pFirst, pTable.begin() + pLast + 1, pShape);
}

// Floor slopes keep a quarter of the sideways lean of a square normal: {-0.25, 1} instead of {-1,
// 1} at 45 degrees, and {-0.125, 1} instead of {-0.5, 1} where the floor rises half a tile. The
// steep SOIL_30 floors have {-1, 1} where {-1, 0.5} would be square. Sloping undersides have
// normals square to their edges.
void addGround(Table& pTable) {
    struct SharedShape {
        std::vector<TileRef> refs;
        Shape shape;
    };
    // clang-format off
    const SharedShape ground[] = {
        {{SOIL_DIAG_UP_LF_MAIN}, {{{-0.5f, -0.5f}, {0.5f, 0.5f}, C_SOIL, {-0.25f, 1}}}},
        {{SOIL_DIAG_UP_RT_MAIN}, {{{-0.5f, 0.5f}, {0.5f, -0.5f}, C_SOIL, {0.25f, 1}}}},
        {{SOIL_DIAG_DN_LF_MAIN, GRASS_45_RT_ON_LEDGE_JOIN},
         {{{0.5f, -0.5f}, {-0.5f, 0.5f}, C_SOIL, {-1, -1}}}},
        {{SOIL_DIAG_DN_RT_MAIN, GRASS_45_LF_ON_LEDGE_JOIN},
         {{{0.5f, 0.5f}, {-0.5f, -0.5f}, C_SOIL, {1, -1}}}},
        {{SOIL_30_LF_UP_BTM}, {{{-0.5f, -0.5f}, {0, 0.5f}, C_SOIL, {-1, 1}}}},
        {{SOIL_30_LF_UP_TOP}, {{{0, -0.5f}, {0.5f, 0.5f}, C_SOIL, {-1, 1}}}},
        {{SOIL_30_RT_UP_TOP}, {{{-0.5f, 0.5f}, {0, -0.5f}, C_SOIL, {1, 1}}}},
        {{SOIL_30_RT_UP_BTM}, {{{0, 0.5f}, {0.5f, -0.5f}, C_SOIL, {1, 1}}}},
        {{SOIL_30_LF_DN_TOP}, {{{0, -0.5f}, {-0.5f, 0.5f}, C_SOIL, {-1, -0.5f}}}},
        {{SOIL_30_LF_DN_BTM}, {{{0.5f, -0.5f}, {0, 0.5f}, C_SOIL, {-1, -0.5f}}}},
        {{SOIL_30_RT_DN_BTM}, {{{0, 0.5f}, {-0.5f, -0.5f}, C_SOIL, {1, -0.5f}}}},
        {{SOIL_30_RT_DN_TOP}, {{{0.5f, 0.5f}, {0, -0.5f}, C_SOIL, {1, -0.5f}}}},
        {{SOIL_60_LF_UP_BTM}, {{{-0.5f, -0.5f}, {0.5f, 0}, C_SOIL, {-0.125f, 1}}}},
        {{SOIL_60_LF_UP_TOP}, {{{-0.5f, 0}, {0.5f, 0.5f}, C_SOIL, {-0.125f, 1}}}},
        {{SOIL_60_RT_UP_TOP}, {{{-0.5f, 0.5f}, {0.5f, 0}, C_SOIL, {0.125f, 1}}}},
        {{SOIL_60_RT_UP_BTM}, {{{-0.5f, 0}, {0.5f, -0.5f}, C_SOIL, {0.125f, 1}}}},
        {{SOIL_60_LF_DN_TOP}, {{{0.5f, 0}, {-0.5f, 0.5f}, C_SOIL, {-0.5f, -1}}}},
        {{SOIL_60_LF_DN_BTM, GRASS_30_ONLEDGE_RT_1}, {{{0.5f, -0.5f}, {-0.5f, 0}, C_SOIL, {-0.5f, -1}}}},
        {{SOIL_60_RT_DN_BTM, GRASS_30_ONLEDGE_LF_1}, {{{0.5f, 0}, {-0.5f, -0.5f}, C_SOIL, {0.5f, -1}}}},
        {{SOIL_60_RT_DN_TOP}, {{{0.5f, 0.5f}, {-0.5f, 0}, C_SOIL, {0.5f, -1}}}},
        {{SOIL_CORNER_TOP_LF}, {LEFT, TOP}},
        {{SOIL_EDGE_TOP, SOIL_EDGE_TOP_BTM_JOIN1, SOIL_EDGE_TOP_BTM_JOIN2, SOIL_EDGE_TOP_BTM_JOIN3}, {TOP}},
        {{SOIL_CORNER_TOP_RT}, {TOP, RIGHT}},
        {{SOIL_EDGE_LEFT, GRASS_FLAT_ON_SOIL_60_LF, GRASS_45_LF_ON_LEDGE_JOIN_END}, {LEFT}},
        {{SOIL_EDGE_RIGHT, GRASS_45_RT_ON_LEDGE_JOIN_END}, {RIGHT}},
        {{SOIL_CORNER_BTM_LF}, {LEFT, BOTTOM}},
        {{SOIL_EDGE_BTM}, {BOTTOM}},
        {{SOIL_CORNER_BTM_RGT}, {RIGHT, BOTTOM}},
        {{SOIL_LEDGE_LFT}, {LEFT, TOP, BOTTOM}},
        {{SOIL_LEDGE_CTR}, {TOP, BOTTOM}},
        {{SOIL_LEDGE_EGT}, {TOP, RIGHT, BOTTOM}},
        {{SOIL_COLUMN_TOP}, {LEFT, TOP, RIGHT}},
        {{SOIL_COLUMN_CTR}, {LEFT, RIGHT}},
        {{SOIL_COLUMN_BTM}, {LEFT, RIGHT, BOTTOM}},
        {{SOIL_END_BTM},
         {{{0.5f, 0.5f}, {0.25f, 0.25f}, C_SOIL, {1, -1}},
          {{0.25f, 0.25f}, {-0.25f, 0.25f}, C_SOIL, {0, -1}},
          {{-0.25f, 0.25f}, {-0.5f, 0.5f}, C_SOIL, {-1, -1}}}},
        {{GRASS_FLAT_END_LF_60},
         {{{0, 0.5f}, {0.5f, 0.5f}, C_GRASS, {0, 1}},
          {{0, -0.5f}, {-0.25f, 0}, C_SOIL, {-1, -0.5f}},
          {{-0.25f, 0}, {-0.25f, 0.25f}, C_SOIL, {-1, 0}},
          {{-0.25f, 0.25f}, {0, 0.5f}, C_GRASS, {-0.25f, 1}}}},
        {{GRASS_FLAT_END_LF_45},
         {{{0.25f, 0.5f}, {0.5f, 0.5f}, C_GRASS, {0, 1}},
          {{0.5f, -0.5f}, {0, 0}, C_SOIL, {-1, -1}},
          {{0, 0}, {0, 0.25f}, C_SOIL, {-1, 0}},
          {{0, 0.25f}, {0.25f, 0.5f}, C_GRASS, {-0.25f, 1}}}},
        {{GRASS_FLAT_END_LF_90}, {TURF, LEFT}},
        {{GRASS_FLAT_END_LF_INSOIL, GRASS_FLAT_MID, GRASS_FLAT_ON_SOIL_60_RT_JOIN,
          GRASS_FLAT_ON_SOIL_60_LF_JOIN, GRASS_FLAT_END_RT_INSOIL, GRASS_FLAT_ON_SOIL_45_JOIN_RT,
          GRASS_FLAT_ON_SOIL_45_JOIN_LF, GRASS_FLAT_ON_SOIL_45_JOIN_LFRT},
         {TURF}},
        {{GRASS_FLAT_END_LF_ONLEDGE}, {TURF, BOTTOM, LEFT}},
        {{GRASS_FLAT_ON_LEDGE_MID}, {TURF, BOTTOM}},
        {{GRASS_FLAT_ON_SOIL_60_RT}, {{{0.5f, -0.5f}, {0.5f, 0.5f}, C_SOIL, {1, 0}}}},
        {{GRASS_FLAT_END_RT_60},
         {{{-0.5f, 0.5f}, {0, 0.5f}, C_GRASS, {0, 1}},
          {{0, 0.5f}, {0.25f, 0.25f}, C_GRASS, {0.25f, 1}},
          {{0.25f, 0.25f}, {0.25f, 0}, C_SOIL, {1, 0}},
          {{0.25f, 0}, {0, -0.5f}, C_SOIL, {1, -0.5f}}}},
        {{GRASS_FLAT_END_RT_45},
         {{{-0.5f, 0.5f}, {-0.25f, 0.5f}, C_GRASS, {0, 1}},
          {{-0.25f, 0.5f}, {0, 0.25f}, C_GRASS, {0.25f, 1}},
          {{0, 0.25f}, {0, 0}, C_SOIL, {1, 0}},
          {{0, 0}, {-0.5f, -0.5f}, C_SOIL, {1, -1}}}},
        {{GRASS_FLAT_END_RT_90}, {TURF, RIGHT}},
        {{GRASS_FLAT_END_RT_ONLEDGE}, {TURF, RIGHT, BOTTOM}},
        {{GRASS_FLAT_ON_COLUMN}, {TURF, RIGHT, LEFT}},
        {{GRASS_FLAT_ON_FLOAT},
         {TURF,
          {{0.5f, 0.5f}, {0.5f, 0}, C_SOIL, {1, 0}},
          {{0.5f, 0}, {0.25f, -0.25f}, C_SOIL, {1, -1}},
          {{0.25f, -0.25f}, {-0.25f, -0.25f}, C_SOIL, {0, -1}},
          {{-0.25f, -0.25f}, {-0.5f, 0}, C_SOIL, {-1, -1}},
          {{-0.5f, 0}, {-0.5f, 0.5f}, C_SOIL, {-1, 0}}}},
        {{GRASS_45_LF_MAIN, GRASS_45_LF_ON_LEDGE_MAIN},
         {{{-0.5f, -0.5f}, {0.5f, 0.5f}, C_GRASS, {-0.25f, 1}}}},
        {{GRASS_45_RT_MAIN, GRASS_45_RT_ON_LEDGE_MAIN},
         {{{-0.5f, 0.5f}, {0.5f, -0.5f}, C_GRASS, {0.25f, 1}}}},
        {{GRASS_45_LF_ON_LEDGE_MAIN_END}, {{{-0.5f, -0.5f}, {0.5f, 0.5f}, C_GRASS, {-0.25f, 1}}, RIGHT}},
        {{GRASS_45_RT_ON_LEDGE_MAIN_END}, {{{-0.5f, 0.5f}, {0.5f, -0.5f}, C_GRASS, {0.25f, 1}}, LEFT}},
        {{GRASS_45_LF_ON_LEDGE_END}, {{{0.5f, 0.5f}, {-0.5f, -0.5f}, C_SOIL, {1, -1}}, LEFT}},
        {{GRASS_45_RT_ON_LEDGE_END}, {RIGHT, {{0.5f, -0.5f}, {-0.5f, 0.5f}, C_SOIL, {-1, -1}}}},
        {{GRASS_30_LF_1, GRASS_30_LF_1_WITH_BUSH}, {{{-0.5f, -0.5f}, {0.5f, 0}, C_GRASS, {-0.125f, 1}}}},
        {{GRASS_30_LF_2, GRASS_30_ONLEDGE_LF_2, GRASS_30_LF_2_WITH_BUSH},
         {{{-0.5f, 0}, {0.5f, 0.5f}, C_GRASS, {-0.125f, 1}}}},
        {{GRASS_30_RT_2, GRASS_30_ONLEDGE_RT_2, GRASS_30_RT_1_WITH_BUSH},
         {{{-0.5f, 0.5f}, {0.5f, 0}, C_GRASS, {0.125f, 1}}}},
        {{GRASS_30_RT_3, GRASS_30_RT_2_WITH_BUSH}, {{{-0.5f, 0}, {0.5f, -0.5f}, C_GRASS, {0.125f, 1}}}},
        {{GRASS_30_LF_LEFT_END},
         {{{-0.5f, -0.5f}, {-0.5f, 0}, C_SOIL, {-1, 0}}, {{-0.5f, 0}, {0.5f, 0.5f}, C_GRASS, {-0.125f, 1}}}},
        {{GRASS_30_RT_RIGHT_END},
         {{{-0.5f, 0.5f}, {0.5f, 0}, C_GRASS, {0.125f, 1}}, {{0.5f, 0}, {0.5f, -0.5f}, C_SOIL, {1, 0}}}},
        {{GRASS_30_LF_RIGHT_END},
         {{{-0.5f, -0.5f}, {0.5f, 0}, C_GRASS, {-0.125f, 1}}, {{0.5f, 0}, {0.5f, -0.5f}, C_SOIL, {1, 0}}}},
        {{GRASS_30_RT_LEFT_END},
         {{{-0.5f, -0.5f}, {-0.5f, 0}, C_SOIL, {-1, 0}}, {{-0.5f, 0}, {0.5f, -0.5f}, C_GRASS, {0.125f, 1}}}},
        {{GRASS_FLAT_LFT_END_ON_SOIL_30},
         {TURF,
          {{0.5f, -0.5f}, {-0.5f, 0}, C_SOIL, {-0.5f, -1}},
          {{-0.5f, 0}, {-0.5f, 0.5f}, C_SOIL, {-1, 0}}}},
        {{GRASS_FLAT_RGT_END_ON_SOIL_30},
         {TURF, {{0.5f, 0.5f}, {0.5f, 0}, C_SOIL, {1, 0}}, {{0.5f, 0}, {-0.5f, -0.5f}, C_SOIL, {0.5f, -1}}}},
    };
    // clang-format on
    for (const auto& [refs, shape] : ground) {
        for (const TileRef ref : refs) pTable[ref] = shape;
    }
    // These stages all have the full square, so crumbling from one to the next does not change
    // what the ball meets.
    share(pTable, COLLAPSER_STAGE_0, COLLAPSER_STAGE_5,
          madeOf(COLLISON_COLLAPSER, {LEFT, TOP, RIGHT, BOTTOM}));
}

/// An upward spike with its tip `pTip` tenths of a tile above the centre. Only the top three tenths hurt.
Shape spike(int pTip) {
    const float tip = static_cast<float>(pTip) / 10;
    // Subtracting in whole tenths makes the neck of a tip at -2 exactly -0.5, so that the test
    // below adds no flanks. A tip at 3 has its neck at 0, above flanks half a tile high.
    const float neck = std::max(static_cast<float>(pTip - 3) / 10, -0.5f);
    Shape shape{{{-0.3f, neck}, {-0.3f, tip}, C_SPIKE},
                {{-0.3f, tip}, {0.3f, tip}, C_SPIKE},
                {{0.3f, tip}, {0.3f, neck}, C_SPIKE}};
    if (neck > -0.5f) {
        shape.insert(shape.begin(), {{-0.3f, -0.5f}, {-0.3f, neck}, C_SOIL, {-1, 0}});
        shape.push_back({{0.3f, neck}, {0.3f, -0.5f}, C_SOIL, {1, 0}});
    }
    return shape;
}

void addSpikes(Table& pTable) {
    // The tip sinks a tenth per frame, from 0.3 in frame 0 to -0.4 in frame 7. Frames 0 to 4 have
    // five edges, with the spike at 1 to 3; frames 5 to 7 have only the spike's three.
    for (int frame = 0; frame < 8; ++frame) {
        const Shape up = spike(3 - frame);
        pTable[SPIKE_UP_1 + frame] = up;
        pTable[SPIKE_DN_1 + frame] = mapped(up, halfTurn);
        // The turn to the right and the mirroring to the left both put the old left side on top,
        // so the upper side comes first in either list.
        pTable[SPIKE_RT_1 + frame] = mapped(up, turnRight);
        pTable[SPIKE_LF_1 + frame] = mapped(up, flipUpToLeft);
    }
    // These changes must follow the loop, which would overwrite them. Index 3 is the right wall of
    // the spike; it exists because frame 4, with its neck at -0.4, still has flanks.
    pTable[SPIKE_UP_5][3].normal = {1, 0};
    pTable[SPIKE_DN_5][1].normal = {1, 0};
    // The half turn takes this frame's neck from -0.1 to 0.1. On the left it is moved to -0.1, in
    // both edges that meet there, so that they stay joined.
    pTable[SPIKE_DN_2][3].end = pTable[SPIKE_DN_2][4].start = {-0.3f, -0.1f};
}

void addElectrodes(Table& pTable) {
    const CollisionEdge leftFlank{{-0.35f, -0.5f}, {-0.25f, -0.1f}, C_SOIL, {-4, 1}};
    const CollisionEdge rightFlank{{0.25f, -0.1f}, {0.35f, -0.5f}, C_SOIL, {4, 1}};
    const Shape resting{leftFlank,
                        {{-0.25f, -0.1f}, {0, 0}, C_SOIL, {-1, 1}},
                        {{0, 0}, {0.25f, -0.1f}, C_SOIL, {1, 1}},
                        rightFlank};
    // Indices 0 and 6 are the flanks, 1 and 5 the soil shoulders, and 2 to 4 the electric edges,
    // which reach the top of the tile. The changes by index below count on this order.
    const Shape powered{leftFlank,
                        {{-0.25f, -0.1f}, {-0.1f, 0}, C_SOIL, {-1, 1}},
                        {{-0.1f, 0}, {-0.1f, 0.5f}, C_ELECTRIC},
                        {{-0.1f, 0.5f}, {0.1f, 0.5f}, C_ELECTRIC},
                        {{0.1f, 0.5f}, {0.1f, 0}, C_ELECTRIC},
                        {{0.1f, 0}, {0.25f, -0.1f}, C_SOIL, {1, 1}},
                        rightFlank};
    share(pTable, ELECTRODE_UP_GREEN, ELECTRODE_UP_RED, resting);
    pTable[ELECTRODE_UP_POWERED_ON] = powered;
    // The UP shapes must be in the table by now, as the others are mapped from them. The LF
    // references get the shape that points right, the RT ones the shape that points left.
    for (int frame = 0; frame < 4; ++frame) {
        const Shape& up = pTable[ELECTRODE_UP_GREEN + frame];
        pTable[ELECTRODE_DN_GREEN + frame] = mapped(up, halfTurn);
        pTable[ELECTRODE_LF_GREEN + frame] = mapped(up, turnRight);
        pTable[ELECTRODE_RT_GREEN + frame] = mapped(up, turnLeft);
    }
    // The turn gave the shoulder at index 1 the normal {1, 1}; this one is steeper. The electric
    // edges, 2 to 4, get the same one in place of zero.
    for (int edge = 1; edge <= 4; ++edge) pTable[ELECTRODE_LF_POWERED_ON][edge].normal = {0.5f, 1};
    pTable[ELECTRODE_LF_POWERED_ON][5].normal = {-0.5f, -1};
    pTable[ELECTRODE_RT_POWERED_ON][1].normal = {-0.5f, -1};
    pTable[ELECTRODE_RT_POWERED_ON][5].normal = {-0.5f, 1};
}

void addArcs(Table& pTable) {
    // Takes half the width and half the height: bar(0.5f, 0.1f) spans the tile from side to side
    // and is 0.2 high.
    const auto bar = [](float x, float y) {
        return outline(C_ELECTRIC, {{-x, -y}, {-x, y}, {x, y}, {x, -y}});
    };
    share(pTable, ELECTRIC_ARC_H1_FD, ELECTRIC_ARC_H4_BKMIR, bar(0.5f, 0.1f));
    share(pTable, ELECTRIC_ARC_V1_FD, ELECTRIC_ARC_V4_BKMIR, bar(0.1f, 0.5f));
}

void addSprings(Table& pTable) {
    const Shape up{{{-0.35f, -0.5f}, {-0.35f, -0.1f}, C_SOIL, {-1, 0}},
                   {{-0.35f, -0.1f}, {0.35f, -0.1f}, C_SPRING, {0, 1}},
                   {{0.35f, -0.1f}, {0.35f, -0.5f}, C_SOIL, {1, 0}}};
    // A sideways spring also throws the ball a little upward.
    Shape left = mapped(up, turnLeft);
    // Index 1 is the plate between the two flanks. At unit length this is about {-0.89, 0.45}.
    left[1].normal = {-1, 0.5f};
    Shape right = mapped(up, flipUpToRight);
    right[1].normal = {1, 0.5f};

    // One shape serves from compressed to extended, so the animation does not move the plate that
    // the ball meets.
    share(pTable, SPRING_UP_COMPRESSED, SPRING_UP_EXTENDED, up);
    share(pTable, SPRING_DN_COMPRESSED, SPRING_DN_EXTENDED, mapped(up, flipVertically));
    share(pTable, SPRING_LF_COMPRESSED, SPRING_LF_EXTENDED, left);
    share(pTable, SPRING_RT_COMPRESSED, SPRING_RT_EXTENDED, right);
}

void addItems(Table& pTable) {
    // clang-format off
    pTable[EXIT_TILE] = outline(COLLISON_EXIT, {
        {-0.25f, -0.5f}, {-0.5f, -0.25f}, {-0.5f, 0.25f}, {-0.25f, 0.5f},
        {0.25f, 0.5f}, {0.5f, 0.25f}, {0.5f, -0.25f}, {0.25f, -0.5f}});
    pTable[BOMB] = outline(COLLISON_BOMB, {
        {-0.2f, -0.5f}, {-0.4f, -0.3f}, {-0.4f, 0.1f}, {-0.2f, 0.3f},
        {0.2f, 0.3f}, {0.4f, 0.1f}, {0.4f, -0.3f}, {0.2f, -0.5f}});
    const Shape pickUp = outline(COLLISON_NONE, {
        {-0.25f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.25f}, {0.5f, -0.25f},
        {0.25f, -0.5f}, {-0.25f, -0.5f}, {-0.5f, -0.25f}, {-0.5f, 0.25f}});
    // Ten points make ten edges, edge i starting at point i. The start of edge 7 is moved before
    // the loop makes its six copies.
    Shape star = outline(COLLISON_NONE, {
        {0, 0.45f}, {0.2f, 0.2f}, {0.45f, 0.15f}, {0.2f, -0.15f}, {0.25f, -0.45f},
        {0, -0.25f}, {-0.25f, -0.45f}, {-0.2f, -0.25f}, {-0.45f, 0.15f}, {-0.2f, 0.2f}});
    // clang-format on
    star[7].start = {0.2f, -0.15f};

    for (int i = 0; i < 6; ++i) {
        // Adding i to both needs the references and the collision types to list the six in the
        // same consecutive order.
        pTable[STAR_YELLOW + i] = madeOf(static_cast<CollisionType>(COLLISON_STAR_YELLOW + i), star);
        pTable[BALL_VOLLEY + i] = madeOf(static_cast<CollisionType>(COLLISON_BALL_VOLLEYBALL + i), pickUp);
    }
}

}  // namespace

MapTileCollideScript::MapTileCollideScript() {
    for (const auto add : {addGround, addSpikes, addElectrodes, addArcs, addSprings, addItems}) {
        add(TILE_COLLIDE_BOUNDS);
    }
    for (Shape& shape : TILE_COLLIDE_BOUNDS) {
        // Coming last, this lets the normals above be written at any length: {-4, 1} becomes about
        // {-0.97, 0.24}.
        for (CollisionEdge& edge : shape) edge.normal = normalised(edge.normal);
    }
}

}  // namespace tumbrix
