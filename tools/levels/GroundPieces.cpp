/*
 * Lists, for each ground tile, a sample of the terrain it is painted for, drawn as a cell with its
 * eight neighbours. The drawings are kept as text and parsed into `Surroundings` when the table is
 * first asked for. The tiler then derives the same features from a drawing as from a real map cell
 * and compares the two. Both sides see just nine cells and take what lies beyond as solid, which
 * is what makes them comparable.
 */
#include "levels/GroundPieces.h"

namespace levels {
namespace {

using namespace tumbrix::tile;

// Kept as plain text so that the table can be constexpr; the glyphs are looked up at run time.
struct Row {
    // Eleven characters: three groups of three with a separator between them. In "..r .r# r##" the
    // piece itself is the 'r' at index 5, with air to its left, a block to its right and another
    // slope at its upper right.
    std::string_view surroundings;  ///< The row above, the piece's own, the row below.
    tumbrix::TileRef ref;
};

// A drawing matters through what the tiler measures: the middle shape, which of its faces are
// exposed, its turf, and the distance to air around its border. "... .## .##" gives a block with
// its top and left exposed. Neighbours that change none of these may be drawn in more than one
// way. Grass on a neighbour counts too: "... #== ###" differs from "... === ###" only in that the
// turf ends on the left. Identical drawings tie, and the tiler picks among them by noise.
// SOIL_SOLID must stay ahead of the other plain fill, since the tiler knows fill by the first
// piece in the tie.
constexpr Row ROWS[] = {
    // Fill. The joins that no arrangement of shapes calls for are more of it, differently painted.
    {"### ### ###", SOIL_SOLID},
    {"### ### ###", SOIL_DIAG_UP_RTLF_JOIN},
    {"### ### ###", SOIL_DIAG_DN_RTLF_JOIN},
    {"### ### ###", SOIL_30_LFRT_UP_JOIN},
    {"### ### ###", SOIL_30_LFRT_DN_JOIN},
    {"### ### ###", SOIL_60_LF_UPDN_JOIN},
    {"### ### ###", SOIL_60_RT_UPDN_JOIN},
    {"### ### ###", SOIL_INNER_CONVEX_TOP_LF},
    {"### ### ###", SOIL_INNER_CONVEX_TOP_RT},
    {"### ### ###", SOIL_INNER_CONVEX_BTM_LF},
    {"### ### ###", SOIL_INNER_CONVEX_BTM_RT},

    // Inner corners.
    {".## ### ###", SOIL_INNER_TOP_LF},
    {".#. ### ###", SOIL_INNER_TOP},
    {"##. ### ###", SOIL_INNER_TOP_RT},
    {".## ### .##", SOIL_INNER_LFT},
    {".#. ### .#.", SOIL_INNER_INNER},
    {"##. ### ##.", SOIL_INNER_RGT},
    {"### ### .##", SOIL_INNER_BTM_LF},
    {"### ### .#.", SOIL_INNER_BTM},
    {"### ### ##.", SOIL_INNER_BTM_RT},

    // Bare blocks.
    {"... .## .##", SOIL_CORNER_TOP_LF},
    {"... ### ###", SOIL_EDGE_TOP},
    {"... ### .##", SOIL_EDGE_TOP_BTM_JOIN1},
    {"... ### ##.", SOIL_EDGE_TOP_BTM_JOIN2},
    {"... ### .#.", SOIL_EDGE_TOP_BTM_JOIN3},
    {"... ##. ##.", SOIL_CORNER_TOP_RT},
    {".## .## .##", SOIL_EDGE_LEFT},
    {"##. ##. ##.", SOIL_EDGE_RIGHT},
    {".## .## ...", SOIL_CORNER_BTM_LF},
    {"### ### ...", SOIL_EDGE_BTM},
    {"##. ##. ...", SOIL_CORNER_BTM_RGT},
    {"... .## ...", SOIL_LEDGE_LFT},
    {"... ### ...", SOIL_LEDGE_CTR},
    {"... ##. ...", SOIL_LEDGE_EGT},
    {"... .#. .#.", SOIL_COLUMN_TOP},
    {".#. .#. .#.", SOIL_COLUMN_CTR},
    {".#. .#. ...", SOIL_COLUMN_BTM},
    {".#. .u. ...", SOIL_END_BTM},

    // Bare slopes of 45 degrees.
    {"..r .r# r##", SOIL_DIAG_UP_LF_MAIN},
    {"f.. #f. ##f", SOIL_DIAG_UP_RT_MAIN},
    {"q## .q# ..q", SOIL_DIAG_DN_LF_MAIN},
    {"##p #p. p..", SOIL_DIAG_DN_RT_MAIN},
    {".r# r## ###", SOIL_DIAG_UP_LF_JOIN},
    {"#f. ##f ###", SOIL_DIAG_UP_RT_JOIN},
    {"### q## .q#", SOIL_DIAG_DN_LF_JOIN},
    {"### ##p #p.", SOIL_DIAG_DN_RT_JOIN},
    {".r# ### .q#", SOIL_DIAG_UPDN_LF_JOIN},
    {"#f. ### #p.", SOIL_DIAG_UPDN_RT_JOIN},
    {".r# r#p #p.", SOIL_DIAG_UPLF_DNRT_JOIN},
    {"#f. q#f .q#", SOIL_DIAG_UPRT_DNLF_JOIN},

    // Bare shallow slopes.
    {"... .ab b##", SOIL_60_LF_UP_BTM},
    {"..a ab# ###", SOIL_60_LF_UP_TOP},
    {"d.. #cd ###", SOIL_60_RT_UP_TOP},
    {"... cd. ##c", SOIL_60_RT_UP_BTM},
    {"2## .12 ...", SOIL_60_LF_DN_TOP},
    {"### 12# ..1", SOIL_60_LF_DN_BTM},
    {"### #34 4..", SOIL_60_RT_DN_BTM},
    {"##3 34. ...", SOIL_60_RT_DN_TOP},
    {".ab b## ###", SOIL_60_LF_UP_JOIN},
    {"cd. ##c ###", SOIL_60_RT_UP_JOIN},
    {"### 2## .12", SOIL_60_LF_DN_JOIN},
    {"### ##3 34.", SOIL_60_RT_DN_JOIN},

    // Steep slopes.
    {".i# .h# i##", SOIL_30_LF_UP_BTM},
    {"..h .i# .h#", SOIL_30_LF_UP_TOP},
    {"k.. #j. #k.", SOIL_30_RT_UP_TOP},
    {"#j. #k. ##j", SOIL_30_RT_UP_BTM},
    {"7## .5# .7#", SOIL_30_LF_DN_TOP},
    {".5# .7# ..5", SOIL_30_LF_DN_BTM},
    {"#6. #8. 6..", SOIL_30_RT_DN_BTM},
    {"##8 #6. #8.", SOIL_30_RT_DN_TOP},
    {".h# i## h##", SOIL_30_LF_UP_JOIN},
    {"#k. ##j ##k", SOIL_30_RT_UP_JOIN},
    {"5## 7## .5#", SOIL_30_LF_DN_JOIN},
    {"##6 ##8 #6.", SOIL_30_RT_DN_JOIN},

    // Level grass.
    {"... === ###", GRASS_FLAT_MID},
    {"... === ###", GRASS_FLAT_ON_SOIL_60_LF_JOIN},
    {"... === ###", GRASS_FLAT_ON_SOIL_60_RT_JOIN},
    {"... === .##", GRASS_FLAT_ON_SOIL_45_JOIN_LF},
    {"... === ##.", GRASS_FLAT_ON_SOIL_45_JOIN_RT},
    {"... === .#.", GRASS_FLAT_ON_SOIL_45_JOIN_LFRT},
    {"... #== ###", GRASS_FLAT_END_LF_INSOIL},
    {"... ==# ###", GRASS_FLAT_END_RT_INSOIL},
    {"... .== .##", GRASS_FLAT_END_LF_90},
    {"... ==. ##.", GRASS_FLAT_END_RT_90},
    {"... .== ...", GRASS_FLAT_END_LF_ONLEDGE},
    {"... === ...", GRASS_FLAT_ON_LEDGE_MID},
    {"... ==. ...", GRASS_FLAT_END_RT_ONLEDGE},
    {"... .=. .#.", GRASS_FLAT_ON_COLUMN},
    {"... .O. ...", GRASS_FLAT_ON_FLOAT},
    {"... .<= ...", GRASS_FLAT_LFT_END_ON_SOIL_30},
    {"... =>. ...", GRASS_FLAT_RGT_END_ON_SOIL_30},
    {"... .(= ...", GRASS_FLAT_END_LF_45},
    {"... =). ...", GRASS_FLAT_END_RT_45},
    {"... .[= .7#", GRASS_FLAT_END_LF_60},
    {"... =]. #8.", GRASS_FLAT_END_RT_60},

    // Grass slopes of 45 degrees, and what lies under them.
    {"..R .R# R##", GRASS_45_LF_MAIN},
    {"F.. #F. ##F", GRASS_45_RT_MAIN},
    {"... .R# R##", GRASS_45_LF_ON_LEDGE_MAIN},
    {"... #F. ##F", GRASS_45_RT_ON_LEDGE_MAIN},
    {"... .R. R#.", GRASS_45_LF_ON_LEDGE_MAIN_END},
    {"... .F. .#F", GRASS_45_RT_ON_LEDGE_MAIN_END},
    {".R# R## ###", GRASS_45_LF_JOIN},
    {"#F. ##F ###", GRASS_45_RT_JOIN},
    {".R# ### ###", GRASS_45_LF_ENDINSOIL},
    {"#F. ### ###", GRASS_45_RT_ENDINSOIL},
    {".R# Rp. p..", GRASS_45_LF_ON_LEDGE_JOIN},
    {"#F. .qF ..q", GRASS_45_RT_ON_LEDGE_JOIN},
    {".R# .## .##", GRASS_45_LF_ON_LEDGE_JOIN_END},
    {"#F. ##. ##.", GRASS_45_RT_ON_LEDGE_JOIN_END},
    {".R# .p. ...", GRASS_45_LF_ON_LEDGE_END},
    {"#F. .q. ...", GRASS_45_RT_ON_LEDGE_END},

    // Shallow grass slopes, and what lies under their lower halves.
    {"... .AB B##", GRASS_30_LF_1},
    {"... .AB B##", GRASS_30_LF_1_WITH_BUSH},
    {"..A AB# ###", GRASS_30_LF_2},
    {"..A AB# ###", GRASS_30_LF_2_WITH_BUSH},
    {"D.. #CD ###", GRASS_30_RT_2},
    {"D.. #CD ###", GRASS_30_RT_1_WITH_BUSH},
    {"... CD. ##C", GRASS_30_RT_3},
    {"... CD. ##C", GRASS_30_RT_2_WITH_BUSH},
    {"... AB# ###", GRASS_30_ONLEDGE_LF_2},
    {"... #CD ###", GRASS_30_ONLEDGE_RT_2},
    {"... .B= .##", GRASS_30_LF_LEFT_END},
    {"... =C. ##.", GRASS_30_RT_RIGHT_END},
    {"... .A. =#.", GRASS_30_LF_RIGHT_END},
    {"... .D. .#=", GRASS_30_RT_LEFT_END},
    {".AB B## ###", GRASS_30_LF_3},
    {"CD. ##C ###", GRASS_30_RT_1},
    {".AB ### ###", GRASS_30_LF_END_IN_SOIL},
    {"CD. ### ###", GRASS_30_RT_END_IN_SOIL},
    {".AB .## .##", GRASS_FLAT_ON_SOIL_60_LF},
    {"CD. ##. ##.", GRASS_FLAT_ON_SOIL_60_RT},
    {".AB B34 4..", GRASS_30_ONLEDGE_LF_1},
    {"CD. 12C ..1", GRASS_30_ONLEDGE_RT_1},
};

}  // namespace

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<GroundPiece>& groundPieces() {
    // If a drawing cannot be parsed, the exception leaves this initialiser and the next call tries
    // again from the start. A typing error in a row therefore shows at the first use of the table,
    // not at compile time.
    static const std::vector<GroundPiece> PIECES = [] {
        std::vector<GroundPiece> pieces;
        // `GroundPiece` has the reference first and `Row` has it last, hence the swap. Rows keep
        // their order, on which the recognition of plain fill depends.
        for (const Row& row : ROWS) pieces.push_back({row.ref, Surroundings(row.surroundings)});
        return pieces;
    }();
    return PIECES;
}

}  // namespace levels
