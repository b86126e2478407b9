/*
 * Tests a token's picture against the masks of a labyrinth's walls, trap and exit. Find must run
 * first: it stores the four element indices and the choice of token picture that the tests use.
 * BlockedAt asks about a place the token might take, Touches about the place it has, and both go
 * through Overlaps. ReportGrid runs the same tests over a grid of places and returns the result as
 * text.
 */
#include "games/framework/TMaskWalker.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TLoadCheck.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
// An index of -1, for an element that was not found, gives null here. The sign is tested before
// the cast, which would turn -1 into a huge size.
const TSpriteStates* At(const std::vector<TSpriteStates>& elements, int index)
{
    return index >= 0 && static_cast<size_t>(index) < elements.size() ? &elements[static_cast<size_t>(index)] : nullptr;
}

// The sprite's top-left when its hot spot stands at `place`.
engVector Corner(const CSprite& sprite, const engVector& place)
{
    float hx = 0.0f;
    float hy = 0.0f;
    sprite.GetAnchor(hx, hy);
    return engVector(place.x - hx, place.y - hy);
}
} // namespace

void TMaskWalker::Find(CTemplateMiniGame& game, TLoadCheck& check, ETokenPicture picture)
{
    m_Picture = picture;
    const auto find = [&](int id, const char* field, const char* mask) {
        const int index = check.RequireId(id, field);
        // The mask is checked only when the element exists, so a missing element counts as one
        // lack, not two.
        if (const TSpriteStates* e = game.ElementAt(index))
            check.RequireSprite(e->maskSprite, mask);
        return index;
    };
    if (picture == ETokenPicture::Mask)
        m_Token = find(kToken, "token", "mask_spt of the token");
    else
    {
        m_Token = check.RequireId(kToken, "token");
        if (const TSpriteStates* e = game.ElementAt(m_Token))
            check.RequireSprite(TokenSprite(*e), "mask_spt or first look of the token");
    }
    m_Walls = find(kWalls, "walls", "mask_spt of the walls");
    m_Trap = find(kTrap, "trap", "mask_spt of the trap");
    m_Exit = find(kExit, "exit", "mask_spt of the exit");
}

CSprite* TMaskWalker::TokenSprite(const TSpriteStates& token) const
{
    // Under Mask this returns null for a token without a mask, and the tests then report no
    // overlap. Only MaskOrLook goes on to the first look.
    if (token.maskSprite || m_Picture == ETokenPicture::Mask)
        return token.maskSprite;
    return token.statesSprites.empty() ? nullptr : token.statesSprites.front();
}

bool TMaskWalker::Overlaps(const std::vector<TSpriteStates>& elements, const engVector& place, int other,
                           bool hotSpot) const
{
    const TSpriteStates* token = At(elements, m_Token);
    const TSpriteStates* e = At(elements, other);
    CSprite* picture = token ? TokenSprite(*token) : nullptr;
    if (!picture || !e || !e->maskSprite)
        return false;
    // The token is always placed by its hot spot: at place (100, 50) with hot spot (10, 20), its
    // corner is (90, 30). `hotSpot` concerns the other element only.
    const engVector a = Corner(*picture, place);
    const engVector b = hotSpot ? Corner(*e->maskSprite, e->position) : e->position;
    return SpritesOverlapByMask(picture, a.x, a.y, e->maskSprite, b.x, b.y);
}

bool TMaskWalker::BlockedAt(const std::vector<TSpriteStates>& elements, const engVector& place) const
{
    return Overlaps(elements, place, m_Walls, true);
}

TMaskWalker::TTouch TMaskWalker::Touches(const std::vector<TSpriteStates>& elements) const
{
    const TSpriteStates* token = At(elements, m_Token);
    if (!token)
        return {};
    // The order must match TTouch, exit before trap. The trap passes false because its position is
    // already its mask's corner.
    return {Overlaps(elements, token->position, m_Exit, true), Overlaps(elements, token->position, m_Trap, false)};
}

std::string TMaskWalker::ReportGrid(const std::vector<TSpriteStates>& elements, const engVector& origin, float cell) const
{
    const TSpriteStates* walls = At(elements, m_Walls);
    // Negated so that a NaN cell is refused too, before the divisions below.
    if (!walls || !walls->maskSprite || !(cell > 0.0f))
        return "grid=0,0,0,0,0 free=-";
    const engVector corner = Corner(*walls->maskSprite, walls->position);
    // Rounding down drops a partial cell at the right or bottom edge: a mask 100 wide with cells
    // of 16 gives 6 columns and leaves the last 4 units out.
    const int columns = SaturateCast<int>(std::floor(walls->maskSprite->GetRegionWidth() / cell));
    const int rows = SaturateCast<int>(std::floor(walls->maskSprite->GetRegionHeight() / cell));
    std::string free;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            // The half puts the place at the cell's centre: with cells of 16, column 2 lies 40
            // units right of the corner. Places stay relative to the field, as BlockedAt and
            // Overlaps expect.
            const engVector place(corner.x + (static_cast<float>(c) + 0.5f) * cell, corner.y + (static_cast<float>(r) + 0.5f) * cell);
            // Wall and trap are tested before the exit, so a cell that touches both the trap and
            // the exit is '0'.
            if (BlockedAt(elements, place) || Overlaps(elements, place, m_Trap, false))
                free += '0';
            else
                free += Overlaps(elements, place, m_Exit, true) ? '2' : '1';
        }
    const auto number = [](float v) { return std::to_string(SaturateCast<int>(std::round(v))); };
    // The origin is added only here, for the text. The numbers are rounded to whole units, while
    // the tests above used the exact cell size.
    return "grid=" + std::to_string(columns) + "," + std::to_string(rows) + "," + number(origin.x + corner.x + cell / 2.0f) +
           "," + number(origin.y + corner.y + cell / 2.0f) + "," + number(cell) + " free=" + (free.empty() ? "-" : free);
}
