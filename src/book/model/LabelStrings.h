#pragma once

#include "platform/io/Plist.h"

namespace vantry {

/// The texts that are not pictures: `readLabelStrings()[key][language]`.
inline Value readLabelStrings() {
    return Plist::read("Plist/LabelStrings.plist");
}

}  // namespace vantry
