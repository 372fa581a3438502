#pragma once

#include <string>

// The shell drives things that live on the floors above it. This is all it knows of them: what they must do,
// and the template paths by which it asks for them. The app says which class stands behind each path.

namespace tumbrix {

namespace prefab {

inline constexpr const char* INTRO_MASTER = "Prefabs/IntroPrefabs/IntroMasterObject";
inline constexpr const char* LEVEL_MASTER = "Prefabs/InGamePrefabs/InGameMasterObject";
inline constexpr const char* WAITING_INDICATOR = "Prefabs/UnderlyingStuff/EggTimer";
inline constexpr const char* TEXT_BOX = "Prefabs/UnderlyingStuff/GUIBoxContainer";
inline constexpr const char* CONSENT_DIALOG = "Prefabs/Dialogs/GDPRContainerCanvas";
inline constexpr const char* LANGUAGE_DIALOG = "Prefabs/Dialogs/LocaleContainerCanvas";
inline constexpr const char* YES_NO_DIALOG = "Prefabs/Dialogs/YesNoContainerCanvas";
inline constexpr const char* INSTRUCTIONS_DIALOG = "Prefabs/Dialogs/InstructionContainerCanvas";
inline constexpr const char* MESSAGE_DIALOG = "Prefabs/Dialogs/MessageDialogCanvas";
inline constexpr const char* RESULTS_DIALOG = "Prefabs/Dialogs/LivePlayFinishedDialog";

}  // namespace prefab

/// Runs one kind of game area. It has no per-frame call of its own: the controller steps it.
class AreaMaster {
public:
    virtual ~AreaMaster() = default;

    virtual void ManualUpdate() = 0;
    virtual bool IsDisappearComplete() const = 0;
    virtual void EnsureActive() = 0;
    virtual void EnsureInactive() = 0;
};

class IntroMaster : public AreaMaster {
public:
    virtual void StartDisappearing() = 0;
    virtual void SetToDisappearComplete() = 0;
};

class LevelMaster : public AreaMaster {
public:
    virtual void StartDisappearing(bool pExplodeBall) = 0;
    virtual void ResetAllObjectsAndSelf() = 0;
    /// In the play that is under way.
    virtual int GetNumStarsCollected() const = 0;
};

class WaitingIndicator {
public:
    virtual ~WaitingIndicator() = default;

    virtual void Activate() = 0;
    virtual void ResetEggTimerToPassive() = 0;
    virtual bool IsOnScreenAndActive() const = 0;
};

enum GUI_BOX_TYPES : int {
    TEST_TEXT,
    UNLOCK_QUICK_REWARD_MESSAGE,
    UPGRADE_QUICK_REWARD_MESSAGE,
    TOUCH_SCREEN_TO_BEGIN
};

class TextBox {
public:
    virtual ~TextBox() = default;

    /// A number that is none of the `GUI_BOX_TYPES` draws nothing.
    virtual void requestTextBox(int pContentNum) = 0;
    virtual void disableContainer() = 0;
    virtual bool isContainerEnabled() const = 0;
    virtual int getCurrentRequestedNum() const = 0;
};

class Dialog {
public:
    virtual ~Dialog() = default;

    virtual void ShowDialog() = 0;
    virtual bool IsDialogActiveAndOnScreen() const = 0;
    virtual void DestroyDialog() = 0;
};

class YesNoDialog : public virtual Dialog {
public:
    virtual void SetQuestionText(const std::string& pQuestion) = 0;
};

class MessageDialog : public virtual Dialog {
public:
    virtual void SetBodyText(const std::string& pPara1) = 0;
};

class ResultsDialog : public virtual Dialog {
public:
    virtual void ReceiveStateData(bool pDisableNextButton, bool pNextButtonAsPlay) = 0;
    virtual void ReceiveText(const std::string& pMainBodyText, const std::string& pQuitButtonText,
                             const std::string& pReplayText, const std::string& pNextText) = 0;
    virtual void SetAsGameOverVersion() = 0;
    virtual void SetAsLevelDoneVersion(int pNumStarsCollected) = 0;
};

}  // namespace tumbrix
