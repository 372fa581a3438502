#include "engine/ui/LocalAdverts.h"

#include <algorithm>
#include <utility>

#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

/// As shares of the width of a card's middle, fitted to the screen; the inset is that of the sign's centre
/// from the top right corner of the screen.
constexpr float CLOSE_SIGN_SIZE = 0.13f;
constexpr float CLOSE_SIGN_INSET = 0.09f;

/// Catches a file that is cut short or is no PNG before anything is shown. Damage in its middle is only found
/// by the renderer.
void checkIsWholePng(const std::filesystem::path& pFile) {
    const std::string bytes = readFile(pFile);
    if (!bytes.starts_with("\x89PNG") || !bytes.ends_with("IEND\xAE\x42\x60\x82"))
        throw Error("{} is not a whole PNG file", pFile.string());
}

/// The part of a card that fills the screen: the smallest of the screen's shape that holds the middle, or
/// less where that would reach beyond the card.
Vec2 shownPart(Vec2 pCard, Vec2 pMiddle, Vec2 pScreen) {
    const bool isWider = pMiddle.x * pScreen.y < pMiddle.y * pScreen.x;
    const Vec2 around = isWider ? Vec2{pMiddle.y * pScreen.x / pScreen.y, pMiddle.y}
                                : Vec2{pMiddle.x, pMiddle.x * pScreen.y / pScreen.x};
    return around * std::min({1.f, pCard.x / around.x, pCard.y / around.y});
}

}  // namespace

LocalAdverts::LocalAdverts(const Spawn& pSpawn)
    : Object(pSpawn), mBackdrop(readColour(setting("backdrop"))), mMiddle(setting("middle").vec2()) {
    for (const DataNode& card : setting("cards").items()) mCards.push_back({card.text()});
    if (origin().pictures.empty()) origin().data.fail("has no picture for the close sign");
}

void LocalAdverts::initialise(const std::string& pGameId, bool /*pTestMode*/) {
    mIsInitialised = !pGameId.empty();
}

bool LocalAdverts::isReady(const std::string& /*pPlacement*/) const {
    return mIsInitialised && mFramesTillReady == 0 && !mCards.empty();
}

const AdvertContent* LocalAdverts::contentOf(const std::string& pPlacement) const {
    return isReady(pPlacement) ? &mCards[mCardsShown % mCards.size()] : nullptr;
}

void LocalAdverts::show(const AdvertContent& pContent, Completion pOnClosed) {
    ++mCardsShown;
    mFramesTillReady = FRAMES_TO_LOAD;
    mShowing = {load(pContent.name), std::move(pOnClosed)};
    scene().hold(*this);
}

const Picture* LocalAdverts::load(const std::string& pName) const {
    try {
        const Picture& card = scene().resources().optionalPicture(pName);
        checkIsWholePng(card.texture->file);
        return &card;
    } catch (const Error& failure) {
        log::warning("{}", failure.what());
        return nullptr;
    }
}

// While no card is up every frame of the loop is one of the game's, so the load is counted in those.
void LocalAdverts::onAfterFrame() {
    if (!mShowing && mIsInitialised && mFramesTillReady > 0) --mFramesTillReady;
}

void LocalAdverts::onHeldFrame(const InputFrame& pInput) {
    ++mShowing->frames;
    if (const auto result = outcome(pInput)) close(*result);
}

std::optional<AdvertResult> LocalAdverts::outcome(const InputFrame& pInput) const {
    if (mShowing->card == nullptr || mShowing->card->texture->failed) return AdvertResult::FAILED;
    if (pInput.backKeyBegan || std::ranges::any_of(pInput.pointers, &Pointer::began))
        return AdvertResult::SKIPPED;
    if (mShowing->frames >= FRAMES_TO_FINISH) return AdvertResult::FINISHED;
    return std::nullopt;
}

// First the scene runs again, so that whoever hears the result finds it as after a phone's advert.
void LocalAdverts::close(AdvertResult pResult) {
    scene().letGo();
    std::exchange(mShowing, std::nullopt)->onClosed(pResult);
}

void LocalAdverts::onDestroy() {
    if (mShowing) scene().letGo();
}

void LocalAdverts::drawOver(DrawList& pList) const {
    fillScreen(pList, mBackdrop);
    const Vec2 screen = pList.screen().asVec2();
    if (mShowing->card != nullptr) {
        const Picture& card = *mShowing->card;
        const Vec2 shown = shownPart(card.size, mMiddle, screen);
        drawPicture(pList, card, Rect::around(screen / 2, card.size * (screen.x / shown.x)));
    }
    const float middleWidth = std::min(screen.x, screen.y * mMiddle.x / mMiddle.y);
    const Vec2 square{middleWidth, middleWidth};
    drawPicture(pList, *origin().pictures.front(),
                Rect::around(screen - square * CLOSE_SIGN_INSET, square * CLOSE_SIGN_SIZE));
}

}  // namespace engine
