#pragma once

#include <string_view>

#include "art/Noise.h"
#include "art/Sheet.h"

namespace art {

struct TurfStyle {
    Colour light;
    Colour middle;
    Colour dark;
    /// How many tongues of turf hang down in a tile.
    int tongues;
    /// Continues the turf's lower edge from one notch to the next, hanging down to pDepth on the way.
    void (*hang)(Path& pEdge, Vec2 pFrom, Vec2 pTo, float pDepth);
    /// One small flower, seed or spore, at the origin.
    void (*paintSpeck)(Painter&, Random&);
};

/// What makes one theme's ground its own.
struct Land {
    /// Of its drawings.
    std::string_view folder;
    /// Covers the tile. Whatever touches the tile's border must not depend on the generator.
    void (*paintFill)(Painter&, Random&);
    /// The band along every exposed face, and the stones that are set in it.
    Colour crust;
    Colour crustStone;
    /// A stone about the origin that reaches no further than 1 along either axis.
    Path (*stoneShape)(Random&);
    TurfStyle turf;
};

/// Adds every ground piece and every plant.
void paintLand(Sheet& pSheet, const Land& pLand);

}  // namespace art
