#include "platform/base/Ref.h"

#include <vector>

#include "platform/base/Immortal.h"

namespace vantry {
namespace {

std::vector<RefPtr<Ref>>& pool() {
    static Immortal<std::vector<RefPtr<Ref>>> objects;
    return *objects;
}

}  // namespace

void Ref::release() {
    if (--referenceCount == 0) delete this;
}

void AutoreleasePool::add(RefPtr<Ref> object) {
    pool().push_back(std::move(object));
}

void AutoreleasePool::drain() {
    // One at a time: a destructor may add to the pool.
    while (!pool().empty()) {
        const RefPtr<Ref> last = std::move(pool().back());
        pool().pop_back();
    }
}

}  // namespace vantry
