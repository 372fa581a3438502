#pragma once

#include <algorithm>
#include <array>

namespace tumbrix {

/// How far something is in coming onto the screen and leaving it again.
class LifeCycle {
public:
    bool IsPassive() const { return mStage == Stage::PASSIVE; }
    bool IsAppearing() const { return mStage == Stage::APPEARING; }
    bool IsFullyOnScreen() const { return mStage == Stage::ON_SCREEN; }
    bool IsDisappearing() const { return mStage == Stage::DISAPPEARING; }
    bool IsDisappearComplete() const { return mStage == Stage::DISAPPEAR_COMPLETE; }

protected:
    enum class Stage { PASSIVE, APPEARING, ON_SCREEN, DISAPPEARING, DISAPPEAR_COMPLETE };

    ~LifeCycle() = default;

    bool isComingOrGoing() const { return IsAppearing() || IsDisappearing(); }
    /// At the end of a fade: what was appearing is on the screen, what was disappearing is gone.
    void finishStage() {
        if (IsAppearing()) {
            SetToFullyOnScreen();
        } else if (IsDisappearing()) {
            SetToDisappearComplete();
        }
    }
    virtual void SetToFullyOnScreen() { mStage = Stage::ON_SCREEN; }
    virtual void SetToDisappearComplete() { mStage = Stage::DISAPPEAR_COMPLETE; }

    Stage mStage = Stage::PASSIVE;
};

/// What a group answers for all its parts, so that groups of different kinds can make up a larger one.
class GroupLifeCycle {
public:
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual bool IsDisappearComplete() const = 0;
    virtual bool IsFullyOnScreen() const = 0;

protected:
    ~GroupLifeCycle() = default;
};

/// Parts that come and go together, and answer as one.
template <typename Part, std::size_t COUNT>
class LifeCycleGroup : public GroupLifeCycle {
public:
    bool IsAppearing() const override { return std::ranges::any_of(mParts, &Part::IsAppearing); }
    bool IsDisappearing() const override { return std::ranges::any_of(mParts, &Part::IsDisappearing); }
    bool IsDisappearComplete() const override {
        return std::ranges::all_of(mParts, &Part::IsDisappearComplete);
    }
    bool IsFullyOnScreen() const override { return std::ranges::all_of(mParts, &Part::IsFullyOnScreen); }

protected:
    ~LifeCycleGroup() = default;

    std::array<Part*, COUNT> mParts{};
};

}  // namespace tumbrix
