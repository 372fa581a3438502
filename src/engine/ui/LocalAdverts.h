#pragma once

#include <optional>
#include <vector>

#include "engine/AdvertService.h"
#include "engine/Modal.h"
#include "engine/Object.h"

namespace engine {

/// An advert service that needs no network: it shows the "cards" of its template, in turn, over the whole
/// screen, and holds the scene meanwhile. A press or the back key skips a card; left alone it finishes by
/// itself. It counts in frames of the loop, since the game's time stands still while a card is up.
class LocalAdverts final : public Object, public AdvertService, public Modal {
public:
    static constexpr int FRAMES_TO_LOAD = FRAMES_PER_SECOND / 2;
    static constexpr int FRAMES_TO_FINISH = 5 * FRAMES_PER_SECOND;

    explicit LocalAdverts(const Spawn& pSpawn);

    /// With an empty identifier it is never ready.
    void initialise(const std::string& pGameId, bool pTestMode) override;
    bool isReady(const std::string& pPlacement) const override;
    const AdvertContent* contentOf(const std::string& pPlacement) const override;
    void show(const AdvertContent& pContent, Completion pOnClosed) override;

private:
    struct Showing {
        /// Null if it could not be loaded.
        const Picture* card;
        Completion onClosed;
        int frames = 0;
    };

    void onAfterFrame() override;
    void onHeldFrame(const InputFrame& pInput) override;
    void drawOver(DrawList& pList) const override;
    void onDestroy() override;

    const Picture* load(const std::string& pName) const;
    std::optional<AdvertResult> outcome(const InputFrame& pInput) const;
    void close(AdvertResult pResult);

    std::vector<AdvertContent> mCards;
    Colour mBackdrop;
    /// Of every card, the part that any screen of a usual shape shows whole, in the card's units.
    Vec2 mMiddle;
    std::size_t mCardsShown = 0;
    bool mIsInitialised = false;
    int mFramesTillReady = FRAMES_TO_LOAD;
    std::optional<Showing> mShowing;
};

}  // namespace engine
