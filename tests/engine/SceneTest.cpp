#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Headless.h"
#include "engine/Scene.h"
#include "engine/TemporaryFolder.h"
#include "engine/ui/Drawing.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes a letter for each call that it gets.
class Witness final : public SpriteObject {
public:
    // Keeps a reference to the string, so several objects can write to the same one and their
    // calls appear in true order. The frame letter tells them apart.
    Witness(const Spawn& pSpawn, std::string& pCalls, char pFrameLetter = 'f')
        : SpriteObject(pSpawn), mCalls(pCalls), mFrameLetter(pFrameLetter) {}

    using Object::startRoutine;
    Sprite& editSprite() { return mSprite; }

private:
    void onFirstFrame() override { mCalls += '1'; }
    void onFrame() override { mCalls += mFrameLetter; }
    void onAfterFrame() override { mCalls += '.'; }
    void onDestroy() override { mCalls += 'x'; }

    std::string& mCalls;
    char mFrameLetter;
};

/// Counts the times it is paused and resumed, and plays nothing.
struct PausingAudio final : Audio {
    std::unique_ptr<AudioSource> createSource(const Clip& pClip) override {
        return SilentAudio().createSource(pClip);
    }
    void pauseAll() override { ++pauses; }
    void resumeAll() override { ++resumes; }

    int pauses = 0;
    int resumes = 0;
};

/// Counts the frames that it holds and the presses that begin in them, and covers the screen in black.
struct Card final : Modal {
    void onHeldFrame(const InputFrame& pInput) override {
        ++frames;
        // Counts only presses that are new in this frame; a finger held for ten frames counts
        // once.
        pressesBegun += static_cast<int>(std::ranges::count_if(pInput.pointers, &Pointer::began));
    }
    void drawOver(DrawList& pList) const override { fillScreen(pList, {0, 0, 0}); }

    int frames = 0;
    int pressesBegun = 0;
};

class SceneTest : public testing::Test {
protected:
    // Runs while mResources is being built. The entries called Bad do no harm until templateAt
    // asks for them, so all tests can share the one file.
    std::filesystem::path writeResources() const {
        replaceFile(mFolder.path() / "Templates/all.json", R"({
            "Engine/Layers": {"backToFront": ["far", "near"]},
            "Far": {"layer": "far", "pictures": ["sheet/p{0..1}"]},
            "Near": {"layer": "near", "pictures": ["sheet/p0"]},
            "BadLayer": {"layer": "middle"},
            "BadPicture": {"pictures": ["sheet/p2"]},
            "BadSheet": {"pictures": ["other/p0"]},
            "BadRange": {"pictures": ["sheet/p{0..x}"]},
            "BadList": {"pictures": 3}})");
        // The picture may be empty because no test here decodes it; sizes and places come from the
        // description beside it.
        replaceFile(mFolder.path() / "Pictures/sheet.png", "");
        replaceFile(mFolder.path() / "Pictures/sheet.json", R"({"width": 8, "height": 4, "pictures": {
            "p0": {"rect": [0, 0, 4, 4], "size": [1, 1]}, "p1": {"rect": [4, 0, 4, 4], "size": [1, 1]}}})");
        return mFolder.path();
    }

    void runFrames(int pCount) {
        while (pCount-- > 0) mScene.runFrame();
    }

    // Declared before the scene so that it outlives the objects that refer to it.
    std::string mCalls;
    // Must come before mSystem and mResources, which use its path while they are built.
    TemporaryFolder mFolder;
    HeadlessDisplay mDisplay{{200, 100}};
    PausingAudio mAudio;
    HeadlessSystem mSystem{mFolder.path(), "en"};
    BlankTypesetter mTypesetter;
    Resources mResources{writeResources()};
    Scene mScene{{mDisplay, mAudio, mSystem, mTypesetter}, mResources, 1};
};

TEST_F(SceneTest, AnObjectIsCalledOnlyWhileActiveAndIsGoneByTheEndOfTheFrame) {
    auto& object = mScene.create<Witness>("Far", mCalls);
    object.setActive(false);
    runFrames(1);
    EXPECT_EQ(mCalls, "");

    // Adds "1f.", nothing, then "f.": the first-frame call comes once and is not repeated after a
    // pause. The destroyed object then gets only its x, and only once in two frames.
    for (const bool active : {true, false, true}) {
        object.setActive(active);
        runFrames(1);
    }
    object.destroy();
    runFrames(2);
    EXPECT_EQ(mCalls, "1f.f.x");
    EXPECT_EQ(mScene.objectCount(), 0U);
}

TEST_F(SceneTest, ShufflingChangesTheOrderWithinAStageButNotTheStages) {
    mScene.create<Witness>("Far", mCalls, 'a');
    mScene.create<Witness>("Far", mCalls, 'b');
    mScene.shuffleCallOrder(3);
    std::set<std::string> frames;
    runFrames(1);
    EXPECT_THAT(mCalls, testing::StartsWith("11"));
    // Both orders must turn up in twenty frames, and no others. A dot between the letters would
    // mean that one object had finished its frame before the other had begun.
    for (int frame = 0; frame < 20; ++frame) {
        mCalls.clear();
        runFrames(1);
        frames.insert(mCalls);
    }
    EXPECT_THAT(frames, ElementsAre("ab..", "ba.."));
}

TEST_F(SceneTest, ARoutineWaitsBetweenItsStepsAndEndsWithItsObject) {
    auto& object = mScene.create<Witness>("Far", mCalls);
    int steps = 0;
    // The comma counts the step and then gives the wait. The first step runs without waiting, and
    // 0.25 s are 15 frames, so the second comes with frame 15 and the third with frame 30.
    object.startRoutine([&] { return std::optional((++steps, 0.25f)); });
    runFrames(14);
    EXPECT_EQ(steps, 1);
    runFrames(16);
    EXPECT_EQ(steps, 3);
    // A second more would bring four steps if the routine outlived its object.
    object.destroy();
    runFrames(60);
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneTest, AModalHoldsTheSceneUntilItLetsGoAndTheNextFrameIsTheGames) {
    auto& object = mScene.create<Witness>("Far", mCalls);
    int steps = 0;
    // A wait of 0 means a step in every frame: one at the start and one in the first frame make 2,
    // and the ten held frames must add none.
    object.startRoutine([&] { return std::optional((++steps, 0.f)); });
    runFrames(1);
    Card card;
    mScene.hold(card);
    EXPECT_EQ(mAudio.pauses, 0) << "the rest of the frame may start sounds too";
    // The finger goes down while the modal holds the scene and is never lifted, so it is the
    // card's press for good.
    mScene.input().press(0, {5, 5});
    runFrames(10);
    EXPECT_EQ(mCalls, "1f.");
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(mScene.frameNumber(), 1U);
    EXPECT_EQ(card.frames, 10);
    EXPECT_EQ(card.pressesBegun, 1);
    EXPECT_EQ(mAudio.pauses, 1);

    DrawList list;
    mScene.draw(list);
    // The batch begins with the card's black quad, so no sprite of the scene comes before it.
    ASSERT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(list.quadsOf(list.batches()[0]).front().tint, (Colour{0, 0, 0}));

    // Sound resumes at once here, whereas hold leaves the pausing to the next frame.
    mScene.letGo();
    EXPECT_EQ(mAudio.resumes, 1);
    runFrames(1);
    EXPECT_EQ(mCalls, "1f.f.");
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(mScene.frameNumber(), 2U);
    EXPECT_TRUE(mScene.input().frame().pointers.empty()) << "a press from under the modal";
    EXPECT_EQ(card.frames, 10);
}

TEST_F(SceneTest, SpritesAreDrawnByLayerThenOrderInOneBatch) {
    const auto add = [&](const char* path, int order, float x) -> Witness& {
        auto& object = mScene.create<Witness>(path, mCalls);
        object.editSprite().setOrder(order);
        object.editSprite().setPosition({x, 0});
        return object;
    };
    // Its order of -5 is the lowest, yet it comes last: the layer counts first, and order only
    // within a layer.
    add("Near", -5, 1);
    add("Far", 2, 0);
    add("Far", 1, -1);
    add("Far", 0, 2).setActive(false);

    DrawList list;
    mScene.draw(list);
    // Both templates take their pictures from one sheet, so nothing forces a second batch.
    ASSERT_EQ(list.batches().size(), 1U);
    std::vector<float> leftEdges;
    for (const Quad& quad : list.quadsOf(list.batches()[0])) leftEdges.push_back(quad.corners[0].x);
    // A cell is 50 pixels on this display and x = 0 is its middle at 100, so the left edge is 100
    // + 50x - 25. For x of -1, 0 and 1 that gives 25, 75 and 125; the inactive sprite would be at
    // 175.
    EXPECT_THAT(leftEdges, ElementsAre(25, 75, 125));
}

TEST_F(SceneTest, ABadTemplateIsNamedInTheError) {
    // The second text is the part of the message that leads to the mistake: the way through the
    // JSON to the wrong value, or the picture or file that is missing.
    const std::pair<const char*, const char*> cases[] = {
        {"Nowhere", "Nowhere"},
        {"BadLayer", "BadLayer > layer"},
        {"BadPicture", "sheet/p2"},
        {"BadSheet", "other.json"},
        {"BadRange", "BadRange > pictures > 0"},
        {"BadList", "BadList > pictures"},
    };
    for (const auto& [path, blamed] : cases) {
        // The outer parentheses keep the comma in the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, name = path] { mResources.templateAt(name); }),
                    ThrowsMessage<Error>(HasSubstr(blamed)));
    }
}

}  // namespace
}  // namespace engine
