#pragma once

#include <string>

namespace vantry {

/// The bytes of the scene file that the JSON describes; quotes around member names are optional.
///
///     folder.write("page.csb", sceneFile(R"({children: [{name: "door", position: {x: 10, y: 20}}]})"));
std::string sceneFile(const std::string& json);

}  // namespace vantry
