/*
 * Declares the steps that add the explosion and sparks to a sheet.
 */
#pragma once

#include "art/Sheet.h"

namespace art {

void addExplosion(Sheet& pSheet);
void addSparks(Sheet& pSheet);

}  // namespace art
