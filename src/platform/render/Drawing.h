#pragma once

#include <concepts>

namespace vantry {

class Renderer;

/// A lambda that draws, with or without a `Renderer&` parameter. Only borrows it, so it never allocates:
/// use it as a parameter and do not keep it.
class Drawing {
public:
    template <class Lambda>
    Drawing(const Lambda& lambda) : lambda(&lambda), call(&callAs<Lambda>) {}

    void operator()(Renderer& renderer) const { call(lambda, renderer); }

private:
    template <class Lambda>
    static void callAs(const void* lambda, Renderer& renderer) {
        if constexpr (std::invocable<const Lambda&>) {
            (*static_cast<const Lambda*>(lambda))();
        } else {
            (*static_cast<const Lambda*>(lambda))(renderer);
        }
    }

    const void* lambda;
    void (*call)(const void*, Renderer&);
};

}  // namespace vantry
