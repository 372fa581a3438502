/*
 * Checks that an address is http or https before launching the browser, and logs an Error from
 * either step.
 */
#include "engine/Platform.h"

#include "engine/Error.h"
#include "engine/Log.h"

namespace engine {

void System::openWebAddress(const std::string& pAddress) {
    try {
        if (!pAddress.starts_with("http://") && !pAddress.starts_with("https://"))
            throw Error("not a web address");
        launchBrowser(pAddress);
    } catch (const Error& failure) {
        log::error("Cannot open {}: {}", pAddress, failure.what());
    }
}

}  // namespace engine
