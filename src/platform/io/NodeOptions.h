#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/io/scene_generated.h"

// For the loader and its built-in readers only: everyone else sees an opaque type.

namespace vantry {

struct NodeOptions {
    const scene_file::NodeRecord& record;
    const std::string& file;
};

/// An absent string reads as empty.
inline std::string textOf(const flatbuffers::String* text) {
    return text ? text->str() : std::string();
}

inline Color colorOf(const scene_file::Rgb& color) {
    return {color.r(), color.g(), color.b()};
}

}  // namespace vantry
