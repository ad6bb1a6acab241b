/*
 * Collects a run of numbered frames from the frame cache, in the order of their numbers.
 */
#include "book/runtime/PLXSpriteSheet.h"

#include <algorithm>
#include <cstdio>

namespace vantry {
namespace {

std::string frameName(const char* pattern, int number) {
    // The first pass only measures; a format error gives a negative length, which becomes an empty
    // name.
    std::string name(std::max(std::snprintf(nullptr, 0, pattern, number), 0), '\0');
    std::snprintf(name.data(), name.size() + 1, pattern, number);
    return name;
}

}  // namespace

std::vector<SpriteFrame> PLXSpriteSheet::getFrames(const char* pattern, int count, int start) {
    std::vector<SpriteFrame> frames;
    for (int i = 0; i < count; ++i) {
        // With `start` 5 and `count` 3 this asks for 5, 6 and 7; if 6 is missing, two frames come
        // back.
        const SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrame(frameName(pattern, start + i));
        if (frame) frames.push_back(*frame);
    }
    return frames;
}

}  // namespace vantry
