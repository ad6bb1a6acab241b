/*
 * Reads the book from asset folders in which files are gone, broken or stripped of their nodes,
 * and fails where a page cannot be left. One parameterised test harms the sample files whose names
 * match a pattern; the other gives every place a scene with nothing but a root. Both fill an
 * AlteredBook first and end in the same walk, which goes forward until the stored place is the
 * last in allPlaces().
 */
#include <regex>

#include "book/support/AlteredBook.h"
#include "book/whole/Reading.h"
#include "platform/io/FileUtils.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

/// Touches every page, opens the menu over the first of each chapter, and must get to the end.
void readInSpiteOf(const AlteredBook& altered, DeviceClass device) {
    auto book = Book::open(onSmallScreen(device, {.assets = altered.folder()}));
    book.allowMissing("");
    // The count of turns only bounds the walk: from the first of N places, N - 1 turns reach the
    // last.
    for (std::size_t turns = 0; storedPlace(book) != allPlaces().back(); ++turns) {
        ASSERT_LT(turns, allPlaces().size()) << "The book does not come to its end";
        const Place place = storedPlace(book);
        if (place.page == 1) {
            book.tapMenu();
            book.wait(1.5);
            book.play(1 / 60.0);
            // Damage may have left the menu without its close button; the walk then tries to leave
            // the page all the same.
            if (book.has("closeMenuButton")) book.tap(book.node("closeMenuButton").box().center());
            book.wait(1.5);
        }
        book.drag(book.center(), book.at(0.55f, 0.6f), 0.1);
        book.wait(1);
        book.play(1 / 60.0);
        ASSERT_TRUE(leaveBy(book, "rightButton")) << place << " holds the reader";
    }
}

struct Kind {
    const char* name;
    const char* files;
};

std::ostream& operator<<(std::ostream& stream, const Kind& kind) {
    return stream << kind.name;
}

struct DamagedAssets : TestWithParam<Kind> {};

TEST_P(DamagedAssets, LeaveABookThatCanBeReadToItsEnd) {
    const AlteredBook altered;
    const std::regex wanted(GetParam().files);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Book::sampleFolder())) {
        const std::string name = entry.path().lexically_relative(Book::sampleFolder());
        if (entry.is_regular_file() && std::regex_search(name, wanted)) names.push_back(name);
    }
    // With no match nothing would be damaged, and the test would pass without testing.
    ASSERT_THAT(names, Not(IsEmpty()));

    // In turn: gone, cut short, and overwritten with noise.
    std::ranges::sort(names);
    // Sorting ties each file to one damage in every run: 0, 3 and 6 are removed, 1, 4 and 7 keep
    // their first half, 2, 5 and 8 keep their length with the bytes reversed.
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string bytes = FileUtils::instance().read((Book::sampleFolder() / names[i]).string()).value();
        if (i % 3 == 1) bytes.resize(bytes.size() / 2);
        if (i % 3 == 2) std::ranges::reverse(bytes);
        i % 3 == 0 ? altered.remove(names[i]) : altered.replace(names[i], bytes);
    }
    readInSpiteOf(altered, DeviceClass::phone);
}

const Kind kinds[] = {
    {"Pictures", R"(\.(png|jpg)$)"},
    {"Skeletons", R"(^Spines/.*\.(json|atlas)$)"},
    {"ParticlesShapesAndShaders", R"(^(Particles|PhysicsShapes)/|\.(fsh|frag)$)"},
    {"SoundsAndFonts", R"(^(FX|BSO|Fonts)/)"},
    {"WidgetScenesAndLists", R"(^PLX/(utils|ui/menu)/|LabelStrings|AppsLinks)"},
};
INSTANTIATE_TEST_SUITE_P(Whole, DamagedAssets, ValuesIn(kinds), PrintToStringParamName());

TEST(DamagedScenes, PagesThatLackEveryNodeCanBeReadPast) {
    const AlteredBook altered;
    for (const Place& place : allPlaces()) {
        altered.replace("PLX/escenas/ipad/" + place.chapter + "/" + PrintToString(place) + "_ipad.csb",
                        sceneFile("{class_name: \"" + place.rootClass(DeviceClass::tablet) + "\"}"));
    }
    readInSpiteOf(altered, DeviceClass::tablet);
}

}  // namespace
}  // namespace vantry
