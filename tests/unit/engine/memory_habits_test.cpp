// Large blocks come from the system on their own and go back when freed, even after a larger
// one was freed (glibc would otherwise raise its threshold and take them from the heap); a
// strip of a texture comes from the heap, whose pages are used again.

#include "engine/memory_habits.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>

TEST(MemoryHabits, ALargeBlockStaysItsOwnAfterALargerOneIsFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for glibc's";
#endif
    eng::returnLargeBlocksToTheSystem();
    void* large = std::malloc(8u << 20);
    ASSERT_NE(large, nullptr);
    std::free(large); // raises glibc's own threshold to 8 MB when it is not fixed
    const int before = mallinfo2().hblks;
    void* strip = std::malloc(512u << 10);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(mallinfo2().hblks, before) << "a strip of 512 KB was a mapping of its own";
    void* picture = std::malloc(2u << 20); // a decoded picture
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(mallinfo2().hblks, before + 1) << "a 2 MB block was taken from the heap";
    std::free(picture);
    EXPECT_EQ(mallinfo2().hblks, before) << "and given back when freed";
    std::free(strip);
}
#endif
