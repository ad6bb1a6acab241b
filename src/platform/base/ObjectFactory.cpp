/*
 * Maps class names to functions that create them, filled by `Registration` objects.
 */
#include "platform/base/ObjectFactory.h"

#include <unordered_map>

#include "platform/base/Immortal.h"

namespace vantry::ObjectFactory {
namespace {

auto& creators() {
    // Built on first use, so registrations in static objects work in whatever order they run.
    static Immortal<std::unordered_map<std::string, Creator>> byName;
    return *byName;
}

}  // namespace

Registration::Registration(const std::string& className, Creator creator) {
    // A later registration under the same name replaces the earlier.
    creators()[className] = creator;
}

Ref* create(const std::string& className) {
    const auto found = creators().find(className);
    return found == creators().end() ? nullptr : found->second();
}

}  // namespace vantry::ObjectFactory
