/*
 * Keeps textures in a map under their full path, so different names for the same file share one.
 * The map holds a reference while `load` hands out plain pointers; a caller that keeps a texture
 * needs a reference of its own to outlast its removal.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Immortal.h"
#include "platform/io/FileUtils.h"

namespace vantry {

TextureCache& TextureCache::instance() {
    static Immortal<TextureCache> cache;
    return *cache;
}

Texture* TextureCache::load(const std::string& file) {
    const std::string path = FileUtils::instance().fullPath(file);
    if (const auto found = texturesByPath.find(path); found != texturesByPath.end()) return found->second;
    const RefPtr<Texture> texture = Texture::fromFile(FileUtils::instance().read(path).value_or(""), file);
    // Failures are not stored, so the next call tries the file again.
    if (texture) texturesByPath.emplace(path, texture);
    return texture;
}

std::vector<std::string> TextureCache::getFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, texture] : texturesByPath) paths.push_back(path);
    return paths;
}

void TextureCache::forget(const std::string& file) {
    texturesByPath.erase(FileUtils::instance().fullPath(file));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(texturesByPath, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace vantry
