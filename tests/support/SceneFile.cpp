/*
 * Turns JSON into a binary scene with one FlatBuffers parser, which must read the schema before
 * the JSON; failure is reported to the test and gives an empty string.
 */
#include "support/SceneFile.h"

#include <flatbuffers/idl.h>
#include <flatbuffers/util.h>
#include <gtest/gtest.h>

namespace vantry {

std::string sceneFile(const std::string& json) {
    std::string schema;
    flatbuffers::Parser parser;
    if (!flatbuffers::LoadFile(SCENE_SCHEMA, false, &schema) || !parser.Parse(schema.c_str()) ||
        !parser.Parse(json.c_str())) {
        ADD_FAILURE() << "Not a scene: " << parser.error_;
        return {};
    }
    return {reinterpret_cast<const char*>(parser.builder_.GetBufferPointer()), parser.builder_.GetSize()};
}

}  // namespace vantry
