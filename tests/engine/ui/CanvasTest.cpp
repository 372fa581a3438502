/*
 * Opens a canvas from a small template in a headless scene and works it with presses, frames and
 * draws. The helpers touch and lift change pointer 0 and then run a frame, in which the canvas
 * reacts. The buttons opened through open append their names to mClicks, and lift hands that
 * record over and empties it, so successive presses can be judged apart. Text goes to a typesetter
 * that merely notes the sizes it was asked for.
 */
#include <gmock/gmock.h>

#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Headless.h"
#include "engine/Scene.h"
#include "engine/TemporaryFolder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr const char* TEMPLATES = R"({
  "Engine/Styles": { "button": { "size": [20, 10], "textSize": 5, "colour": "#FF0000" } },
  "Pair": {
    "referenceResolution": [100, 100], "backdrop": "#00000080", "mirrored": true,
    "widgets": [
      { "name": "left", "style": "button", "at": [-20, 10] },
      { "name": "right", "style": "button", "at": [20, 10], "widgets": [
        { "name": "caption", "style": "button", "at": [0, -2], "size": [10, 4] }
      ] }
    ]
  },
  "Miscoloured": { "referenceResolution": [100, 100], "backdrop": "#00zz00", "widgets": [] }
})";

// On a screen of 400 x 200.
constexpr Vec2 LEFT{160, 120};
// The screen's height of 200 over the reference height of 100 gives a scale of 2 around the centre
// (200, 100). So [20, 10] lands on (200 + 40, 100 + 20) = (240, 120), and [-20, 10] on (160, 120).
constexpr Vec2 RIGHT{240, 120};
constexpr Vec2 NOWHERE{200, 20};

struct CountingTypesetter final : Typesetter {
    SetText set(const std::string& /*pText*/, const TextFormat& pFormat) override {
        sizes.push_back(pFormat.style.size);
        SetText text;
        text.texture.size = {8, 4};
        // Four bytes for each of the 8 x 4 pixels, so the buffer agrees with the stated size.
        text.texture.pixels.resize(8UL * 4 * 4);
        return text;
    }

    std::vector<float> sizes;
};

class CanvasTest : public testing::Test {
protected:
    static Resources resourcesIn(const TemporaryFolder& pFolder) {
        replaceFile(pFolder.path() / "Templates/test.json", TEMPLATES);
        return Resources(pFolder.path());
    }

    /// Its buttons write their names, after `pPrefix`, into `mClicks`.
    Canvas& open(const std::string& pPrefix = "", bool pRightToLeft = false) {
        auto& canvas = mScene.create<Canvas>("Pair", Writing{"xx", "", pRightToLeft});
        // The handlers outlive this call, so they capture by copy: pPrefix may refer to a
        // temporary, while the names are literals that stay valid.
        for (const char* name : {"left", "right"})
            canvas.widget(name).onClick = [=, this] { mClicks += pPrefix + name; };
        return canvas;
    }

    // Calls without a lift between them move the same finger, so a path of several places is one
    // drag.
    void touch(Vec2 pPixel) {
        mScene.input().press(0, pPixel);
        mScene.runFrame();
    }

    /// Answers what was clicked since the last time.
    std::string lift() {
        mScene.input().release(0);
        mScene.runFrame();
        return std::exchange(mClicks, "");
    }

    // The last quad of the last batch is drawn on top of all others. Something must have been
    // drawn, or there is no last batch to ask.
    Quad frontQuad() {
        mScene.draw(mList);
        return mList.quadsOf(mList.batches().back()).back();
    }

    // The order matters: the folder must exist before resourcesIn writes the template into it, and
    // the scene comes after all that it refers to, so it is destroyed before them.
    TemporaryFolder mFolder;
    Resources mResources = resourcesIn(mFolder);
    HeadlessDisplay mDisplay{{400, 200}};
    SilentAudio mAudio;
    HeadlessSystem mSystem{mFolder.path(), "en"};
    CountingTypesetter mTypesetter;
    Scene mScene{{mDisplay, mAudio, mSystem, mTypesetter}, mResources, 1};
    DrawList mList;
    std::string mClicks;
};

TEST_F(CanvasTest, AButtonClicksWhenAPressBothBeginsAndEndsOnIt) {
    // Leaving the button is forgiven if the finger comes back before it is lifted. Sliding from
    // one button to the other clicks neither.
    const std::pair<std::vector<Vec2>, const char*> cases[] = {
        {{LEFT}, "left"},      {{RIGHT}, "right"},    {{LEFT, NOWHERE, LEFT}, "left"},
        {{LEFT, NOWHERE}, ""}, {{NOWHERE, LEFT}, ""}, {{LEFT, RIGHT}, ""},
    };
    Canvas& canvas = open();
    // The canvas needs a frame without a finger first, as a press it finds on opening is not taken
    // as one of its own.
    mScene.runFrame();
    for (const auto& [path, expected] : cases) {
        for (const Vec2 pixel : path) touch(pixel);
        EXPECT_EQ(mClicks, "") << "before the finger is lifted";
        EXPECT_EQ(lift(), expected);
    }

    canvas.widget("left").active = false;
    touch(LEFT);
    EXPECT_EQ(lift(), "");
}

TEST_F(CanvasTest, ThePressThatOpensItClicksNothing) {
    open();
    // No frame has run since the canvas was opened, so the first one it sees already has the
    // finger down.
    touch(LEFT);
    EXPECT_EQ(lift(), "");
}

TEST_F(CanvasTest, APressThatIsCapturedClicksNothing) {
    open();
    mScene.runFrame();
    touch(LEFT);
    // One captured frame is enough to drop the press for good: capture ends before the finger is
    // lifted, and still nothing is clicked.
    mScene.input().setCaptured(true);
    mScene.runFrame();
    mScene.input().setCaptured(false);
    EXPECT_EQ(lift(), "");
}

TEST_F(CanvasTest, OnlyTheOneInFrontTakesPresses) {
    open("back ");
    Canvas& front = open("front ");
    mScene.runFrame();
    touch(LEFT);
    EXPECT_EQ(lift(), "front left");

    front.destroy();
    // No frame runs between destroy and this press, so the canvas behind must take the very next
    // one.
    touch(LEFT);
    EXPECT_EQ(lift(), "back left");
}

TEST_F(CanvasTest, AButtonLooksPressedWithAllOfItsGroupWhileTheFingerIsOnIt) {
    // The caption lies inside the right button. Without a handler of its own it must look pressed
    // along with that button; with one it is the button being pressed.
    for (const bool captionIsAButton : {false, true}) {
        SCOPED_TRACE(captionIsAButton);
        Canvas& canvas = open();
        Widget& caption = canvas.widget("caption");
        caption.label.setText("Go");
        if (captionIsAButton) caption.onClick = [] {};
        mScene.runFrame();
        const Quad atRest = frontQuad();

        touch(canvas.areaOf(caption).centre());
        EXPECT_GT(frontQuad().corners[0].x, atRest.corners[0].x);
        EXPECT_LT(frontQuad().tint.red, atRest.tint.red);

        touch(NOWHERE);
        EXPECT_EQ(frontQuad().corners, atRest.corners);
        // The finger has left the button, so this merely ends the touch before the next pass opens
        // its canvas.
        lift();
        canvas.destroy();
    }
}

TEST_F(CanvasTest, WidgetsAreScaledToTheHeightAndMirroredForRightToLeft) {
    for (const bool rightToLeft : {false, true}) {
        Canvas& canvas = open("", rightToLeft);
        const Rect caption = canvas.areaOf(canvas.widget("caption"));
        // The caption's [0, -2] adds to its parent's [20, 10], so its centre is (20, 8) from the
        // middle, or (240, 116) in pixels. Mirroring turns the sign of x and gives (160, 116).
        EXPECT_EQ(caption.centre(), (Vec2{rightToLeft ? LEFT.x : RIGHT.x, 116}));
        EXPECT_EQ(caption.size(), (Vec2{20, 8}));
    }
}

TEST_F(CanvasTest, TextIsSetOnlyToBeDrawnAndAgainOnlyWhenItOrTheScreenChanges) {
    Label& label = open().widget("caption").label;
    label.setText("Go");
    mScene.runFrame();
    EXPECT_THAT(mTypesetter.sizes, testing::IsEmpty());

    for (const char* text : {"Go", "Go", "Stop"}) {
        label.setText(text);
        mScene.draw(mList);
    }
    mDisplay.resize({400, 600});
    mScene.draw(mList);
    // Three draws with "Go", "Go" and "Stop" set text twice, at 5 * 2 = 10. The new height of 600
    // makes the scale 6, so the unchanged "Stop" is set again at 30.
    EXPECT_THAT(mTypesetter.sizes, testing::ElementsAre(10, 10, 30));
}

TEST_F(CanvasTest, AFaultyTemplateIsNamed) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { mScene.create<Canvas>("Miscoloured", Writing{}); },
                ThrowsMessage<Error>(HasSubstr("Miscoloured > backdrop")));
    EXPECT_THAT([&] { open().widget("middle"); },
                ThrowsMessage<Error>(HasSubstr("Pair: has no widget middle")));
}

}  // namespace
}  // namespace engine
