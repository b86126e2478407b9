// Memory for big pixel buffers (decoded images, texture copies). A buffer of a few
// megabytes is touched page by page as soon as it is filled, and each first touch of
// a 4 KiB page is a fault; on virtual machines a fault costs tens of microseconds, so
// a 1024 x 768 picture pays several milliseconds per copy. Large blocks are therefore
// mapped on their own and offered to the kernel for transparent huge pages, where one
// fault brings in 2 MiB. Small blocks come from the ordinary heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// Blocks from this size up are mapped on their own.
constexpr size_t kLargeBlockBytes = size_t(1) << 20;

// Null when the memory cannot be had. Any size; zero gives a valid unique block.
void* PixelMemoryAllocate(size_t bytes);
// Gives back a block of PixelMemoryAllocate with the size it was asked with.
void PixelMemoryFree(void* block, size_t bytes);

template <class T>
struct PixelAllocator
{
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void* p = PixelMemoryAllocate(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) noexcept { PixelMemoryFree(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Bytes of pixels: ARGB values or DXT blocks.
using PixelBytes = std::vector<uint8_t, PixelAllocator<uint8_t>>;

// malloc-style calls for decoders that keep no sizes of their own (the size is kept in
// front of the block). Realloc keeps the contents up to the smaller size.
void* PixelMalloc(size_t bytes);
void* PixelRealloc(void* block, size_t bytes);
void PixelFree(void* block);
