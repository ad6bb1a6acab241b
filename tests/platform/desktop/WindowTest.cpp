#include <sstream>

#include "platform/desktop/ShellTest.h"

namespace vantry {
namespace {

/// The fixture in a real window, on an X server of its own whose screen is 1000 x 800.
class ShellWindow : public ShellTest {
protected:
    /// Whatever the window or the X server has to do takes a moment.
    static constexpr Process::Seconds patience{20};

    void SetUp() override {
        for (const char* handler : {"xdg-open", "xdg-email"}) {
            const std::string file =
                folder.write(handler, "#!/bin/sh\necho \"${0##*/}$(printf ' [%s]' \"$@\")\"\n");
            std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        }
        shell.emplace(fixture({"--screen", "1200x1800@300"}, {display, "PATH=" + folder.path().string()}));
        next("running");
        window = xdotool("search --name Vantry");
    }

    void TearDown() override {
        EXPECT_EQ(shell->terminate(SIGTERM, patience), 0) << shell->log();
        // The server ends by itself once its last client has gone, so that it need not catch a signal: it can
        // miss one that comes just as it goes to sleep, and then wait for ever.
        EXPECT_EQ(server.finish(patience), 0) << server.log();
    }

    /// Returns its last line.
    std::string xdotool(const std::string& arguments) {
        Process tool({"env", display, "sh", "-c", "xdotool " + arguments});
        std::string last;
        while (const auto line = tool.readLine("the output of xdotool " + arguments, patience)) last = *line;
        EXPECT_EQ(tool.finish(patience), 0) << tool.log();
        return last;
    }

    /// The rest of the fixture's next line that starts with `word`.
    std::string next(const std::string& word) {
        while (const auto line = shell->readLine("a line that starts with \"" + word + '"', patience)) {
            if (line->starts_with(word)) return line->substr(std::min(word.size() + 1, line->size()));
        }
        throw std::runtime_error("The fixture ended:\n" + shell->log());
    }

    Vec2 nextTouch(const std::string& phase) {
        Vec2 point;
        std::istringstream(next(phase + " 0")) >> point.x >> point.y;
        return point;
    }

    void resize(const std::string& size) {
        xdotool("windowmove " + window + " 0 0 windowsize --sync " + window + " " + size);
    }
    void click(const std::string& point) { xdotool("mousemove " + point + " click 1"); }

    Process server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1000x800x24", "-nolisten", "tcp", "-terminate"}};
    std::string display = "DISPLAY=:" + server.readLine("the number of its display", patience).value();
    std::optional<Process> shell;
    std::string window;
};

TEST_F(ShellWindow, FitsTheDesktopAndTakesAMouseDragAfterAResize) {
    EXPECT_THAT(xdotool("getwindowgeometry " + window), EndsWith("490x736"));

    // The picture is now half the design size, with a bar of 300 pixels on either side.
    resize("800 300");
    xdotool("mousemove 350 50 mousedown 1");
    EXPECT_THAT(nextTouch("began"), IsNear(100, 500, 2));
    xdotool("mousemove 450 200");
    EXPECT_THAT(nextTouch("moved"), IsNear(300, 200, 2));
    xdotool("mousemove 475 250 mouseup 1");
    EXPECT_THAT(nextTouch("ended"), IsNear(350, 100, 2));
}

TEST_F(ShellWindow, ArrowKeysTiltWhileHeld) {
    xdotool("windowfocus --sync " + window + " keydown Right");
    EXPECT_EQ(next("tilt"), "0 3");
    xdotool("keydown Down");
    EXPECT_EQ(next("tilt"), "-3 3");
    xdotool("keyup Right");
    EXPECT_EQ(next("tilt"), "-3 0");
}

TEST_F(ShellWindow, IsInTheBackgroundWhileOffTheDesktop) {
    xdotool("windowunmap " + window);
    next("suspend");
    next("background");
    xdotool("windowmap " + window);
    next("foreground");
    next("resume");
}

TEST_F(ShellWindow, AnAlertTakesTheMouseUntilItIsAnswered) {
    resize("400 600");
    click("10 590");
    next("alert");
    click("200 100");
    click("270 335");
    EXPECT_EQ(shell->readLine("the answer to the alert", patience), "dismissed 0 -1");
    click("200 200");
    EXPECT_THAT(nextTouch("began"), IsNear(200, 400, 2));
}

TEST_F(ShellWindow, LinksAndMailReachTheHandlersUntouched) {
    resize("400 600");
    click("10 10");
    EXPECT_EQ(next("xdg-open"), "[https://example.org/?a=$(id)&b='c d']");
    click("390 10");
    EXPECT_EQ(next("xdg-email"),
              "[--utf8] [--subject] [Dear; all] [--attach] [/a b.jpg] [mailto:us@example.org]");
}

}  // namespace
}  // namespace vantry
