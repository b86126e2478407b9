/*
 * Builds a per-pixel opacity copy of a sprite's region in one pass over the locked texture, then
 * derives from it the tight opaque box and a row span for each of that box's columns. The members
 * are filled only once the pixels have been read, so each early return leaves the mask empty.
 */
#include "engine/TSpriteAlphaMask.h"

#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "engine/engHitTests.h"

#include <algorithm>
#include <utility>

TSpriteAlphaMask::TSpriteAlphaMask(const CSprite* sprite, float threshold)
{
    Engine* e = g_EngineImpl;
    TEngineTexture* texture = sprite ? sprite->GetTexture() : nullptr;
    if (!texture || !e)
        return;
    const int width = e->Texture_Width(&texture, false);
    const int height = e->Texture_Height(&texture, false);
    if (width <= 0 || height <= 0)
        return;
    const TRegionCell cell = TRegionCell::Of(*sprite, width, height);
    if (cell.Empty())
        return;
    const uint32_t* pixels = e->Texture_LockPixels(texture, true, 0, 0, width, height);
    if (!pixels)
        return;
    const TRegionCell box = cell.Box();
    std::vector<uint8_t> opaque(static_cast<size_t>(box.x1 - box.x0) * static_cast<size_t>(box.y1 - box.y0));
    // Starts inside out, with near and far edges swapped, so that the first opaque pixel sets all
    // four. If none is found, x0 stays above x1 and the box is stored as all zeros; Empty() is
    // still false then.
    TRegionCell found{box.x1, box.y1, box.x0, box.y0};
    size_t n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x, ++n) {
            const uint32_t pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            if (!PixelAlphaAbove(pixel, threshold))
                continue;
            opaque[n] = 1;
            // Far edges are exclusive, hence the + 1.
            found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1), std::max(found.y1, y + 1)};
        }
    e->Texture_UnlockPixels(texture);
    m_RegionWidth = sprite->GetRegionWidth();
    m_RegionHeight = sprite->GetRegionHeight();
    m_Cell = cell;
    m_Read = box;
    m_OpaqueBox = found.x0 < found.x1 ? found : TRegionCell{};
    m_Opaque = std::move(opaque);
    // IsOpaque reads m_Read and m_Opaque, so both must be set before this loop.
    for (int x = m_OpaqueBox.x0; x < m_OpaqueBox.x1; ++x) {
        // The span runs from the first to the last opaque row, gaps included: rows 3 and 7 give
        // [3, 8).
        TLineSpan rows{m_OpaqueBox.y1, m_OpaqueBox.y0};
        for (int y = m_OpaqueBox.y0; y < m_OpaqueBox.y1; ++y)
            if (IsOpaque(x, y))
                rows = {std::min(rows.first, y), y + 1};
        m_Columns.push_back(rows.first < rows.end ? rows : TLineSpan{m_OpaqueBox.y0, m_OpaqueBox.y0});
    }
}
