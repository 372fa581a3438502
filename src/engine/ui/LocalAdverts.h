#pragma once

#include <optional>
#include <vector>

#include "engine/AdvertService.h"
#include "engine/Object.h"

namespace engine {

/// An advert service that needs no network: it shows the "cards" of its template, in turn, over the whole
/// screen. A card takes all input. A press or the back key skips it; left alone it finishes by itself.
class LocalAdverts final : public Object, public AdvertService {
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
    void onDraw(Pass pPass, DrawList& pList) const override;
    void onDestroy() override;

    const Picture* load(const std::string& pName) const;
    std::optional<AdvertResult> outcome() const;
    void close(AdvertResult pResult);

    std::vector<AdvertContent> mCards;
    Colour mBackdrop;
    std::size_t mCardsShown = 0;
    bool mIsInitialised = false;
    int mFramesTillReady = FRAMES_TO_LOAD;
    std::optional<Showing> mShowing;
};

}  // namespace engine
