/*
 * Runs the test program with various options and environments and judges it by its exit code and
 * log. Good options go through logOf(), which expects a normal end; bad ones must stop the program
 * at its start.
 */
#include "platform/desktop/ShellTest.h"

namespace vantry {
namespace {

class ShellOptions : public ShellTest {
protected:
    // With --control the program needs no display. Without it the same environment makes it fail,
    // as the last of the cases below shows.
    std::string logOf(std::vector<std::string> options, const std::vector<std::string>& variables = {}) {
        options.push_back("--control");
        Process shell(fixture(options, variables));
        EXPECT_EQ(shell.finish(), 0) << shell.log();
        return shell.log();
    }
};

TEST_F(ShellOptions, DescribeTheDevice) {
    EXPECT_THAT(logOf({}, {"LC_ALL=C.UTF-8"}), HasSubstr("device 1536x2048@264 en\n"));
    // Empty variables count as unset, so LANG decides, and es_ES.UTF-8 is cut down to es.
    EXPECT_THAT(logOf({"--phone"}, {"LC_ALL=", "LC_MESSAGES=", "LANG=es_ES.UTF-8"}),
                HasSubstr("device 640x1136@326 es\n"));
    EXPECT_THAT(logOf({"--screen", "800x480@120", "--language", "de"}), HasSubstr("device 800x480@120 de\n"));
}

TEST_F(ShellOptions, TheSeedDecidesChanceAndTheDataFolderTheDeviceId) {
    const std::string first = logOf({"--seed", "7"});
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "vantry"));
    // The second run must find the device id that the first left in the data folder, or the logs
    // would differ despite the equal seed.
    EXPECT_EQ(logOf({"--seed", "7"}), first);
    EXPECT_NE(logOf({"--seed", "8"}), first);
    EXPECT_NE(logOf({"--seed", "7", "--data", folder.path() / "other/deeper"}), first);
}

TEST_F(ShellOptions, WhatCannotRunGetsOneLineAndAFailure) {
    // Pairs options with the word that the message must contain. Where --screen and --phone
    // exclude each other, the later one is blamed.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--screen", "640x1136"}, "--screen"},
        {{"--screen", "0x100@100"}, "--screen"},
        {{"--screen", "99999x100@100"}, "--screen"},
        {{"--screen", "640x1136@326dpi"}, "--screen"},
        {{"--screen", "640x1136@326", "--phone"}, "--phone"},
        {{"--seed", "many"}, "--seed"},
        {{"--connect-to", "host=127.0.0.1"}, "--connect-to"},
        {{"--connect-to", "=127.0.0.1:80"}, "--connect-to"},
        {{"--connect-to", "host=127.0.0.1:70000"}, "--connect-to"},
        {{"--assets", "/no/such/book"}, "/no/such/book"},
        {{"--data", folder.write("file", "") + "/below"}, "file/below"},
        {{}, "display"},
    };
    for (const auto& [options, culprit] : cases) {
        Process shell(fixture(options));
        EXPECT_EQ(shell.finish(), 1) << culprit;
        // The pattern has to match the whole log, so a second line or a missing newline fails too.
        EXPECT_THAT(shell.log(), MatchesRegex("vantry: [^\n]*" + culprit + "[^\n]*\n"));
    }
}

}  // namespace
}  // namespace vantry
