#pragma once

namespace vantry {

class SceneLoader;

/// Registers the readers of the platform's own node classes.
void registerBuiltInReaders(SceneLoader& loader);

}  // namespace vantry
