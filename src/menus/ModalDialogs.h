#pragma once

#include <span>

#include "menus/DialogCanvas.h"

// The five dialogs that stand over the intro.

namespace tumbrix {

class DialogUpkeep;

class ModalDialog : public DialogCanvas {
public:
    /// A label, and the keys of the texts that are joined to fill it.
    struct Caption {
        const char* label;
        std::array<const char*, 3> keys;
    };

    /// A button, and what it tells the hub.
    struct Handler {
        const char* button;
        void (*onClick)(DialogUpkeep&);
    };

protected:
    ModalDialog(const engine::Spawn& pSpawn, float pPanelWidth, std::span<const Caption> pCaptions,
                std::span<const Handler> pHandlers);

private:
    void onFirstFrame() override;

    std::span<const Caption> mCaptions;
};

class GDPRContainerScript final : public ModalDialog {
public:
    explicit GDPRContainerScript(const engine::Spawn& pSpawn);
};

class LocaleContainerScript final : public ModalDialog {
public:
    explicit LocaleContainerScript(const engine::Spawn& pSpawn);
};

class InstructContainerScript final : public ModalDialog {
public:
    explicit InstructContainerScript(const engine::Spawn& pSpawn);
};

class MessageBoxContainerScript final : public ModalDialog, public MessageDialog {
public:
    explicit MessageBoxContainerScript(const engine::Spawn& pSpawn);

    void SetBodyText(const std::string& pPara1) override { setText("para1Text", pPara1); }
};

class YesNoContainerScript final : public ModalDialog, public YesNoDialog {
public:
    explicit YesNoContainerScript(const engine::Spawn& pSpawn);

    void SetQuestionText(const std::string& pQuestion) override { setText("questionText", pQuestion); }
};

}  // namespace tumbrix
