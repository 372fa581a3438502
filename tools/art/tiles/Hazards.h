#pragma once

#include "art/Sheet.h"

// The families of the hazards sheet.

namespace art {

void addWaterfalls(Sheet& pSheet);
void addBubbles(Sheet& pSheet);
void addCollapsers(Sheet& pSheet);
void addSpikes(Sheet& pSheet);
void addSprings(Sheet& pSheet);
void addElectrodes(Sheet& pSheet);
void addArcs(Sheet& pSheet);

}  // namespace art
