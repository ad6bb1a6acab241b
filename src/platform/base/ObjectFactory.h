#pragma once

#include <string>

#include "platform/base/Ref.h"

/// Creates objects by the name of their class.
namespace vantry::ObjectFactory {

using Creator = Ref* (*)();

/// Makes a class known for the rest of the process; define one beside the class.
struct Registration {
    Registration(const std::string& className, Creator creator);
};

/// Autoreleased; null for an unknown name.
Ref* create(const std::string& className);

}  // namespace vantry::ObjectFactory
