/*
 * Tests the memory used for pixels at three levels: raw blocks freed with their size, the
 * malloc-like calls that are freed without one, and vectors built on the allocator. Sizes are
 * chosen around kLargeBlockBytes, because alignment and the guard behind a block are promised only
 * from there on. The death test writes past such a block and expects the process to die.
 */
#include "platform/PixelAllocator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pixel_allocator_test {

TEST(PixelAllocator, BlocksOfEverySizeHoldTheirBytes)
{
    // Zero bytes must still give a pointer, the two sizes around the threshold take either side of
    // it, and the last one ends 5 bytes into a page.
    for (size_t bytes : {size_t(0), size_t(1), size_t(4095), kLargeBlockBytes - 1, kLargeBlockBytes,
                         size_t(3) << 20, (size_t(4) << 20) + 5}) {
        SCOPED_TRACE(bytes);
        auto* p = static_cast<uint8_t*>(PixelMemoryAllocate(bytes));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        if (bytes >= kLargeBlockBytes) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (size_t(2) << 20), 0u) << "large blocks start on a huge page";
        }
        if (bytes) {
            std::memset(p, 0xA5, bytes);
            EXPECT_EQ(p[0], 0xA5);
            EXPECT_EQ(p[bytes - 1], 0xA5);
        }
        PixelMemoryFree(p, bytes);
    }
    PixelMemoryFree(nullptr, 10); // nothing to give back
}

TEST(PixelAllocator, ReallocKeepsTheContentsAcrossTheLargeThreshold)
{
    // The pattern repeats only every 256 bytes, so contents moved by a smaller offset would not
    // match.
    auto fill = [](uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i)
            p[i] = static_cast<uint8_t>(i * 7);
    };
    auto holds = [](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (p[i] != static_cast<uint8_t>(i * 7))
                return false;
        return true;
    };
    const size_t small = 1000, large = kLargeBlockBytes * 3;
    auto* p = static_cast<uint8_t*>(PixelRealloc(nullptr, small)); // null grows like malloc
    ASSERT_NE(p, nullptr);
    fill(p, small);
    p = static_cast<uint8_t*>(PixelRealloc(p, large));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(holds(p, small));
    fill(p, large);
    p = static_cast<uint8_t*>(PixelRealloc(p, small));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(holds(p, small)) << "shrinking keeps the front";
    PixelFree(p);
    PixelFree(nullptr);
    EXPECT_EQ(PixelMalloc(size_t(-1)), nullptr) << "a size that overflows the header is refused";
}

TEST(PixelAllocator, PixelVectorsCopyMoveAndGrow)
{
    PixelBytes a(kLargeBlockBytes + 3, 7);
    PixelBytes b = a;
    EXPECT_EQ(b, a);
    // Shrinking the copy to 10 bytes takes it below the threshold and must leave the other
    // vector's bytes alone.
    b.resize(10);
    b.shrink_to_fit();
    EXPECT_EQ(b.size(), 10u);
    PixelBytes c = std::move(a);
    EXPECT_EQ(c.size(), kLargeBlockBytes + 3);
    EXPECT_EQ(c.back(), 7);
    c.push_back(9);
    EXPECT_EQ(c.back(), 9);
}

TEST(PixelAllocatorDeathTest, WritingPastALargeBlockFaults)
{
    // In this style the child process runs the test again from its start, so it makes its own
    // block before the fatal write.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const size_t bytes = kLargeBlockBytes + 100;
    auto* p = static_cast<volatile uint8_t*>(PixelMemoryAllocate(bytes));
    ASSERT_NE(p, nullptr);
    // Rounds up to whole 4096-byte pages: 8292 bytes would give 12387 / 4096 = 3 pages, so offset
    // 12288.
    const size_t guard = (bytes + 4095) / 4096 * 4096; // the first byte behind the block's pages
    EXPECT_DEATH(p[guard] = 1, "");
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_DEATH(p[bytes] = 1, "") << "the slack of the last page is watched too";
#endif
    // The fatal writes happened in child processes, so here the block is intact and its last byte
    // must still be writable.
    p[bytes - 1] = 1;
    PixelMemoryFree(const_cast<uint8_t*>(p), bytes);
}

} // namespace pixel_allocator_test
