/*
 * Turns runs of plant glyphs into tiles, then scatters tufts. plantScenery finds where each run
 * starts, plantRun divides it from left to right, and plant writes one plant, refusing a foot
 * without ground or a cell already taken.
 */
#include "levels/Planting.h"

#include "levels/Scenery.h"

namespace levels {
namespace {

/// The widest plant of a character that fits into a run of it.
Scenery plantFor(char pGlyph, int pRoom) {
    if (pGlyph == 'Y') return BIG_TREE;
    if (pGlyph == 'y') return SMALL_TREE;
    if (pRoom >= HEDGE.columns) return HEDGE;
    return pRoom >= WIDE_BUSH.columns ? WIDE_BUSH : SMALL_BUSH;
}

void plant(Draft& pDraft, const Scenery& pPlant, Cell pFoot) {
    const bool isMirrored = (pFoot.column + pFoot.row) % 2 != 0;
    for (int column = 0; column < pPlant.columns; ++column) {
        const Cell foot = pFoot + RIGHT * column;
        if (!pDraft.isBacked(foot, DOWN)) pDraft.text.refuse(foot, "a plant needs level ground under it");
        for (int row = 0; row < pPlant.rows; ++row) {
            // The top row is ground, so this never looks beyond the map.
            tumbrix::TileRef& tile = pDraft.tileAt(foot + UP * row);
            if (tile != tumbrix::tile::EMPTY_TILE) pDraft.text.refuse(foot, "the plant has no room to grow");
            tile = pPlant.partAt(column, row, isMirrored);
        }
    }
}

void plantRun(Draft& pDraft, Cell pStart, int pLength) {
    // Takes the widest plant that fits each time: nine 'w' become two hedges and a small bush.
    // Three 'Y' are refused, because one cell is left after the first tree.
    for (int done = 0; done < pLength;) {
        const Scenery next = plantFor(pDraft.text.at(pStart), pLength - done);
        if (next.columns > pLength - done) pDraft.text.refuse(pStart, "a tree is two cells wide");
        plant(pDraft, next, pStart + RIGHT * done);
        done += next.columns;
    }
}

}  // namespace

void plantScenery(Draft& pDraft) {
    const LevelText& text = pDraft.text;
    for (const Cell cell : text.find(PLANT_GLYPHS)) {
        const int run = text.runFrom(cell, RIGHT);
        // A run may cross the seam, where its left end still starts it. A row filled with one
        // glyph has no left end, so column 0 stands in.
        const bool startsRun =
            run == text.columns() ? cell.column == 0 : text.at(cell + LEFT) != text.at(cell);
        if (startsRun) plantRun(pDraft, cell, run);
    }
    scatterTufts(pDraft.ground, pDraft.tiles);
}

}  // namespace levels
