/*
 * Turns a program's arguments into fields and whatever happens afterwards into an exit status. The
 * constructor puts the default resource folder in place before the options are bound to the
 * fields, so parsing replaces only what is given. `run` calls the program only once parsing has
 * succeeded, so the callback may rely on those fields.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "engine/Log.h"

namespace tumbrix {
namespace {

namespace fs = std::filesystem;

constexpr int LONGEST_SIDE = 8192;

constexpr int STATUS_FAILED = 1;
constexpr int STATUS_MISUSED = 2;

std::optional<int> sideIn(std::string_view pText) {
    int side = 0;
    const auto [stop, error] = std::from_chars(pText.begin(), pText.end(), side);
    // `from_chars` stops at the first character that is no digit, so "500px" fails the end check.
    // Empty text, "+5", 0 and 8193 fail too.
    if (error != std::errc() || stop != pText.end() || side < 1 || side > LONGEST_SIDE) return {};
    return side;
}

engine::PixelSize sizeIn(std::string_view pText) {
    if (const std::size_t cross = pText.find('x'); cross != std::string_view::npos) {
        const std::optional width = sideIn(pText.substr(0, cross));
        const std::optional height = sideIn(pText.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError(
        "--size",
        fmt::format("\"{}\" is not WxH with sides from 1 to {}, such as 500x700", pText, LONGEST_SIDE));
}

fs::path ownResources() {
    std::error_code ignored;
    // An unreadable link gives an empty path, which leaves `built` as plain "resources", relative
    // to the working directory. Otherwise /a/bin/tumbrix gives /a/resources. That fallback is
    // returned without a check that it exists.
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path built = programs.parent_path() / "resources";
    const fs::path installed = (programs / INSTALLED_RESOURCES).lexically_normal();
    return fs::exists(installed, ignored) ? installed : built;
}

}  // namespace

CommandLine::CommandLine(const std::string& pProgram, const std::string& pDescription)
    : App(pDescription, pProgram), resourceFolder(ownResources()) {
    add_option_function<std::string>(
        "--size", [this](const std::string& text) { size = sizeIn(text); },
        "The size of the picture in pixels")
        ->type_name("WxH");
    add_option("--data-dir", dataFolder, "Where the progress is saved")->type_name("DIR");
    add_option("--resources", resourceFolder, "Where the pictures, sounds, texts and levels are")
        ->type_name("DIR");
}

int CommandLine::run(int pCount, const char* const* pArguments, const std::function<void()>& pProgram) {
    try {
        parse(pCount, pArguments);
        pProgram();
        return 0;
    } catch (const CLI::Success& answered) {
        // Help and version arrive as exceptions too. `Success` derives from `ParseError`, so it
        // has to be caught first or they would be reported as misuse.
        return exit(answered);
    } catch (const CLI::ParseError& misuse) {
        engine::log::error("{} (see --help)", misuse.what());
        return STATUS_MISUSED;
    } catch (const std::exception& failure) {
        engine::log::error("{}", failure.what());
        return STATUS_FAILED;
    }
}

}  // namespace tumbrix
