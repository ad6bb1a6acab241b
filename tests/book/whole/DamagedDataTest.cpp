/*
 * Checks what the book makes of its data folder after a kill, after its files are cut short, when
 * no file may grow and when the folder cannot be made. The first three tests let one run store a
 * place in a TempFolder, bring on the trouble, and look at what a later run on the same folder
 * shows. Where a test needs the bare process, to kill it or to read its exit code, it starts the
 * program itself.
 */
#include <csignal>
#include <random>
#include <thread>

#include <sys/resource.h>

#include "book/whole/Reading.h"

namespace vantry {
namespace {

std::vector<std::string> startingOn(const std::string& data) {
    return {buildFolder() / "vantry", "--control", "--phone", "--data", data};
}

TEST(DamagedData, AfterAKillTheBookOpensOnAPlaceThatItHadStored) {
    std::mt19937 chance(1);
    const TempFolder data;
    const BookOptions options{.device = DeviceClass::phone, .data = data.path()};
    for (int round = 0; round < 6; ++round) {
        // This run stores page 22 and tells where the arrows are, since the bare process below is
        // sent coordinates.
        auto before = Book::openAt("chapter1", 22, options);
        const Vec2 arrows[] = {before.pointOn("rightButton"), before.pointOn("leftButton")};
        before.quit();

        // To and fro between pages 22 and 23, as fast as the process can, until the kill finds it.
        Process reader(startingOn(data.path()));
        reader.writeLine(R"(["wait", 4])");
        // The random delay, under 0.2 seconds, thus counts from a book that already answers, not
        // from its launch.
        reader.readLine("the answer to its first wait");
        for (int turn = 0; turn < 40; ++turn) {
            const std::string at =
                std::to_string(arrows[turn % 2].x) + "," + std::to_string(arrows[turn % 2].y);
            reader.writeLine("[\"down\"," + at + "]\n[\"up\"," + at + "]\n[\"wait\",1]");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 200'000));
        // 128 + 9 = 137 shows that the signal ended the process, and not an exit of its own.
        ASSERT_EQ(reader.terminate(SIGKILL), 128 + SIGKILL);

        auto after = Book::open(options);
        EXPECT_THAT(after.pageClass(), AnyOf("chapter1_p22", "chapter1_p23"));
        EXPECT_TRUE(after.settings()["music"].asBool());
    }
}

TEST(DamagedData, StoredFilesThatAreCutShortStartAfresh) {
    const TempFolder data;
    {
        auto book = Book::openAt("chapter1", 22, {.data = data.path()});
        book.wait(5);
        book.background();
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        if (!entry.is_regular_file()) continue;
        names.push_back(entry.path().filename());
        std::filesystem::resize_file(entry.path(), entry.file_size() / 2);
    }
    ASSERT_THAT(names, IsSupersetOf({"settings.plist", "tracking_log_stacked.json"}));

    auto book = Book::open({.data = data.path()});
    EXPECT_EQ(book.pageClass(), "cover_p1");
    book.turnForward();
    EXPECT_EQ(storedPlace(book).page, 2);
}

TEST(DamagedData, OnAFullDiskTheBookReadsOnAndKeepsWhatItHadStored) {
    const TempFolder data;
    Book::openAt("chapter1", 22, {.data = data.path()}).quit();

    // No file of the book's process may grow at all. It inherits both settings.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 0. The hard one stays, so that this process may raise its own
    // again.
    const rlimit full{0, before.rlim_max};
    // By default SIGXFSZ would end the book at its first write; ignored, it lets the write fail
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    auto book = Book::open({.data = data.path()});
    setrlimit(RLIMIT_FSIZE, &before);

    book.turnForward();
    book.background();
    EXPECT_EQ(book.pageClass(), "chapter1_p23");
    // The page shown has moved on to 23, but the failed write must leave the stored 22 whole.
    EXPECT_EQ(storedPlace(book).page, 22);
}

TEST(DamagedData, AFolderThatCannotBeMadeEndsWithOneLine) {
    const TempFolder folder;
    Process book(startingOn(folder.write("file", "") + "/data"));
    EXPECT_EQ(book.finish(), 1);
    EXPECT_THAT(book.log(), MatchesRegex("[^\n]*file/data[^\n]*\n"));
}

}  // namespace
}  // namespace vantry
