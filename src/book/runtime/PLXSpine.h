#pragma once

#include <string>

#include "platform/skeleton/Skeleton.h"

namespace vantry {

/// Finds the book's skeletons under "Spines/".
class PLXSpine {
public:
    /// "spine_chapter1_p5_farol" lies in "Spines/chapter1/p5/", with an atlas of its own name unless it
    /// shares `atlasName`. A `path` such as "Common/spine_zoom" names both files in their place, and is not
    /// scaled.
    ///
    /// Never null: a skeleton that cannot be loaded is reported as missing, and an empty one stands in.
    static Skeleton* loadSpineNamed(const std::string& name, float scale = 1,
                                    const std::string& atlasName = {}, const std::string& path = {});
};

}  // namespace vantry
