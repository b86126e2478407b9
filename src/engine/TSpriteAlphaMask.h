// The opaque pixels (alpha / 255 above a threshold) of a sprite's region, read once from its
// texture, for callers that test the same pictures against each other many times a frame
// (SpritesOverlapByAlpha of two masks answers as of their sprites). A copy: a later change of
// the texture's pixels is not seen.
#pragma once

#include "engine/TRegionCell.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CSprite;

class TSpriteAlphaMask
{
public:
    TSpriteAlphaMask() = default;
    // Empty for a null sprite, a texture that is missing or cannot be read, or a region off it.
    TSpriteAlphaMask(const CSprite* sprite, float threshold);

    bool Empty() const { return m_Opaque.empty(); }
    // The sprite's region size, uncut.
    float RegionWidth() const { return m_RegionWidth; }
    float RegionHeight() const { return m_RegionHeight; }
    const TRegionCell& Cell() const { return m_Cell; }
    // The smallest box (in texture pixels) that holds every opaque pixel; empty for none.
    const TRegionCell& OpaqueBox() const { return m_OpaqueBox; }
    // (x, y) in texture pixels, inside the cell's part on the texture.
    bool IsOpaque(int x, int y) const
    {
        return m_Opaque[static_cast<size_t>(y - m_Read.y0) * static_cast<size_t>(m_Read.x1 - m_Read.x0) +
                        static_cast<size_t>(x - m_Read.x0)] != 0;
    }

    // The rows of column x (in texture pixels, inside the opaque box) that hold its opaque pixels:
    // none outside them.
    TLineSpan OpaqueRows(int x) const { return m_Columns[static_cast<size_t>(x - m_OpaqueBox.x0)]; }

private:
    float m_RegionWidth = 0.0f;
    float m_RegionHeight = 0.0f;
    TRegionCell m_Cell;
    TRegionCell m_OpaqueBox;
    // The cell's part on the texture, whose pixels m_Opaque holds row by row.
    TRegionCell m_Read;
    std::vector<uint8_t> m_Opaque;
    // By column of the opaque box.
    std::vector<TLineSpan> m_Columns;
};
