#pragma once

#include <future>
#include <memory>

#include "engine/Typesetter.h"

namespace engine {

/// Sets text in the machine's fonts. It looks for them only when it is first asked to.
class PangoTypesetter final : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    /// Finds the fonts on another thread, so that the first text need not wait for them.
    void warmUp();

    SetText set(const std::string& pText, const TextFormat& pFormat) override;

private:
    struct Fonts;

    std::future<std::unique_ptr<Fonts>> mComingFonts;
    std::unique_ptr<Fonts> mFonts;
};

}  // namespace engine
