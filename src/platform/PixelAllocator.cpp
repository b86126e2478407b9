#include "platform/PixelAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// Maps a block aligned to a huge page, so that every whole 2 MiB of it can be one.
void* MapLarge(size_t bytes)
{
    const size_t length = RoundUp(bytes, 4096);
    if (length < bytes || length + kHugePage < length)
        return nullptr;
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned > start)
        munmap(raw, aligned - start);
    const uintptr_t end = start + length + kHugePage, used = aligned + length;
    if (end > used)
        munmap(reinterpret_cast<void*>(used), end - used);
    // Only the whole huge pages: the tail stays in small pages, so nothing is committed
    // beyond what the block holds. Without huge pages this fails and nothing changes.
    if (const size_t whole = length / kHugePage * kHugePage)
        madvise(reinterpret_cast<void*>(aligned), whole, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

// The size in front of a PixelMalloc block; the header keeps 16-byte alignment.
struct alignas(16) Header
{
    size_t bytes;
};

} // namespace

void* PixelMemoryAllocate(size_t bytes)
{
    if (bytes >= kLargeBlockBytes)
        return MapLarge(bytes);
    return std::malloc(bytes ? bytes : 1);
}

void PixelMemoryFree(void* block, size_t bytes)
{
    if (!block)
        return;
    if (bytes >= kLargeBlockBytes)
        munmap(block, RoundUp(bytes, 4096));
    else
        std::free(block);
}

void* PixelMalloc(size_t bytes)
{
    if (bytes > size_t(-1) - sizeof(Header))
        return nullptr;
    auto* h = static_cast<Header*>(PixelMemoryAllocate(bytes + sizeof(Header)));
    if (!h)
        return nullptr;
    h->bytes = bytes;
    return h + 1;
}

void* PixelRealloc(void* block, size_t bytes)
{
    if (!block)
        return PixelMalloc(bytes);
    Header* old = static_cast<Header*>(block) - 1;
    void* fresh = PixelMalloc(bytes);
    if (!fresh)
        return nullptr;
    std::memcpy(fresh, block, old->bytes < bytes ? old->bytes : bytes);
    PixelFree(block);
    return fresh;
}

void PixelFree(void* block)
{
    if (!block)
        return;
    Header* h = static_cast<Header*>(block) - 1;
    PixelMemoryFree(h, h->bytes + sizeof(Header));
}
