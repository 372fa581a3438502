#pragma once

#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "shell/Contracts.h"

namespace tumbrix {

/// The hub's side of one dialog: the request for it, and the dialog itself while there is one.
template <typename Screen = Dialog>
class DialogSlot {
public:
    /// `pName` is what the log calls the dialog.
    DialogSlot(engine::Scene& pScene, const char* pTemplate, const char* pName)
        : mScene(pScene), mTemplate(pTemplate), mName(pName) {}

    const char* templatePath() const { return mTemplate; }
    bool isHeld() const { return mScreen != nullptr; }
    bool isOpen() const { return isHeld() && mScreen->IsDialogActiveAndOnScreen(); }

    /// Creates the dialog if need be. Unless it was on screen, has `pFill` set it up and shows it.
    template <typename Fill>
    void keepOpen(Fill pFill) {
        if (isOpen()) return;
        if (isHeld()) {
            engine::log::info("[PersistentClass] Showing {} Dialog", mName);
        } else {
            engine::log::info("[PersistentClass] Creating and showing {} Dialog Object", mName);
            mScreen = &mScene.createBound<Screen>(mTemplate);
        }
        pFill(*mScreen);
        mScreen->ShowDialog();
    }

    void keepOpen() {
        keepOpen([](Screen& /*screen*/) {});
    }

    /// Ends the request and destroys the dialog, if there is one. With `pCaller` the log says so.
    void close(const char* pCaller = nullptr) {
        requested = false;
        if (!isHeld()) return;
        if (pCaller != nullptr)
            engine::log::info("[PersistentClass] Destroying {} Dialog from {}()", mName, pCaller);
        std::exchange(mScreen, nullptr)->DestroyDialog();
        justClosed = true;
    }

    bool requested = false;
    /// Stays set until somebody has dealt with it.
    bool justClosed = false;

private:
    engine::Scene& mScene;
    const char* mTemplate;
    const char* mName;
    Screen* mScreen = nullptr;
};

}  // namespace tumbrix
