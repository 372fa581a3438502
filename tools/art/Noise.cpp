/*
 * Gives each whole-number grid point a value fixed by its indices and the seed, then blends the
 * four corners round the point. Neighbouring squares share corners, so the noise has no seams.
 */
#include "art/Noise.h"

#include <cmath>

#include "levels/Scatter.h"

namespace art {
namespace {

float eased(float pAmount) { return pAmount * pAmount * (3 - 2 * pAmount); }

}  // namespace

float noise(engine::Vec2 pPoint, std::uint32_t pSeed, int pPeriod) {
    const auto wrapped = [pPeriod](int index) {
        // The remainder of a negative index is negative, hence the second step: with period 4, -1
        // becomes -1, then 3.
        return pPeriod > 0 ? (index % pPeriod + pPeriod) % pPeriod : index;
    };
    const auto corner = [&](int x, int y) {
        return static_cast<float>(levels::scatter(wrapped(x), wrapped(y), pSeed) >> 8) * 0x1p-23f - 1;
    };
    const int x = static_cast<int>(std::floor(pPoint.x));
    const int y = static_cast<int>(std::floor(pPoint.y));
    const float across = eased(pPoint.x - x);
    return std::lerp(std::lerp(corner(x, y), corner(x + 1, y), across),
                     std::lerp(corner(x, y + 1), corner(x + 1, y + 1), across), eased(pPoint.y - y));
}

}  // namespace art
