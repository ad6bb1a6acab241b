/*
 * Drives the shell's test program through its control channel, where each line sent is a JSON
 * array and each line answered is a JSON object. The first test writes raw lines to a Process; the
 * others go through Remote, which wraps the same commands in calls. What the program was told by
 * the shell is then read from its log, and what it asked of the device from its events. Time
 * stands still between commands, so the times and angles expected are exact counts of frames.
 */
#include "platform/desktop/ShellTest.h"
#include "platform/io/Json.h"
#include "support/LoopbackServer.h"
#include "support/PixelStage.h"
#include "support/Remote.h"

namespace vantry {
namespace {

using ControlChannel = ShellTest;

TEST_F(ControlChannel, AnswersEveryBadLineWithAnErrorAndGoesOn) {
    Process shell(fixture({"--control", "--phone"}));
    for (const char* line :
         {"", "wait 1", "[]", "[1]", R"({"wait": 1})", R"(["dance"])", R"(["wait"])", R"(["wait", "1"])",
          R"(["wait", -1])", R"(["wait", 1e30])", R"(["wait", 1, 2])", R"(["down", 1])",
          R"(["down", 1e300, 1])", R"(["down", 1, 2, 0.5])", R"(["push", "hello", {}])",
          R"(["answer", "positive"])", R"(["answer", "maybe"])", R"(["shot", "/no/such/folder/a.png"])"}) {
        shell.writeLine(line);
        // If the program ended instead of answering, readLine() has no line to return and value()
        // throws, which fails the test.
        EXPECT_TRUE(Json::parse(shell.readLine("the answer to a bad line").value())["error"].isString())
            << line;
    }
    // Without an id the finger counts as 0, as the log shows below.
    shell.writeLine(R"(["down", 1, 2])");
    EXPECT_EQ(shell.readLine("the answer to a good line"), "{}");
    EXPECT_EQ(shell.finish(), 0);
    EXPECT_EQ(shell.readLine("the end of its output"), std::nullopt);
    EXPECT_THAT(shell.log(), HasSubstr("began 0 1 2\n"));
}

TEST_F(ControlChannel, TimePassesOnlyInWholeFramesThatAreAskedFor) {
    Remote shell(fixture({"--screen", "40x60@100"}));
    shell.tilt(1, 2, 60);
    // Neither starting nor tilting lets a frame pass, however long the test itself takes.
    EXPECT_EQ(shell.node("square").rotation(), 0);
    shell.wait(0.51);
    shell.play(0.1);
    // 0.51 s is 30.6 frames, of which 31 are run, and 0.1 s is 6 more. The square turns one degree
    // a frame.
    EXPECT_NEAR(shell.node("square").rotation(), 31 + 6, 0.01);
    EXPECT_THAT(shell.log(), HasSubstr("tilt 1 2\n"));

    shell.tap({10, 590});
    // The event carries the time of the 37 frames run so far, not that of a real clock.
    EXPECT_NEAR(shell.events("url").at(0)["time"].asDouble(), 37 / 60.0, 1e-6);
}

TEST_F(ControlChannel, FingersKeepTheirIdsAndTheBackgroundTakesThemAway) {
    Remote shell(fixture({}));
    shell.down({100, 100}, 3);
    shell.down({200, 200});
    shell.down({300, 300}, 1);
    shell.move({110, 120}, 3);
    shell.cancel({110, 120}, 3);
    shell.up({200, 200});
    // Finger 3 is cancelled and finger 0 lifted by now, so only finger 1 is left to cancel. The
    // second call must add nothing to the log.
    shell.background();
    shell.background();
    shell.tap({100, 100});
    // A push still arrives in the background, marked false, while the tap before it leaves no
    // trace.
    shell.push("late", "{}");
    shell.foreground();
    shell.foreground();
    shell.push("news", "text");
    EXPECT_THAT(
        shell.log(),
        EndsWith("began 3 100 100\nbegan 0 200 200\nbegan 1 300 300\nmoved 3 110 120\n"
                 "cancelled 3 110 120\nended 0 200 200\ncancelled 1 300 300\n"
                 "suspend\nbackground\npush false late {}\nforeground\nresume\npush true news text\n"));
}

TEST_F(ControlChannel, TheTreeAndTheShotAgreeOnWhereThingsAre) {
    Remote shell(fixture({"--screen", "300x300@100"}));
    shell.dragBy("square", {200, 100});
    // The square began at (100, 400), so the drag puts its centre at (300, 500), 20 from each edge
    // of this box.
    EXPECT_EQ(shell.node("Square").box(), (Rect{{280, 480}, {40, 40}}));

    const NodeState caption = shell.node("Node/Label");
    EXPECT_EQ(caption.text(), "caption");
    EXPECT_THAT(caption.box().center(), IsAt(200, 10));

    const Shot shot = shell.shot();
    EXPECT_EQ(shot.getImage().getWidth(), 300);
    // The design of 400 x 600 is shown at half size with bars of 50 pixels at the sides. So (300,
    // 500) is in column 50 + 150 = 200 and, counted from the top, row 300 - 250 = 50.
    EXPECT_EQ(shot.getImage().row(50)[200], pixels::red);
    EXPECT_EQ(shot.at({300, 500}), pixels::red);
    EXPECT_EQ(shot.at({100, 400}), pixels::black);
}

TEST_F(ControlChannel, AlertsShowAndAreAnsweredOldestFirst) {
    Remote shell(fixture({"--screen", "400x600@100"}));
    shell.tap({10, 10});
    shell.tap({10, 10});
    const auto alerts = shell.events("alert");
    ASSERT_THAT(alerts, SizeIs(2));
    EXPECT_EQ(alerts[0], Json::parse(R"({"kind": "alert", "time": 0.0, "title": "Title", "message": "Message",
                                         "negative": "No", "positive": "Yes", "neutral": ""})"));
    const Rect middle{{100, 280}, {200, 40}};
    shell.answer("negative");
    // The second alert has to show once the first is answered; only after both is the middle black
    // again.
    EXPECT_GT(shell.shot().brightness(middle), 150);
    shell.answer("positive");
    EXPECT_EQ(shell.shot().brightness(middle), 0);
    // The first number is the alert, counted from 0, and the second the button: -2 for negative,
    // -1 for positive.
    EXPECT_THAT(shell.log(), AllOf(HasSubstr("alert 1\n"), EndsWith("dismissed 0 -2\ndismissed 1 -1\n")));
}

TEST_F(ControlChannel, LinksMailAndTheTorchAreOnlyRecorded) {
    // No program can be found on this path, so an attempt to start a handler would fail, and the
    // last check looks for word of that.
    Remote shell(fixture({}, {"PATH=/nowhere"}));
    shell.tap({10, 590});
    shell.tap({390, 590});
    shell.tap({390, 10});
    EXPECT_THAT(shell.linksOpened(), ElementsAre(StartsWith("https://example.org/")));
    EXPECT_EQ(shell.events("email").at(0)["attachment"].asString(), "/a b.jpg");
    EXPECT_THAT(Remote::column(shell.events("torch"), "on"), ElementsAre("true"));
    // The calls above have fetched the events already, and the program does not hand out the same
    // one twice.
    EXPECT_THAT(shell.send({"events"})["events"].asVector(), IsEmpty());
    EXPECT_THAT(shell.log(), Not(HasSubstr("Cannot start")));
}

TEST_F(ControlChannel, SyncWaitsForTheReplyOfARoutedHost) {
    LoopbackServer server;
    server.serve("/news", "fresh");
    // Names under .invalid never resolve, so the reply can only come by the second route.
    Remote shell(fixture({"--connect-to", "other.invalid=127.0.0.1:1", "--connect-to",
                          "content.invalid=" + server.address()}));
    shell.push("fetch", "https://content.invalid/news");
    shell.sync();
    EXPECT_THAT(shell.log(), EndsWith("fetched fresh\n"));
}

}  // namespace
}  // namespace vantry
