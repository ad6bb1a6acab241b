/*
 * Turns the command line into checked options. Defaults come from the environment and the
 * program's own location, and the parser overwrites those that are given. Screen and routes arrive
 * as text and are taken apart only after parsing, when their final values are known. Bad input
 * ends the program through giveUp() with a message that names the problem.
 */
#include "platform/desktop/Options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/base/Log.h"
#include "platform/render/Image.h"

namespace vantry {
namespace {

namespace fs = std::filesystem;

// Width, height and dots per inch, in the form that readScreen() parses.
constexpr const char* tabletScreen = "1536x2048@264";
constexpr const char* phoneScreen = "640x1136@326";

/// The first of these environment variables that has a value.
std::string firstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable that is set but empty counts as unset, and the next name is tried.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

std::string localeLanguage() {
    const std::string locale = firstVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
    // Keeps the leading lower-case letters: "de_DE.UTF-8" gives "de". "C" and "POSIX" give nothing
    // and so become "en".
    const std::string code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    return code.empty() ? "en" : code;
}

fs::path sampleBook() {
    std::error_code ignored;
    // Up from the executable and its folder: /opt/vantry/bin/vantry leads to /opt/vantry/book. If
    // the link can't be read, the path is just "book", relative to the working directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "book";
}

fs::path dataHome() {
    const std::string chosen = firstVariable({"XDG_DATA_HOME"});
    return chosen.empty() ? fs::path(firstVariable({"HOME"})) / ".local/share" : fs::path(chosen);
}

void readScreen(const std::string& text, Options& options) {
    int width = 0, height = 0;
    char extra = 0;
    // Five characters at most keep each number within an int. The final %c matches only if
    // something follows, so exactly 3 fields means a complete text: "640x1136" yields 2 and
    // "640x1136@326x" yields 4.
    const int fields = std::sscanf(text.c_str(), "%5dx%5d@%5d%c", &width, &height, &options.dpi, &extra);
    if (fields != 3 || std::min({width, height, options.dpi}) < 1 ||
        std::max(width, height) > Image::largestSide) {
        giveUp("--screen: \"" + text + "\" is not a screen like " + tabletScreen);
    }
    options.screen = {static_cast<float>(width), static_cast<float>(height)};
}

void readRoute(const std::string& text, Options& options) {
    // The first '=' and the last ':' divide the text, so the address itself may contain colons. In
    // "host=local:8080" they are at 4 and 10; "host=:8080" fails because nothing lies between
    // them.
    const std::size_t equals = text.find('=');
    const std::size_t colon = text.rfind(':');
    const bool hasHostAndAddress =
        equals > 0 && equals != text.npos && colon > equals + 1 && colon != text.npos;
    int port = 0;
    char extra = 0;
    // The position test comes first because text[colon] is valid only when a colon was found. As
    // with the screen, a second field means trailing characters, while 99999 parses and then fails
    // the range.
    if (!hasHostAndAddress || std::sscanf(&text[colon], ":%5d%c", &port, &extra) != 1 || port < 1 ||
        port > 65535) {
        giveUp("--connect-to: \"" + text + "\" is not HOST=ADDRESS:PORT");
    }
    // The value keeps address and port together. If a host is given twice, the later route
    // replaces the earlier.
    options.connectTo[text.substr(0, equals)] = text.substr(equals + 1);
}

std::string absoluteFolder(const std::string& option, const std::string& folder) {
    if (folder.empty()) giveUp(option + ": the folder's name is empty");
    // Made absolute now, so a later change of working directory can't move it.
    return fs::absolute(folder);
}

}  // namespace

Options Options::parse(int argc, char** argv) {
    Options options{.language = localeLanguage(), .assets = sampleBook(), .data = dataHome() / "vantry"};
    std::string screen = tabletScreen;
    std::vector<std::string> routes;

    CLI::App command("Opens the book on a simulated device. The mouse is a finger; the arrow keys tilt.");
    auto* screenOption = command.add_option("--screen", screen, "The device's screen")
                             ->type_name("WxH@DPI")
                             ->capture_default_str();
    command
        .add_flag_callback(
            "--phone", [&] { screen = phoneScreen; }, std::string("Short for --screen ") + phoneScreen)
        ->excludes(screenOption);
    command.add_option("--language", options.language, "The device's language; else the locale's")
        ->type_name("CODE");
    command.add_option("--assets", options.assets, "The book's files; else the sample book")
        ->type_name("DIR");
    command.add_option("--data", options.data, "The writable folder; else $XDG_DATA_HOME/vantry")
        ->type_name("DIR");
    // One value for each use of the option: a list would otherwise also take the words after it.
    // Several routes repeat the option.
    command.add_option("--connect-to", routes, "Sends a host's requests there as plain HTTP")
        ->type_name("HOST=ADDRESS:PORT")
        ->allow_extra_args(false);
    command.add_option("--seed", options.seed, "Makes random values repeatable")->type_name("N");
    command.add_flag("--control", options.control, "No window, sound or browser: takes commands on stdin");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        std::exit(command.exit(request));
    } catch (const CLI::ParseError& error) {
        giveUp(error.what());
    }

    readScreen(screen, options);
    for (const std::string& route : routes) readRoute(route, options);
    options.assets = absoluteFolder("--assets", options.assets);
    options.data = absoluteFolder("--data", options.data);
    return options;
}

}  // namespace vantry
