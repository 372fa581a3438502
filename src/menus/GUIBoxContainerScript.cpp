#include "menus/GUIBoxContainerScript.h"

#include "menus/Texts.h"

namespace tumbrix {
namespace {

using engine::Vec2;

struct Message {
    const char* key;
    /// From the centre of the screen to that of the box, in percent of the screen, y upward.
    Vec2 anchor;
};

/// By `GUI_BOX_TYPES`.
constexpr Message MESSAGES[] = {
    {"teststring", {0, -45}},
    {"quickunlockmessage", {0, 22}},
    {"quickupgrademessage", {0, 34}},
    {"touchscreentobegin", {0, 10}},
};

/// How much larger the box is than its text measures.
constexpr float ROOMINESS = 1.2f;

}  // namespace

GUIBoxContainerScript::GUIBoxContainerScript(const engine::Spawn& pSpawn)
    : Object(pSpawn), mBox(scene(), setting("customGUIStyle")) {}

void GUIBoxContainerScript::requestTextBox(int pContentNum) {
    enableContainer();
    contentStringRequested = pContentNum;
}

bool GUIBoxContainerScript::hasMessage() const {
    return contentStringRequested >= 0 && contentStringRequested < std::ssize(MESSAGES);
}

void GUIBoxContainerScript::onAfterFrame() {
    if (hasMessage()) mBox.setText(localText(MESSAGES[contentStringRequested].key), localWriting());
}

void GUIBoxContainerScript::onDraw(engine::Pass pPass, engine::DrawList& pList) const {
    if (pPass != engine::Pass::GUI || !hasMessage()) return;
    const Vec2 screen = pList.screen().asVec2();
    const Vec2 share = (MESSAGES[contentStringRequested].anchor + Vec2{50, 50}) / 100;
    const Vec2 size = mBox.measure() * ROOMINESS;
    mBox.draw(pList, engine::Rect::around({screen.x * share.x, screen.y * share.y},
                                          {std::floor(size.x), std::floor(size.y)}));
}

}  // namespace tumbrix
