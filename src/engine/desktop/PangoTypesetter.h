#pragma once

#include <future>
#include <memory>

#include "engine/Typesetter.h"

namespace engine {

/// Sets text in the machine's fonts. It looks for them when it is first asked to, or when it is told to
/// expect texts.
class PangoTypesetter final : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    SetText set(const std::string& pText, const TextFormat& pFormat) override;
    /// Finds the fonts on another thread, unless a text has come first. Only the first call counts.
    void expect(const std::vector<Writing>& pWritings, const std::string& pSample) override;

private:
    struct Fonts;

    std::future<std::unique_ptr<Fonts>> mComingFonts;
    std::unique_ptr<Fonts> mFonts;
};

}  // namespace engine
