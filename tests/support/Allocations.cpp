#include "support/Allocations.h"

// The linker sends our own code's calls of operator new here (see --wrap in tests/CMakeLists.txt). Unlike a
// replaced operator, that leaves out the shared libraries and leaves the sanitizers their checks.
void* realNew(std::size_t size) asm("__real__Znwm");
void* countedNew(std::size_t size) asm("__wrap__Znwm");

namespace {
thread_local int allocations = 0;
}

void* countedNew(std::size_t size) {
    ++allocations;
    return realNew(size);
}

int vantry::countAllocations(const std::function<void()>& work) {
    const int before = allocations;
    work();
    return allocations - before;
}
