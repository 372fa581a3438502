#pragma once

#include "art/Painter.h"

namespace art {

constexpr Vec2 SPIN_LESSON_SIZE{8.4f, 2.8f};

/// Teaches the one control without words: a finger on the left of the slider spins the ball left and it
/// bounces away left; beside it, the same to the right.
void paintSpinLesson(Painter& pPainter);

}  // namespace art
