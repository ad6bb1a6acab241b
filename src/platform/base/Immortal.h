#pragma once

#include <utility>

namespace vantry {

/// Holds a singleton that is never destroyed, so that nothing depends on the order of destruction at exit.
template <class T>
class Immortal {
public:
    template <class... Arguments>
    explicit Immortal(Arguments&&... arguments) : object(new T(std::forward<Arguments>(arguments)...)) {}

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }

private:
    T* object;
};

}  // namespace vantry
