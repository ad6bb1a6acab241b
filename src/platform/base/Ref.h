#pragma once

#include <concepts>
#include <utility>

namespace vantry {

/// A counted object. It belongs to the main thread, and is held through `RefPtr`.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int getReferenceCount() const { return referenceCount; }

private:
    template <class T>
    friend class RefPtr;

    void retain() { ++referenceCount; }
    void release();

    int referenceCount = 0;
};

/// Shares the ownership of a counted object. Converts to and from a raw pointer, which only looks.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object(object) {
        if (object) object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object) {}
    RefPtr(RefPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object) object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

/// Keeps new objects alive until the end of the frame, so that they can travel as raw pointers.
namespace AutoreleasePool {
void add(RefPtr<Ref> object);
void drain();
}  // namespace AutoreleasePool

/// Two-phase creation: constructs a `T`, then calls its `init()` if it has one. Null when that fails.
template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    RefPtr<T> object = new T(std::forward<Arguments>(arguments)...);
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

/// Like `makeRef`, but the autorelease pool holds the object until someone else does.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    const RefPtr<T> object = makeRef<T>(std::forward<Arguments>(arguments)...);
    if (object) AutoreleasePool::add(object);
    return object;
}

}  // namespace vantry
