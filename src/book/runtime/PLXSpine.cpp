/*
 * Turns a skeleton's name into the paths of its JSON and atlas files and loads the two together.
 */
#include "book/runtime/PLXSpine.h"

#include <sstream>

#include "platform/base/Journal.h"

namespace vantry {
namespace {

const std::string spinesFolder = "Spines/";

std::string folderOf(const std::string& name) {
    std::istringstream words(name);
    std::string prefix, chapter, page;
    // Only the first three parts count: "spine_chapter1_p5_farol" gives "spine", "chapter1" and
    // "p5". The page then loses its first letter and gets a "p" again, which leads to
    // "Spines/chapter1/p5/".
    for (std::string* word : {&prefix, &chapter, &page}) std::getline(words, *word, '_');
    return spinesFolder + chapter + "/p" + page.erase(0, 1) + "/";
}

Skeleton* load(const std::string& skeletonStem, const std::string& atlasStem) {
    const std::string jsonFile = skeletonStem + ".json";
    const std::string atlasFile = atlasStem + ".atlas";
    if (Skeleton* skeleton = Skeleton::create(jsonFile, atlasFile)) return skeleton;
    reportMissing("skeleton " + jsonFile + " with " + atlasFile);
    return Skeleton::createEmpty();
}

}  // namespace

Skeleton* PLXSpine::loadSpineNamed(const std::string& name, float scale, const std::string& atlasName,
                                   const std::string& path) {
    if (!path.empty()) return load(spinesFolder + path, spinesFolder + path);

    const std::string folder = folderOf(name);
    // A shared atlas has to lie in the skeleton's own folder, since only the file's stem changes.
    Skeleton* skeleton = load(folder + name, folder + (atlasName.empty() ? name : atlasName));
    skeleton->setScale(scale);
    return skeleton;
}

}  // namespace vantry
