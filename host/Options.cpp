/*
 * Turns the command line into an Options: first a search for the help flag, then a table of raw
 * text for each option, from which the values are checked and converted. An empty string in that
 * table means that the option was not given, which is when a default applies. Values that cannot
 * be accepted end in refuse(), which throws.
 */
#include "host/Options.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace host {

const char* const kUsage = R"(Usage: solitaire [OPTION]...

  --flavour NAME   lobby (the default), classic, basic or basic-landscape
  --size WxH       the window's size, such as 540x900; each side from 240 to 8192
  --data-dir DIR   where the game is saved (default: $XDG_DATA_HOME/solitaire/FLAVOUR)
  --server URL     the game server (default: one started on this machine)
  --help           this text

The mouse is a finger and Escape is the back key. Make the window wider than it is tall to turn the device.
It needs a display; xvfb-run gives it one where there is none. Without a sound device it plays silently, and with
SOLITAIRE_SOUND_MESSAGES=1 the sound library says why on standard error as well as in the log.
)";

namespace {

constexpr Size kPortrait{540, 900};
constexpr Size kLandscape{1080, 680};
constexpr int kLargestSide = 8192;

[[noreturn]] void refuse(const std::string& problem) {
    throw std::runtime_error(problem + " (see --help)");
}

std::optional<int> toSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // "540px" stops at the 'p' and is refused for not reaching the end. Empty text and a number
    // too large for an int do reach it, but leave side at 0, which is below the minimum.
    const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
    return isWhole && side >= Window::kMinimumSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

Size toSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const auto width = toSide(text.substr(0, cross));
    // "540x900" splits into "540" and "900". Without an 'x' the width is read from the whole text,
    // and the missing height refuses it.
    const auto height = cross == std::string::npos ? std::nullopt : toSide(text.substr(cross + 1));
    if (!width || !height) refuse("'" + text + "' is not a size that the window can have");
    return {*width, *height};
}

std::string toFlavour(const std::string& text) {
    const std::set<std::string> flavours = {"lobby", "classic", "basic", "basic-landscape"};
    if (!flavours.count(text)) refuse("there is no flavour '" + text + "'");
    return text;
}

std::string toServerUrl(const std::string& text) {
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0) {
        refuse("the server's address must begin with http:// or https://");
    }
    // Cuts all the trailing slashes, not just one.
    return text.substr(0, text.find_last_not_of('/') + 1);
}

// Each flavour is an application of its own, with saves that another could not continue.
std::filesystem::path defaultDataFolder(const std::string& flavour) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME counts as unset, which also keeps the data folder
    // absolute.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "solitaire" / flavour;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') refuse("HOME is not set, so --data-dir is needed");
    return std::filesystem::path(home) / ".local/share/solitaire" / flavour;
}

// Accepts both "--name value" and "--name=value". Options that were not given stay empty.
std::map<std::string, std::string> collectValues(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> values = {
        {"--flavour", ""}, {"--size", ""}, {"--data-dir", ""}, {"--server", ""}};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::size_t equals = argument->find('=');
        const auto option = values.find(argument->substr(0, equals));
        if (option == values.end()) refuse("there is no option '" + argument->substr(0, equals) + "'");
        if (equals != std::string::npos) {
            // Only the first '=' splits, so a value may contain others.
            option->second = argument->substr(equals + 1);
        } else if (argument + 1 != arguments.end()) {
            // Steps over the value, so that the loop does not take it for an option. It is taken
            // even if it begins with dashes.
            option->second = *++argument;
        }
        // Catches "--size=" and a first "--size" with nothing after it; an empty value let through
        // would pass for an option not given.
        if (option->second.empty()) refuse(option->first + " needs a value");
    }
    return values;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // Looks through everything before any check, so help is shown even beside a mistaken option.
    for (const std::string& argument : arguments) options.help |= argument == "--help" || argument == "-h";
    if (options.help) return options;

    auto values = collectValues(arguments);
    if (const std::string& flavour = values["--flavour"]; !flavour.empty()) options.flavour = toFlavour(flavour);
    if (const std::string& server = values["--server"]; !server.empty()) options.serverUrl = toServerUrl(server);

    const std::string& size = values["--size"];
    // Needs the flavour settled above, since only basic-landscape starts wide.
    options.size = !size.empty() ? toSize(size) : options.flavour == "basic-landscape" ? kLandscape : kPortrait;
    const std::string& folder = values["--data-dir"];
    options.dataFolder = folder.empty() ? defaultDataFolder(options.flavour) : std::filesystem::absolute(folder);
    return options;
}

}  // namespace host
