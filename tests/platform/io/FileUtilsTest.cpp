/*
 * Works on real files in temporary folders to check three things: which of several files a name
 * leads to, which names can be read, and what is left after a write that fails.
 */
#include "platform/io/FileUtils.h"

#include <csignal>

#include <sys/resource.h>

#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

using namespace std::string_literals;

TEST(FileUtils, LooksInEachSearchPathInTurnAndInItsResolutionFolderFirst) {
    const TempFolder assets, mount;
    FileUtils files;
    files.setAssetsFolder(assets.path());
    for (const std::string& folder :
         {"res"s, ""s, "/no/such/folder"s, mount.path().string(), "file:///android_asset"s}) {
        // The assets folder itself is searched before these, as the order below shows, and "res"
        // is taken as relative to it. A folder that does not exist is passed over.
        files.addSearchPath(folder);
    }
    files.setResolutionFolders({"2x"});
    // A file for a resolution that is not set. It stays to the end and must never be found.
    assets.write("1x/Images/a.png", "");

    const std::string inOrder[] = {
        assets.write("2x/Images/a.png", ""),  assets.write("Images/2x/a.png", ""),
        assets.write("Images/a.png", ""),     assets.write("res/2x/Images/a.png", ""),
        assets.write("res/Images/a.png", ""), mount.write("Images/a.png", ""),
    };
    // Each pass removes the file just found, so the next one in order has to turn up. An answer
    // remembered from the pass before would name a file that is gone.
    for (const std::string& path : inOrder) {
        EXPECT_EQ(files.fullPath("Images/a.png"), path);
        EXPECT_TRUE(FileUtils::removeFile(path));
    }
    EXPECT_FALSE(files.fileExists("Images/a.png"));
}

TEST(FileUtils, ReadsFilesByAnyKindOfNameAndNothingElse) {
    const TempFolder assets;
    FileUtils files;
    files.setAssetsFolder(assets.path());
    const std::string path = assets.write("FX/a.mp3", "a\0b"s);
    assets.write("empty", "");

    for (const std::string& name : {"FX/a.mp3"s, "file:///android_asset/FX/a.mp3"s, path}) {
        EXPECT_EQ(files.read(name), "a\0b"s) << name;
    }
    // An empty file gives an empty string, which differs from the nullopt of a failed read.
    EXPECT_EQ(files.read("empty"), "");
    // "FX" is a folder, and /dev/zero never ends, so reading it to the end would hang.
    for (const char* name : {"", "FX", "FX/b.mp3", "/dev/zero"})
        EXPECT_EQ(files.read(name), std::nullopt) << name;
}

TEST(FileUtils, AWriteThatFailsSaysSoAndLeavesTheOldFileAlone) {
    const TempFolder folder;
    FileUtils files;
    ASSERT_TRUE(files.setWritablePath(folder.path() / "new/data"));
    // The writable path ends in a slash, which is why the name can simply be appended.
    const std::string path = files.getWritablePath() + "log";
    ASSERT_TRUE(FileUtils::write(path, "old"));
    EXPECT_FALSE(files.setWritablePath(path));
    EXPECT_FALSE(FileUtils::write(path + "/below-a-file", "new"));

    // As on a disk that fills up half way.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so it can be raised again without special rights.
    const rlimit small{4096, limit.rlim_max};
    // Going over the limit would otherwise end the process by this signal; ignored, it makes the
    // write fail after 4096 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = FileUtils::write(path, std::string(8192, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("new/data/log"), "old");
    // The log must be the only entry, so a half-written temporary file may not stay beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "new/data"), {}), 1);
}

}  // namespace
}  // namespace vantry
