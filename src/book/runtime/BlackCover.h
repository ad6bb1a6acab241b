#pragma once

#include "platform/render/Sprite.h"

namespace vantry {

/// The book's solid black picture. When that is missing, it is reported and the sprite is empty.
Sprite* createBlackSolid();

/// The same, large enough to cover any screen from where it stands.
Sprite* createBlackCover();

}  // namespace vantry
