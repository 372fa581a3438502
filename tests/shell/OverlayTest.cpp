/*
 * Checks the messages laid over the game: their box, their duration, their language, and how boxes
 * are shared out. A typesetter that stores the letters in place of pixels lets the tests read from
 * the draw list which texts were drawn.
 */
#include <gmock/gmock.h>

#include "menus/GUIBoxContainerScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// Makes every text 300 x 50 pixels, and keeps the text itself where its pixels would be.
struct SpellingTypesetter final : engine::Typesetter {
    engine::SetText set(const std::string& pText, const engine::TextFormat& /*pFormat*/) override {
        engine::SetText text;
        text.texture.size = {300, 50};
        text.texture.pixels.assign(pText.begin(), pText.end());
        return text;
    }
};

class OverlayTest : public testing::Test {
protected:
    // Leaves the drawing in mList, so a test can go on to inspect the batches. Batches without
    // pixels are passed over, as they hold no text.
    std::vector<std::string> textsDrawn(Driver& pGame) {
        pGame.scene().draw(mList);
        std::vector<std::string> texts;
        for (const auto& batch : mList.batches()) {
            const auto& pixels = batch.texture->pixels;
            if (!pixels.empty()) texts.emplace_back(pixels.begin(), pixels.end());
        }
        return texts;
    }

    // Declared before the world, which is given a pointer to it, and so destroyed after it.
    SpellingTypesetter mTypesetter;
    Playground mWorld;
    engine::DrawList mList;
};

TEST_F(OverlayTest, ALevelAsksForATouchForTwoSecondsInABoxMadeToMeasure) {
    Driver& game = mWorld.startOn(TestLevel(), {.size = {900, 1600}, .typesetter = &mTypesetter});
    game.wait(1);
    ASSERT_THAT(textsDrawn(game), ElementsAre("Touch the screen to begin"));

    // With the template's padding the text measures 348 x 82.
    const auto slices = mList.quadsOf(mList.batches().last(2).front()).last(9);
    // The box is made of nine slices, and slices 6 and 2 hold its two opposite corners.
    const engine::Rect box{slices[6].corners[3], slices[2].corners[1]};
    EXPECT_EQ(box.size(), (Vec2{417, 98}));
    // Centred across, at 450 of 900, and at 960 of 1600, which is 160 pixels above the middle.
    EXPECT_NEAR(length(box.centre() - Vec2{450, 960}), 0, 0.01);

    // Frame 118 still shows the message and frame 121 no longer does, on either side of two
    // seconds.
    game.wait(117);
    EXPECT_THAT(textsDrawn(game), testing::SizeIs(1));
    game.wait(3);
    EXPECT_THAT(textsDrawn(game), IsEmpty());
}

TEST_F(OverlayTest, AMessageFollowsTheLanguageAndAnUnknownOneDrawsNothing) {
    Driver& game = mWorld.startOnIntro({.typesetter = &mTypesetter});
    // Message 4 is the unknown one, and the request after it still gets through.
    hub().overlay().requestOverlayMessage(4, 1);
    hub().overlay().requestOverlayMessage(UNLOCK_QUICK_REWARD_MESSAGE, 1);
    game.wait(1);
    EXPECT_THAT(textsDrawn(game), ElementsAre("Level unlocked!"));

    // The message already up changes its words without being requested again.
    hub().language().choose(GERMANY);
    game.wait(1);
    EXPECT_THAT(textsDrawn(game), ElementsAre("Level freigeschaltet!"));
}

TEST_F(OverlayTest, ASixthMessageReplacesTheFirstAndBoxesAreUsedAgain) {
    Driver& game = mWorld.startOnIntro();
    const auto shownAfter = [&](int frames) {
        game.wait(frames);
        std::vector<int> messages;
        for (const auto* box : game.scene().findAll<GUIBoxContainerScript>())
            messages.push_back(box->getCurrentRequestedNum());
        return messages;
    };
    // Five messages fill the places, repeats included. The sixth takes the place of the first, not
    // the end of the row.
    for (const int message : {0, 1, 2, 1, 2}) hub().overlay().requestOverlayMessage(message, 1);
    hub().overlay().requestOverlayMessage(3, 2);
    EXPECT_THAT(shownAfter(1), ElementsAre(3, 1, 2, 1, 2));
    EXPECT_THAT(shownAfter(61), ElementsAre(3));

    // Shown in a box that has become free. By the last check message 3 has had 124 frames, past
    // its two seconds.
    hub().overlay().requestOverlayMessage(0, 0.5f);
    EXPECT_THAT(shownAfter(1), ElementsAre(3, 0));
    EXPECT_THAT(shownAfter(61), IsEmpty());
    EXPECT_EQ(game.countLogged("Language changed to English"), 5) << "once for each box made";
}

}  // namespace
}  // namespace tumbrix
