/*
 * Checks how presses and releases that arrive between frames become the state of one frame. Events
 * are only collected until beginFrame, which builds the snapshot that frame() then gives. That is
 * why each test sends its events first and looks after beginFrame.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

namespace engine {
namespace {

TEST(Input, APressShorterThanAFrameIsSeenForOne) {
    Input input;
    // Press and release both come before the first frame. The press still shows for that frame,
    // and the release is put off to the next.
    input.press(3, {10, 20});
    input.release(3);
    input.setBackKey(true);
    input.setBackKey(false);

    input.beginFrame();
    ASSERT_EQ(input.frame().pointers.size(), 1U);
    EXPECT_TRUE(input.frame().pointers[0].began);
    EXPECT_TRUE(input.frame().backKeyHeld);

    input.beginFrame();
    EXPECT_TRUE(input.frame().pointers.empty());
    EXPECT_EQ(input.frame().lifted.size(), 1U);
    EXPECT_FALSE(input.frame().backKeyHeld);
}

TEST(Input, TheMouseCountsOnlyWhileNoFingerIsDown) {
    Input input;
    // The mouse goes down first and is held throughout: two fingers hide it, and it is back once
    // both are lifted.
    input.press(Pointer::MOUSE, {1, 1});
    input.press(0, {2, 2});
    input.press(1, {3, 3});
    input.beginFrame();
    EXPECT_EQ(input.frame().pointers.size(), 2U);

    input.release(0);
    input.release(1);
    input.beginFrame();
    ASSERT_EQ(input.frame().pointers.size(), 1U);
    EXPECT_EQ(input.frame().pointers[0].id, Pointer::MOUSE);
}

TEST(Input, ACapturedPressNeverComesBack) {
    Input input;
    input.setCaptured(true);
    input.press(0, {1, 1});
    input.setBackKey(true);
    input.beginFrame();
    EXPECT_TRUE(input.capturedFrame().backKeyBegan);

    // Pointer 0 and the back key are still down here. They belong to the capture and stay hidden
    // after it, while the new press of pointer 1 comes through.
    input.setCaptured(false);
    input.press(1, {2, 2});
    input.beginFrame();
    EXPECT_FALSE(input.frame().backKeyHeld);
    ASSERT_EQ(input.frame().pointers.size(), 1U);
    EXPECT_EQ(input.frame().pointers[0].id, 1);
}

}  // namespace
}  // namespace engine
