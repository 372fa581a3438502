/*
 * Queues hand-made SDL events and checks which pointers and which back-key state the input shows
 * on the next frame. A test pushes events through the static helpers, then calls nextFrame, which
 * has the translator poll the queue into mInput and then begins a frame. Events pushed between two
 * calls of nextFrame are therefore judged together, as one frame's outcome.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/desktop/EventTranslator.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventsTest : public testing::Test {
protected:
    static Window::Options unseenWindow() {
        // The hint has to be set before SDL starts its video, so this runs inside the initialiser
        // of mWindow. Override priority makes it win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {.size = PixelSize{400, 800}};
    }

    static void finger(SDL_EventType pType, SDL_FingerID pId, float pX, float pY) {
        SDL_Event event{};
        event.tfinger = {pType, 0, 1, pId, pX, pY, 0, 0, 1, 0};
        SDL_PushEvent(&event);
    }
    static void button(SDL_EventType pType, Uint8 pButton, Uint32 pMouse = 0) {
        SDL_Event event{};
        event.button = {pType, 0, 0, pMouse, pButton, 0, 1, 0, 100, 200};
        SDL_PushEvent(&event);
    }
    static void moveMouse() {
        SDL_Event event{};
        // The button state is left at 0, so a held button has to be remembered from the button
        // events before it.
        event.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 300, 600, 0, 0};
        SDL_PushEvent(&event);
    }
    static void escape(SDL_EventType pType, Uint8 pRepeat = 0) {
        SDL_Event event{};
        event.key = {pType, 0, 0, 0, pRepeat, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}};
        SDL_PushEvent(&event);
    }
    static void loseFocus() {
        SDL_Event event{};
        event.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 0, 0, 0};
        SDL_PushEvent(&event);
    }

    /// Where the next frame sees presses.
    std::vector<Vec2> nextFrame() {
        mEvents.poll();
        mInput.beginFrame();
        std::vector<Vec2> places;
        for (const Pointer& pointer : mInput.frame().pointers) places.push_back(pointer.position);
        return places;
    }

    // The translator refers to the window and the input, so both are declared, and thus built,
    // before it.
    Window mWindow{unseenWindow()};
    Input mInput;
    EventTranslator mEvents{mWindow, mInput};
};

// SDL gives fingers as shares of the window, counted from the top: (0.25, 0.25) of 400 x 800 is
// (100, 200), which is (100, 600) from the bottom. The button event carries the id SDL gives to
// mouse events made from touches, so it must add no third pointer.
TEST_F(EventsTest, FingersCountFromTheBottomLeftAndNotAgainAsTheMouse) {
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);
    EXPECT_THAT(nextFrame(), ElementsAre(Vec2{100, 600}, Vec2{200, 400}));
    finger(SDL_FINGERUP, 7, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 8, 1, 1);
    EXPECT_THAT(nextFrame(), ElementsAre(Vec2{400, 0}));
    finger(SDL_FINGERUP, 8, 1, 1);
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(EventsTest, TheMouseCountsWhileItsPrimaryButtonIsHeld) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    moveMouse();
    EXPECT_THAT(nextFrame(), IsEmpty());
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    EXPECT_THAT(nextFrame(), ElementsAre(Vec2{100, 600}));
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    moveMouse();
    EXPECT_THAT(nextFrame(), ElementsAre(Vec2{300, 200}));
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(EventsTest, LosingTheFocusLetsGoOfEverything) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    escape(SDL_KEYDOWN);
    nextFrame();
    EXPECT_TRUE(mInput.frame().backKeyHeld);
    loseFocus();
    moveMouse();
    // A repeated key-down comes from a key held since before the focus was lost, so it must not
    // count as a new press.
    escape(SDL_KEYDOWN, 1);
    EXPECT_THAT(nextFrame(), IsEmpty());
    EXPECT_FALSE(mInput.frame().backKeyHeld);
}

}  // namespace
}  // namespace engine
