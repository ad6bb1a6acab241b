/*
 * Stores values through one Settings object and reads them back through newly constructed ones,
 * which know only what has reached settings.plist in the temporary folder. The cases cover a
 * damaged file, a failed write, batched changes, two threads and a writer process killed at
 * varying moments.
 */
#include "platform/io/Settings.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "platform/io/FileUtils.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

/// A fresh `Settings` stands for the next start of the book.
class SettingsStore : public Test {
protected:
    // The member `settings` is already constructed when this runs, so it has to look up the
    // writable path later, when it is used.
    SettingsStore() { FileUtils::instance().setWritablePath(folder.path()); }

    TempFolder folder;
    Settings settings;
};

TEST_F(SettingsStore, StartsEmptyFromADamagedFileAndKeepsEachChange) {
    folder.write("settings.plist", "<plist><dict><key>music</key><false/>");
    EXPECT_TRUE(settings.getBool("music", true));
    settings.set("music", false);
    settings.set("currentPage", 12);
    settings.set("language", "es");

    Settings next;
    EXPECT_FALSE(next.getBool("music", true));
    EXPECT_EQ(next.getInt("currentPage", 1), 12);
    EXPECT_EQ(next.getString("language"), "es");
    EXPECT_EQ(next.getInt("currentChapter", 1), 1);
}

TEST_F(SettingsStore, RemembersWhatItCouldNotWriteAndTriesAgain) {
    std::filesystem::remove(folder.path());
    settings.set("currentPage", 3);
    EXPECT_EQ(settings.getInt("currentPage"), 3);

    std::filesystem::create_directory(folder.path());
    // The value equals the one already in memory, yet it must be written: skipping unchanged
    // values would lose the one whose first write failed.
    settings.set("currentPage", 3);
    EXPECT_EQ(Settings().getInt("currentPage"), 3);
}

TEST_F(SettingsStore, StoresTheChangesOfABatchTogetherAtItsEnd) {
    settings.set("currentChapter", 2);
    settings.set("currentPage", 26);
    {
        // Needs a name: an unnamed temporary would end the batch in this same statement. Until the
        // block closes, `settings` sees the new values while the file keeps the old pair, 2 and
        // 26.
        const Settings::Batch together(settings);
        settings.set("currentChapter", 3);
        EXPECT_EQ(settings.getInt("currentChapter"), 3);
        settings.set("currentPage", 1);
        EXPECT_EQ(Settings().getInt("currentChapter"), 2);
        EXPECT_EQ(Settings().getInt("currentPage"), 26);
    }
    EXPECT_EQ(Settings().getInt("currentChapter"), 3);
    EXPECT_EQ(Settings().getInt("currentPage"), 1);

    settings.set("currentPage", 2);
    EXPECT_EQ(Settings().getInt("currentPage"), 2) << "each change is stored at once again";
}

TEST_F(SettingsStore, LosesNoChangeBetweenTwoThreads) {
    const auto count = [this](const char* key) {
        // Reading and setting are two separate calls, so the threads use different keys. A count
        // below 50 would mean that one thread's write had undone the other's.
        for (int i = 0; i < 50; ++i) settings.set(key, settings.getInt(key) + 1);
    };
    std::thread other(count, "theirs");
    count("ours");
    other.join();
    EXPECT_EQ(Settings().getInt("ours"), 50);
    EXPECT_EQ(Settings().getInt("theirs"), 50);
}

TEST_F(SettingsStore, IsWholeAfterAKillAtAnyMoment) {
    const std::string ballast(20'000, 'x');
    settings.set("ballast", ballast);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop; in the parent the condition is false from the start.
        for (int i = 0; writer == 0; ++i) settings.set("round", ValueVector{round, i});
        // The writer is a child, killed whatever happens: waiting for its first write of the round has a
        // deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool wrote = false;
        // Until the child has written, the file still holds the previous round's number, so
        // comparing with `round` tells the two apart.
        while (!(wrote = Settings().get("round")[0] == Value(round)) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        // Moves the kill from 0 to 37 * 39 = 1443 microseconds after the write was seen, to hit
        // different points of later writes.
        if (wrote) std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
        // Comes before the assertions, so that a failing round leaves no writer running.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(wrote) << "The writer of round " << round << " wrote nothing within a minute";
        ASSERT_TRUE(Settings().getString("ballast") == ballast) << round;
    }
}

}  // namespace
}  // namespace vantry
