#include "platform/PixelAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_PIXELS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_PIXELS_ASAN 1
#endif
#endif
#ifdef GAME_PIXELS_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kPage = 4096;

// What a block's own mapping takes: its pages and one guard page behind them.
size_t MappedLength(size_t bytes)
{
    return (bytes + kPage - 1) / kPage * kPage + kPage;
}

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// Maps a block aligned to a huge page, so that every whole 2 MiB of it can be one. A
// write past the end faults on the guard page (or, under AddressSanitizer, is reported
// already in the slack of the last page).
void* MapLarge(size_t bytes)
{
    if (bytes > size_t(-1) - 2 * kHugePage)
        return nullptr;
    const size_t length = MappedLength(bytes);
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
    mprotect(reinterpret_cast<void*>(used - kPage), kPage, PROT_NONE);
    // Only the whole huge pages: the tail stays in small pages, so nothing is committed
    // beyond what the block holds. Without huge pages this fails and nothing changes.
    if (const size_t whole = (length - kPage) / kHugePage * kHugePage)
        madvise(reinterpret_cast<void*>(aligned), whole, MADV_HUGEPAGE);
#ifdef GAME_PIXELS_ASAN
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<void*>(aligned + bytes), length - kPage - bytes);
#endif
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
    if (bytes >= kLargeBlockBytes) {
        const size_t length = MappedLength(bytes);
#ifdef GAME_PIXELS_ASAN
        // The addresses may come back for memory the sanitizer does not watch.
        ASAN_UNPOISON_MEMORY_REGION(static_cast<uint8_t*>(block) + bytes, length - kPage - bytes);
#endif
        munmap(block, length);
    } else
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
