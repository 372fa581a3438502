/*
 * Starts a virtual X server, and a window manager on request, as child processes and reads pixels
 * back from its windows. The constructor waits for the server's display number and puts it into
 * the environment, where later X connections and child programs find it.
 */
#include "support/VirtualDesktop.h"

#include <cstdlib>
#include <memory>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/Error.h"

namespace support {

VirtualDesktop::VirtualDesktop(engine::PixelSize pSize)
    : mServer({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", pSize.width, pSize.height)}) {
    // When it is ready it writes the number that it has chosen, perhaps after some warnings.
    std::string number;
    // An empty text matches any line, so this takes line after line until one consists of digits
    // alone.
    while (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        number = mServer.awaitLine("");
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
}

void VirtualDesktop::startWindowManager() {
    // The startup command echoes a word into the output, which shows that the manager is running.
    mWindowManager.emplace(Process::Command{"openbox", "--sm-disable", "--config-file",
                                            "/etc/xdg/openbox/rc.xml", "--startup", "echo managing"});
    mWindowManager->awaitLine("managing");
}

engine::Image VirtualDesktop::photograph(const std::string& pWindow) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw engine::Error("cannot open the display");
    const Window window = std::stoul(pWindow);
    XWindowAttributes shape{};
    XGetWindowAttributes(display.get(), window, &shape);
    XImage* shown = XGetImage(display.get(), window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap);

    auto image = engine::Image::ofSize({shape.width, shape.height});
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // Makes room for an opaque alpha: 0x112233 becomes 0x112233ff, from which channel 0
            // takes 0x11 and channel 3 takes 0xff.
            const unsigned long rgba = XGetPixel(shown, x, y) << 8 | 0xff;
            for (int channel = 0; channel < engine::Image::CHANNELS; ++channel)
                image.at(x, y)[channel] = static_cast<std::uint8_t>(rgba >> (24 - 8 * channel));
        }
    }
    XDestroyImage(shown);
    return image;
}

}  // namespace support
