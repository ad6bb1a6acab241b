/*
 * Checks how paths are split, on which thread an asynchronous write reports, and that a failed
 * write leaves the old file whole. The files are real ones in a temporary folder.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "book/runtime/PLXFileUtils.h"
#include "platform/base/MainThread.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

// The two splits do not know of each other: in docs.old/ the last dot lies in the folder's name,
// so the extension is old/ while the file name is empty.
TEST(FileNames, SplitAtTheLastDotAndSlash) {
    const std::array<const char*, 3> cases[] = {
        {"a/b/archive.tar.gz", "gz", "archive.tar.gz"}, {"docs.old/", "old/", ""}, {"readme", "", "readme"}};
    for (const auto& [path, extension, name] : cases) {
        EXPECT_EQ(PLXFileUtils::getFileExt(path), extension);
        EXPECT_EQ(PLXFileUtils::getFileNameFromPath(path), name);
    }
}

TEST(FileWriter, ReportsOnTheMainThread) {
    TempFolder folder;
    std::map<std::string, bool> results;
    const auto note = [&, main = std::this_thread::get_id()](const std::string& tag, bool succeeded) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        results[tag] = succeeded;
    };
    PLXFileUtils::writeToFileAsync("text", folder.path() / "file", "good", {note});
    PLXFileUtils::writeToFileAsync("text", folder.path() / "no/folder", "bad", {note});
    // Delivers the reports. They write to locals of this test, so both must have come before it
    // ends.
    MainThread::runUntilIdle();

    EXPECT_THAT(results, ElementsAre(Pair("bad", false), Pair("good", true)));
    EXPECT_EQ(folder.read("file"), "text");
}

TEST(FileWriter, AWriteThatFailsHalfWayKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.write("file", "old");
    // The signal's default action would end the process at the size limit; ignored, it lets the
    // write fail with an error instead. The limit is 4096 bytes, so a write of 10000 breaks off
    // part of the way.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tinyDisk{4096, 4096};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tinyDisk), 0);

    EXPECT_FALSE(PLXFileUtils::writeToFile(std::string(10000, 'x'), path));
    EXPECT_EQ(folder.read("file"), "old");
}

}  // namespace
}  // namespace vantry
