#include "engine/memory_habits.h"

#include <cstdlib> // defines __GLIBC__ on glibc, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20); // a fixed threshold: never raised
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

} // namespace eng
