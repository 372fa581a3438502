/*
 * Checks linearValueToCurve against a table of expected shares, one row for each curve, over a
 * range that runs downward from 3 to 1. A share s goes in as 3 - 2s: 0.25 becomes 2.5, and under
 * CURVE_ACCEL it must come out as 3 - 2 * 0.07612, about 2.848.
 */
#include <array>

#include <gtest/gtest.h>

#include "shell/Accelerator.h"

namespace tumbrix::Accelerator {
namespace {

TEST(Accelerator, EachCurveTakesItsCourseOverADownwardRange) {
    constexpr std::array<float, 5> SHARES{0, 0.25f, 0.5f, 0.875f, 1};
    // The bare 7 must give the shares back unchanged, as the linear curve does.
    const std::pair<int, std::array<float, 5>> cases[] = {
        {CURVE_LINEAR, SHARES},
        {CURVE_ACCEL, {0, 0.07612f, 0.29289f, 0.80491f, 1}},
        {CURVE_DECEL, {0, 0.38268f, 0.70711f, 0.98079f, 1}},
        {CURVE_ACCDEC, {0, 0.14645f, 0.5f, 0.96194f, 1}},
        {CURVE_DECACC, {0, 0.35355f, 0.5f, 0.80866f, 1}},
        {CURVE_ACCEL_LASTQUARTER, {0, 0.25f, 0.5f, 0.82322f, 1}},
        {CURVE_DECEL_LASTQUARTER, {0, 0.25f, 0.5f, 0.92678f, 1}},
        {7, SHARES},
    };
    for (const auto& [curve, expected] : cases) {
        for (std::size_t i = 0; i < SHARES.size(); ++i) {
            EXPECT_NEAR(linearValueToCurve(3 - 2 * SHARES[i], 3, 1, curve), 3 - 2 * expected[i], 1e-4f)
                << curve << " at " << SHARES[i];
        }
        // A range of no width, 2 to 2, hands the value back as it came.
        EXPECT_EQ(linearValueToCurve(9, 2, 2, curve), 9);
    }
}

}  // namespace
}  // namespace tumbrix::Accelerator
