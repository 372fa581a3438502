/*
 * Composes fifteen landscapes, picked by index, and puts the chosen one on a Sheet as its sky. The
 * path runs from paintSky through paintLandscape to skyAt, which finds a table entry holding a
 * composing function and its Daylight; the function then paints into a fresh Vista. A composing
 * function is a list of calls from back to front, where later shapes cover earlier ones, so the
 * order of its lines is the depth of the scene. The finished bitmap is cleared of colour bands
 * before it is stored.
 */
#include <iterator>
#include <stdexcept>
#include <string>

#include "art/backdrop/Backdrop.h"
#include "art/backdrop/Dither.h"
#include "art/backdrop/Heavens.h"
#include "art/backdrop/Terrain.h"
#include "shell/GameAreas.h"

namespace art {
namespace {

// Base colours shared between scenes. The haze given with a hill or range sets it back, so one
// colour serves for several distances.
constexpr Colour PASTURE = rgb(0x7CCB6E);
constexpr Colour WOODS = rgb(0x3A9A78);
constexpr Colour FAR_ROCK = rgb(0x8496D6);
constexpr Colour NIGHT_LAND = rgb(0x5560B0);

// Shows the scheme that the other scenes follow: sky first, then land from far to near. The hills
// sink from level 2 to 5.6 while their haze falls from 0.62 to 0.3.
void windmillMorning(Vista& pVista) {
    paintSun(pVista, {-3.3f, -5.2f}, 1.1f);
    paintSunbeams(pVista, {-3.3f, -5.2f}, 0.2f);
    paintWisps(pVista, -6, -2, 3);
    paintCloudTower(pVista, {-1.9f, 1.6f}, {7, 3.8f}, 0.75f);
    paintCloudTower(pVista, {4.8f, 2.1f}, {4, 2.2f}, 0.65f);
    paintMountains(pVista, {2.2f, FAR_ROCK, 0.55f}, {{-0.6f, 0.6f}, {-2.6f, 0}, {-4.5f, 0.7f}});
    paintHill(pVista, {{2, 0.3f, -3, 7}, WOODS, 0.62f, Hill::COPSES});
    // The numbers are level, swell, crest and wavelength. The ridge has a name because the
    // windmill needs its height: at the crest, 2.3, the line lies at about 1.72.
    const Ridge millHill{2.5f, 0.65f, 2.3f, 11};
    // Set 0.12 below the ridge line and painted before its hill, so that the hill hides the base.
    // The trees of the hill keep clear of the crest, so the mill stays in view.
    pVista.landmark("windmill", millHill.at(2.3f) + Vec2{0, 0.12f}, 2.9f, 0.36f);
    paintHill(pVista, {millHill, PASTURE, 0.46f, Hill::FIELDS});
    paintHill(pVista, {{3.9f, 0.55f, -3, 11}, PASTURE, 0.38f, Hill::COPSES});
    paintHill(pVista, {{5.6f, 0.45f, 3, 12}, PASTURE, 0.3f, Hill::COPSES});
    paintBirds(pVista, {0.2f, -2.4f}, 5);
}

void balloonFair(Vista& pVista) {
    paintSun(pVista, {-4.4f, -6.6f}, 1.2f);
    paintWisps(pVista, -6.5f, -1, 4);
    paintCloudBank(pVista, 2.2f, 2.3f, 0.7f);
    // The balloons grow from 0.8 to 2.9 and lose haze in the same order, so the largest is painted
    // last and seems nearest.
    pVista.landmark("balloon", {0.3f, 0.3f}, 0.8f, 0.62f);
    pVista.landmark("balloon", {-2.7f, -0.7f}, 1.6f, 0.6f);
    pVista.landmark("balloon", {2.5f, -2.1f}, 2.9f, 0.54f);
    paintHill(pVista, {{1.8f, 0.3f, 3, 6}, WOODS, 0.7f});
    const Ridge villageHill{2.6f, 0.4f, -1.9f, 10};
    // The crest lies at about 2.12, so the village starts at 2.32 and its lowest 0.2 vanishes
    // behind the hill painted next.
    pVista.landmark("village", villageHill.at(-1.9f) + Vec2{0, 0.2f}, 2.6f, 0.42f);
    paintHill(pVista, {villageHill, PASTURE, 0.5f, Hill::FIELDS});
    paintHill(pVista, {{3.8f, 0.45f, 2.8f, 10}, mix(PASTURE, SUN, 0.3f), 0.42f, Hill::FIELDS});
    paintHill(pVista, {{5.5f, 0.5f, -2.5f, 12}, PASTURE, 0.34f, Hill::FIELDS});
}

void seaStacks(Vista& pVista) {
    paintSun(pVista, {-1.6f, -5.6f}, 1);
    paintWisps(pVista, -5.5f, -2, 3);
    paintCloudTower(pVista, {-0.8f, 2.1f}, {7.5f, 4.3f}, 0.75f);
    paintCloudTower(pVista, {4, 2}, {4.5f, 2}, 0.6f);
    // Has to come before the stacks and the boat, whose reflections are laid over it.
    paintWater(pVista, 1.8f, rgb(0x66D4DC), -1.2f);
    // No mirrored call is needed here, because paintSeaStack reflects itself at its foot. The feet
    // step down from 1.95 to 3.3 as the haze falls, which keeps the nearer stacks in front.
    paintSeaStack(pVista, {1.2f, 1.95f}, {0.7f, 1.2f}, 0.68f);
    paintSeaStack(pVista, {-2.4f, 2.2f}, {1, 1.9f}, 0.58f);
    paintSeaStack(pVista, {2.3f, 2.4f}, {1.2f, 2.6f}, 0.52f);
    paintSeaStack(pVista, {-3.9f, 2.9f}, {1.8f, 3.3f}, 0.42f);
    paintSeaStack(pVista, {3.9f, 3.3f}, {2.1f, 4.9f}, 0.38f);
    // The foot lies 0.03 below the mirror line, so the boat and its reflection overlap a little
    // instead of leaving a gap.
    pVista.mirrored(3, [&] { pVista.landmark("sailboat", {-0.3f, 3.03f}, 1.2f, 0.3f); });
    paintBirds(pVista, {1.2f, -2.6f}, 5);
}

void rainbowValley(Vista& pVista) {
    paintWisps(pVista, -6.8f, -3, 4);
    paintCloudTower(pVista, {3.4f, 1.8f}, {6, 3.6f}, 0.55f);
    // The centre at 2.4 is just above the shore at 2.5, so the land and water that follow cover
    // the lower half of the circle. The top of the bow comes to 2.4 - 6.2 = -3.8.
    paintRainbow(pVista, {1, 2.4f}, 6.2f);
    // Painted after the rainbow, unlike the cloud on the right, so that the left end of the bow
    // goes down behind it.
    paintCloudTower(pVista, {-3.9f, 2}, {5.5f, 3}, 0.8f);
    paintMountains(pVista, {2.3f, WOODS, 0.66f}, {{0.2f, 0.7f}, {2.2f, 0.1f}, {4.3f, 0.6f}});
    paintWater(pVista, 2.5f, rgb(0x8FCBE4), 0.3f);
    pVista.mirrored(2.75f, [&] {
        paintHill(pVista, {{2.75f, 0.7f, -4.6f, 13}, WOODS, 0.52f, Hill::COPSES});
    });
    // The village and its hill share one mirrored call, so the hill covers the foot of the village
    // in the reflection too.
    pVista.mirrored(3.3f, [&] {
        pVista.landmark("village", {3.5f, 2.8f}, 2, 0.42f);
        paintHill(pVista, {{3.3f, 0.6f, 3.5f, 13}, PASTURE, 0.44f, Hill::COPSES});
    });
    paintHill(pVista, {{5.6f, 0.7f, -3.8f, 13}, PASTURE, 0.34f, Hill::COPSES});
}

void snowyPeaks(Vista& pVista) {
    paintSun(pVista, {-4, -5}, 0.9f);
    paintWisps(pVista, -6.5f, -2.5f, 4);
    paintCloudTower(pVista, {-2.6f, 0.8f}, {6, 3}, 0.5f);
    paintWater(pVista, 2.7f, rgb(0x7CC2E8), -2);
    // The whole far shore is reflected as one group, which keeps its covering order in the water.
    // The two hills after it are painted without a mirror, as the near shore in front of the lake.
    pVista.mirrored(2.7f, [&] {
        paintMountains(pVista, {2.3f, FAR_ROCK, 0.55f, 0.34f}, {{-1.3f, -1}, {4.2f, -1.5f}});
        // The fourth number is the snow, as a share of the peak's height. The summit at -3 has a
        // height of 2.6 + 0.8 + 3 = 6.4, so 0.32 puts the snow line around 2 below it, with ragged
        // tongues.
        paintMountains(pVista, {2.6f, FAR_ROCK, 0.3f, 0.32f}, {{1.4f, -3}, {-3.5f, -1.2f}});
        paintHill(pVista, {{2.35f, 0.2f, 3.6f, 8}, WOODS, 0.55f, Hill::PINES, WOODS});
    });
    paintHill(pVista, {{4.9f, 0.9f, -4.8f, 15}, WOODS, 0.45f, Hill::PINES, WOODS});
    paintHill(pVista, {{6, 0.7f, 4.6f, 14}, WOODS, 0.36f, Hill::PINES, WOODS});
}

void mushroomDusk(Vista& pVista) {
    paintStarfield(pVista, 170);
    paintCrescent(pVista, {-2, -4}, 1.35f);
    paintWisps(pVista, -2.8f, 0.5f, 3);
    // Each group of mushrooms is followed by the hill that hides its feet, so these lines must
    // move in pairs. The first two groups share one hill.
    pVista.landmark("mushrooms", {-0.7f, 2.3f}, 2.3f, 0.74f);
    pVista.landmark("mushrooms", {1.2f, 2.3f}, 1.5f, 0.76f);
    // Trees and land have the same colour here, so the pines read as a jagged edge of the hill.
    paintHill(pVista, {{2.2f, 0.25f, -1, 7}, NIGHT_LAND, 0.7f, Hill::PINES, NIGHT_LAND});
    pVista.landmark("mushrooms", {-3.3f, 3.2f}, 3.8f, 0.58f);
    paintHill(pVista, {{3.2f, 0.35f, -3.3f}, NIGHT_LAND, 0.54f});
    pVista.landmark("mushrooms", {3, 4.3f}, 5.8f, 0.48f);
    paintHill(pVista, {{4.4f, 0.4f, 3, 11}, NIGHT_LAND, 0.4f});
    paintHill(pVista, {{5.8f, 0.4f, -3, 11}, NIGHT_LAND, 0.28f, Hill::PINES, NIGHT_LAND});
    paintFireflies(pVista, 0.5f, rgb(0xC8FFE0));
}

void castleDawn(Vista& pVista) {
    constexpr Colour HEATHER = rgb(0x6C9CE8);
    constexpr Colour BLOSSOM = rgb(0xFF94C8);
    // Low enough for the mountains, painted later, to cover part of the glow. The summits at -4.3
    // and -0.3 leave the sun a gap between them.
    paintSun(pVista, {-2.3f, 0.6f}, 1.3f);
    paintSunbeams(pVista, {-2.3f, 0.6f}, 0.26f);
    paintWisps(pVista, -6, -0.5f, 6);
    paintMountains(pVista, {2.2f, FAR_ROCK, 0.62f}, {{-0.3f, 0.5f}, {-4.3f, 0.3f}, {4.3f, -0.4f}});
    paintHill(pVista, {{2.1f, 0.25f, -2, 6}, FAR_ROCK, 0.5f, Hill::PINES, FAR_ROCK});
    const Ridge castleHill{2.4f, 1, 2, 10};
    // The swell of 1 lifts this crest to about 1.2. The castle is sunk by 0.4, more than the
    // windmill, and so needs its hill painted after it.
    pVista.landmark("castle", castleHill.at(2) + Vec2{0, 0.4f}, 3.9f, 0.42f);
    paintHill(pVista, {castleHill, HEATHER, 0.46f, Hill::COPSES, BLOSSOM});
    paintHill(pVista, {{4, 0.5f, -3.2f, 11}, HEATHER, 0.36f, Hill::COPSES, BLOSSOM});
    paintHill(pVista, {{5.6f, 0.45f, 2.6f, 12}, HEATHER, 0.24f, Hill::COPSES, BLOSSOM});
    paintBirds(pVista, {-2.2f, -2.2f}, 6);
}

void goldenArch(Vista& pVista) {
    paintSun(pVista, {-2.7f, -2.7f}, 1.2f);
    paintSunbeams(pVista, {-2.7f, -2.7f}, 0.18f);
    paintWisps(pVista, -6.5f, -3, 3);
    paintCloudBank(pVista, 2, 1.9f, 0.65f);
    paintWater(pVista, 1.8f, rgb(0x62C8CC), -2.6f);
    paintSeaStack(pVista, {-3.2f, 2}, {0.7f, 1}, 0.64f);
    paintSeaStack(pVista, {-4.2f, 2.3f}, {1.3f, 2.1f}, 0.55f);
    // The boat comes before the arch because it is further out: its mirror line at 2.2 is higher
    // in the picture than the arch's at 2.8.
    pVista.mirrored(2.2f, [&] { pVista.landmark("sailboat", {1.5f, 2.22f}, 0.7f, 0.4f); });
    pVista.mirrored(2.8f, [&] { pVista.landmark("arch", {1.7f, 2.85f}, 5.2f, 0.54f); });
    paintBirds(pVista, {1, -3}, 4);
}

void lighthouseSunset(Vista& pVista) {
    // The centre at 1.3 and the radius of 1.5 reach down to 2.8, past the shore at 1.9. The water
    // painted later cuts the disc off, so the sun seems to be setting.
    paintSun(pVista, {-1.7f, 1.3f}, 1.5f);
    paintWisps(pVista, -6, 1, 9);
    paintCloudTower(pVista, {3.4f, 2}, {7, 3.6f}, 0.5f);
    paintCloudTower(pVista, {-4.6f, 2.1f}, {4, 1.6f}, 0.5f);
    // The last number is where the glitter gathers. It equals the sun's x, which puts the track of
    // light right below the sun.
    paintWater(pVista, 1.9f, rgb(0xB094D8), -1.7f);
    paintSeaStack(pVista, {-4, 2.3f}, {0.9f, 1.3f}, 0.5f);
    pVista.mirrored(3.1f, [&] { pVista.landmark("lighthouse", {2.4f, 3.15f}, 5.2f, 0.36f); });
    pVista.mirrored(2.6f, [&] { pVista.landmark("sailboat", {-2.6f, 2.62f}, 0.9f, 0.3f); });
    paintBirds(pVista, {-2.6f, -1.8f}, 5);
}

void auroraLake(Vista& pVista) {
    paintStarfield(pVista, 320);
    // This curtain is painted before the water and outside the mirror, so it has no reflection.
    // The green one below is part of the mirrored group and does.
    paintAurora(pVista, {-6, -4.8f}, {5, -3.4f}, 2.6f, rgb(0xC9A8FF));
    paintWater(pVista, 2.7f, rgb(0x5A9CC4), 0.6f);
    pVista.mirrored(2.7f, [&] {
        paintAurora(pVista, {-6, -0.6f}, {6, -2.8f}, 3.4f, rgb(0x8CFFCB));
        paintMountains(pVista, {2.5f, NIGHT_LAND, 0.55f, 0.4f}, {{-0.6f, 0.7f}, {1.4f, 0.4f}});
        paintMountains(pVista, {2.7f, NIGHT_LAND, 0.3f, 0.4f}, {{3.5f, -0.5f}, {-3, -0.1f}});
        paintHill(pVista, {{2.55f, 0.12f, -3, 7}, NIGHT_LAND, 0.4f, Hill::PINES, NIGHT_LAND});
    });
    paintHill(pVista, {{5.5f, 0.8f, 4.6f, 14}, NIGHT_LAND, 0.25f, Hill::PINES, NIGHT_LAND});
}

void autumnViaduct(Vista& pVista) {
    constexpr Colour STUBBLE = rgb(0xB8B850);
    constexpr Colour RUSSET = rgb(0xD9784E);
    paintSun(pVista, {-2.4f, -1.6f}, 1.2f);
    paintWisps(pVista, -6.3f, -1.5f, 5);
    paintCloudTower(pVista, {2.8f, 1.3f}, {7.5f, 4.4f}, 0.65f);
    paintMountains(pVista, {2.4f, FAR_ROCK, 0.55f}, {{-3.6f, -0.2f}, {3.4f, -0.6f}});
    paintHill(pVista, {{2.2f, 0.25f, 0.5f, 6}, FAR_ROCK, 0.5f, Hill::PINES, FAR_ROCK});
    paintWater(pVista, 2.7f, rgb(0xA8C0EC), -0.5f);
    // Must stand between the water and the hill below. That hill peaks near both -4.2 and 4.2, as
    // its wavelength is 8.4, and dips to about 3.4 at x 0. So its slopes take in the ends of the
    // viaduct and cover its feet at 3.9.
    pVista.landmark("viaduct", {0, 3.9f}, 8, 0.45f);
    paintHill(pVista, {{2.35f, 1.1f, -4.2f, 8.4f}, STUBBLE, 0.44f, Hill::COPSES, RUSSET});
    paintHill(pVista, {{4.3f, 0.45f, 2.4f, 11}, STUBBLE, 0.38f, Hill::FIELDS, RUSSET});
    paintHill(pVista, {{5.8f, 0.4f, -3, 12}, STUBBLE, 0.3f, Hill::COPSES, RUSSET});
}

void volcanoIsle(Vista& pVista) {
    paintSun(pVista, {-3.4f, -3.6f}, 1);
    paintWisps(pVista, -6.5f, -2.5f, 3);
    paintCloudBank(pVista, 2.2f, 1.7f, 0.6f);
    // Three clouds that shrink and close in on x 0.8, where the volcano stands, so together they
    // look like its plume. The volcano comes later and covers the lowest one where they meet.
    paintCloudTower(pVista, {2.6f, -3}, {4.4f, 2.3f}, 0.6f);
    paintCloudTower(pVista, {1.5f, -2}, {2.4f, 1.7f}, 0.65f);
    paintCloudTower(pVista, {0.95f, -1.1f}, {1.3f, 1.4f}, 0.7f);
    paintWater(pVista, 2, rgb(0x58CFC4), -3.2f);
    pVista.mirrored(2.4f, [&] { pVista.landmark("volcano", {0.8f, 2.45f}, 8, 0.48f); });
    pVista.mirrored(3.5f, [&] { pVista.landmark("palms", {-3, 3.55f}, 2.9f, 0.38f); });
    pVista.mirrored(3.1f, [&] { pVista.landmark("sailboat", {2.9f, 3.12f}, 0.9f, 0.3f); });
}

void crystalMoon(Vista& pVista) {
    constexpr Colour ICE = rgb(0x8FE6F0);
    constexpr Colour ROSE = rgb(0xF0A0E6);
    paintStarfield(pVista, 300);
    paintRingedMoon(pVista, {0.9f, -3.3f}, 1.7f);
    paintWisps(pVista, -1.5f, 1, 2);
    paintMountains(pVista, {2.5f, NIGHT_LAND, 0.66f}, {{-2, 0.5f}, {2.2f, 0.7f}, {4.6f, 0.2f}});
    // As with the mushrooms, spires go in before the hill that buries their feet. The tall group
    // at 3.4, for instance, starts at 3.4 while the crest over it lies at about 3.08.
    paintSpires(pVista, {-0.6f, 2.6f}, 1.9f, ROSE, 0.62f);
    paintSpires(pVista, {1.2f, 2.6f}, 1.4f, ICE, 0.66f);
    paintHill(pVista, {{2.5f, 0.2f, 0, 7}, NIGHT_LAND, 0.58f});
    paintSpires(pVista, {3.4f, 3.4f}, 3.7f, ROSE, 0.5f);
    paintHill(pVista, {{3.5f, 0.35f, 3.4f}, NIGHT_LAND, 0.45f});
    paintSpires(pVista, {-3.2f, 4.4f}, 5.4f, ICE, 0.48f);
    paintHill(pVista, {{4.6f, 0.45f, -3.2f, 11}, NIGHT_LAND, 0.34f});

    paintHill(pVista, {{6, 0.35f, 2, 11}, NIGHT_LAND, 0.22f});
    paintFireflies(pVista, 1.5f, ICE);
}

void aboveTheClouds(Vista& pVista) {
    constexpr Colour CLOUD_SEA = rgb(0xC0CCF0);
    paintSun(pVista, {-2.8f, -0.6f}, 1.1f);
    paintSunbeams(pVista, {-2.8f, -0.6f}, 0.2f);
    paintWisps(pVista, -6.5f, -2, 4);
    pVista.landmark("airship", {1.8f, -2.1f}, 3, 0.45f);
    // Clear at 1.6 and solid from 2.6 down, so this replaces the ground. The peaks and cloud banks
    // that follow stand in it.
    pVista.painter().flood(Brush::vertical(1.6f, 2.6f, CLOUD_SEA.withAlpha(0), CLOUD_SEA));
    // Ranges and cloud banks take turns from here on: a bank hides the foot of the range before
    // it, and the next range rises in front of that bank.
    paintMountains(pVista, {2.2f, FAR_ROCK, 0.55f, 0.45f}, {{-0.6f, 0.5f}, {4.4f, 0.1f}});
    paintCloudBank(pVista, 2.9f, 1.4f, 0.95f);
    paintMountains(pVista, {3.2f, FAR_ROCK, 0.32f, 0.4f}, {{2.4f, -0.6f}});
    paintCloudBank(pVista, 4.2f, 2, 0.95f);
    paintMountains(pVista, {3.9f, FAR_ROCK, 0.3f, 0.35f}, {{-3.2f, 1.3f}});
    paintCloudBank(pVista, 5.2f, 2, 0.85f);
    paintCloudBank(pVista, 6.4f, 2.6f, 0.75f);
    paintCloudBank(pVista, 8, 3.2f, 0.65f);
}

void cometWatch(Vista& pVista) {
    paintStarfield(pVista, 340);
    paintGalaxy(pVista, {-5.5f, -6}, {5.5f, -0.8f});
    paintComet(pVista, {-2.3f, -2.2f}, {4.2f, -6});
    // A warm glow low in the sky. It must come before the mountains, so that they stand dark
    // against it.
    pVista.painter().glow({-2, 2.2f}, 4.5f, rgb(0xFFE0B0, 0.5f));
    paintCloudBank(pVista, 2.2f, 1.5f, 0.3f);
    paintMountains(pVista, {2.5f, NIGHT_LAND, 0.52f, 0.3f}, {{-0.9f, 0.7f}, {-3.6f, 0.1f}, {4.5f, 0}});
    paintHill(pVista, {{2.4f, 0.2f, -3, 7}, NIGHT_LAND, 0.52f, Hill::PINES, NIGHT_LAND});
    const Ridge lookout{2.7f, 0.85f, 2.1f, 10};
    // The ridge line is at about 1.68 here, so the observatory starts 0.25 lower, at 1.93, behind
    // the hill painted next. That hill is left without trees.
    pVista.landmark("observatory", lookout.at(2.1f) + Vec2{0, 0.25f}, 2.8f, 0.3f);
    paintHill(pVista, {lookout, NIGHT_LAND, 0.42f});
    paintHill(pVista, {{4, 0.5f, -3.2f, 11}, NIGHT_LAND, 0.32f, Hill::PINES, NIGHT_LAND});
    paintHill(pVista, {{5.6f, 0.45f, 3, 12}, NIGHT_LAND, 0.2f, Hill::PINES, NIGHT_LAND});
    paintFireflies(pVista, 3, CREAM);
}

// Ties a scene to its light, so that the two cannot get out of step. The place in the table below
// is the index that paintLandscape takes.
struct Sky {
    void (*compose)(Vista&);
    Daylight daylight;
};

/// Even the nights stay mid-toned, or the ink line round the foreground would be lost against them.
constexpr Sky SKIES[] = {
    {windmillMorning, {rgb(0x5DB2F2), rgb(0x94D6FA), rgb(0xE0F6EC), rgb(0xFFFAE0)}},
    {balloonFair, {rgb(0x62A2F0), rgb(0xA4D8FF), rgb(0xFFF8EC), rgb(0xFFF8EC)}},
    {seaStacks, {rgb(0x3FB4EC), rgb(0x8CE0F4), rgb(0xE6FBF0), rgb(0xFFFEF0)}},
    {rainbowValley, {rgb(0x7C98EC), rgb(0x9CD4F8), rgb(0xECFCE8), rgb(0xFFFCF8)}},
    {snowyPeaks, {rgb(0x5596E8), rgb(0x96C8F6), rgb(0xE4F2FC), rgb(0xFFFCF4)}},
    {mushroomDusk, {rgb(0x5E5CB8), rgb(0xA07CD0), rgb(0xFAB4BE), rgb(0xFFE8DC), rgb(0x6A58B8, 0.25f)}},
    {castleDawn, {rgb(0x8CA2EA), rgb(0xE6BCE0), rgb(0xFFE4BC), rgb(0xFFF0D4), rgb(0x9A7CC8, 0.25f)}},
    {goldenArch, {rgb(0x58B0F0), rgb(0xC4E4F8), rgb(0xFFE4B0), rgb(0xFFF4CC), rgb(0xFFB060, 0.1f)}},
    {lighthouseSunset, {rgb(0x7C78D0), rgb(0xEE9CB8), rgb(0xFFD494), rgb(0xFFE4B4), rgb(0x8A62B4, 0.35f)}},
    {auroraLake, {rgb(0x4858A8), rgb(0x4F84BC), rgb(0x8CD4CC), rgb(0xE0FFF4), rgb(0x4C68B4, 0.3f)}},
    {autumnViaduct, {rgb(0x84B4F0), rgb(0xF4DCE4), rgb(0xFFE0A4), rgb(0xFFF0C8), rgb(0xC8809C, 0.12f)}},
    {volcanoIsle, {rgb(0x50BCDC), rgb(0xB8ECF0), rgb(0xFFE4D4), rgb(0xFFF2E4)}},
    {crystalMoon, {rgb(0x5850AC), rgb(0x7E76D0), rgb(0xA8CCF0), rgb(0xF8E8FF), rgb(0x6660C0, 0.15f)}},
    {aboveTheClouds, {rgb(0x5488E4), rgb(0xA4C0F6), rgb(0xFFE2D4), rgb(0xFFF4E8)}},
    {cometWatch, {rgb(0x4654AC), rgb(0x7478CC), rgb(0xF0B8C4), rgb(0xFFF0E4), rgb(0x5C5CB8, 0.3f)}},
};
// Adding a level without a sky, or a sky without a level, stops the build. The check covers the
// number of skies and not their order, which has to be kept by hand.
static_assert(std::size(SKIES) == tumbrix::LAST_LEVEL - tumbrix::FIRST_LEVEL + 1, "one sky for each level");

// Indices count from 0, so 0 to 14 are valid while -1 and 15 throw. The reference points into the
// constant table and stays valid.
const Sky& skyAt(int pIndex) {
    if (pIndex < 0 || pIndex >= std::ssize(SKIES))
        throw std::out_of_range("There is no sky " + std::to_string(pIndex));
    return SKIES[pIndex];
}

}  // namespace

// The lookup comes first, so a bad index throws before anything is painted. The number handed to
// the Vista is one more than the index and so runs from 1 to 15.
void paintLandscape(Painter& pPainter, int pIndex, float pWidth) {
    const Sky& sky = skyAt(pIndex);
    Vista vista(pPainter, sky.daylight, pIndex + 1, pWidth);
    sky.compose(vista);
}

void paintSky(Sheet& pSheet, int pIndex) {
    // No width is given, so paintLandscape falls back on its default.
    const Bitmap picture =
        pSheet.paint(Vista::PIXELS, Vista::SIZE, [&](Painter& painter) { paintLandscape(painter, pIndex); });
    // The bands are removed at the very end, since withoutBands works on finished pixels and
    // compares a pixel with its neighbours. It returns a new bitmap and leaves the picture as it
    // was.
    pSheet.add("sky", withoutBands(picture), Vista::SIZE);
}

}  // namespace art
