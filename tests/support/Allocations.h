#pragma once

#include <functional>

namespace vantry {

/// How often `work` has our own code allocate on this thread. What the graphics driver does is not counted.
int countAllocations(const std::function<void()>& work);

}  // namespace vantry
