#pragma once

// What is in the air. Anything round is large and pale and the stars are specks, so that none of it can be
// taken for a ball or for a star to collect.

#include "art/backdrop/Vista.h"

namespace art {

void paintSun(Vista& pVista, Vec2 pCentre, float pRadius);
void paintSunbeams(Vista& pVista, Vec2 pCentre, float pOpacity);
void paintRainbow(Vista& pVista, Vec2 pCentre, float pRadius);
/// High thin cloud, between two heights.
void paintWisps(Vista& pVista, float pTop, float pBottom, int pCount);
void paintCloudTower(Vista& pVista, Vec2 pFoot, Vec2 pSize, float pOpacity);
/// A row of clouds right across.
void paintCloudBank(Vista& pVista, float pFoot, float pHeight, float pOpacity);
void paintBirds(Vista& pVista, Vec2 pCentre, int pCount);

void paintStarfield(Vista& pVista, int pCount);
/// A band of star dust.
void paintGalaxy(Vista& pVista, Vec2 pFrom, Vec2 pTo);
void paintCrescent(Vista& pVista, Vec2 pCentre, float pRadius);
void paintRingedMoon(Vista& pVista, Vec2 pCentre, float pRadius);
/// A curtain of light whose hem runs from one point to the other.
void paintAurora(Vista& pVista, Vec2 pFrom, Vec2 pTo, float pHeight, Colour pColour);
void paintComet(Vista& pVista, Vec2 pHead, Vec2 pTailEnd);

}  // namespace art
