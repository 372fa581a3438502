#pragma once

#include <optional>

#include "engine/desktop/Image.h"
#include "support/Process.h"

namespace support {

/// An X server of its own. This program's windows, and those of the programs it starts, open there.
class VirtualDesktop {
public:
    explicit VirtualDesktop(engine::PixelSize pSize);

    /// For title bars, the keyboard's focus and the close button.
    void startWindowManager();

    /// What a window shows, by its X identifier.
    static engine::Image photograph(const std::string& pWindow);

private:
    Process mServer;
    std::optional<Process> mWindowManager;
};

}  // namespace support
