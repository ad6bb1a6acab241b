#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace vantry {

/// Loads each image file once.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null when the file is missing or no image. Whether that is worth reporting is up to the caller.
    Texture* load(const std::string& file);
    /// For a file that has been rewritten: the next `load` reads it again.
    void forget(const std::string& file);
    /// Frees the textures that nothing else holds.
    void removeUnusedTextures();
    /// The full paths of what it holds now.
    std::vector<std::string> getFiles() const;

private:
    std::unordered_map<std::string, RefPtr<Texture>> texturesByPath;
};

}  // namespace vantry
