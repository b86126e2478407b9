// The helper jigsaw's tray: its deal, its motion (pieces flying home, the tray closing up and
// scrolling), its drawing clipped to its rectangle, the lamps, and the test hook's answers.
#include "games/mini/helper/CHelperPuzzle.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignToWindow.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TReportSheet.h"
#include "gui/CBaseGui.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// The first two speeds go to MovePointToward and the last to MoveValueTowardWithStep, so their
// figures are not on one scale.
constexpr float kFlyHomeSpeed = 10.0f;
constexpr float kGlideSpeed = 3.0f;
constexpr float kScrollPixelsPerSecond = 600.0f;

// The tray measures and draws a piece by its first sprite, whatever its frame. An element without
// sprites gives null, which callers must allow for.
CSprite* FirstLook(const TSpriteStates& element)
{
    return element.statesSprites.empty() ? nullptr : element.statesSprites.front();
}
} // namespace

// The field origin is cut to whole units before the tray's offset is added: with the field at
// 12.7, a tray at 0 of width 1000 takes x from 12 to 1012.
bool CHelperPuzzle::IsPointInTray(const engVector& point) const
{
    const float ox = std::trunc(m_Puzzle.field_data.position.x);
    const float oy = std::trunc(m_Puzzle.field_data.position.y);
    const float left = static_cast<float>(m_TrayX) + ox;
    const float top = static_cast<float>(m_TrayY) + oy;
    return point.x >= left && point.x <= left + static_cast<float>(m_TrayW) && point.y >= top &&
           point.y <= top + static_cast<float>(m_TrayH);
}

// Centres the picture in the cell by its full size, not the tray's scale: a cell at x 10, 150
// wide, with a picture 100 wide gives 10 + 75 - 50 = 35. Without a picture the result is the
// cell's middle.
engVector CHelperPuzzle::HomeInCell(const TTraySlot& slot, const TSpriteStates& piece) const
{
    const CSprite* look = FirstLook(piece);
    const float w = look ? look->GetRegionWidth() : 0.0f;
    const float h = look ? look->GetRegionHeight() : 0.0f;
    return engVector(slot.x + slot.width * 0.5f - w * 0.5f, slot.y + slot.height * 0.5f - h * 0.5f);
}

// Splits the pieces into placed ones, which are counted, and candidates, which are dealt one by
// one into m_Tray. Slots are numbered in dealing order, and both the scrolling and m_FirstVisible
// rely on that numbering.
void CHelperPuzzle::BuildTray()
{
    m_PlacedCount = 0;
    std::vector<int> candidates;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex != 0)
            continue;
        // The comparison is exact: a piece a fraction off its place still goes to the tray. It
        // must come before the mode test, so that a piece found home is counted at once.
        if (e.position.x == e.need_position.x && e.position.y == e.need_position.y)
            e.mode = kElementFinished;
        if (e.mode != kElementNormal)
            ++m_PlacedCount;
        else
            candidates.push_back(i);
    }
    m_Tray.clear();
    m_Returning = 0;
    m_ScrollReady = true;
    // A restored tray keeps the order its pieces lay in, by the middles of their cells (a piece
    // lies in the middle of its cell whatever its size), top to bottom, then left to right: the
    // slots of the two columns interleave by height. A fresh tray is dealt at random, but for a
    // tray whose columns have no cells to order by, which keeps the pieces' own order.
    if (m_KeepTrayOrder && !m_TrayInOrder)
    {
        const auto middle = [&](int index) {
            const TSpriteStates& e = elements[static_cast<size_t>(index)];
            const CSprite* look = FirstLook(e);
            const float w = look ? look->GetRegionWidth() : 0.0f;
            const float h = look ? look->GetRegionHeight() : 0.0f;
            return engVector(e.position.x + w * 0.5f, e.position.y + h * 0.5f);
        };
        // The sort is stable, so pieces whose middles coincide keep their element order.
        std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
            const engVector p = middle(a);
            const engVector q = middle(b);
            return p.y < q.y || (p.y == q.y && p.x < q.x);
        });
    }
    // Each column counts its own rows. With the default cells the sixth slot (index 5) falls in
    // column 1, row 2, at y = 2 * 150 + 125 = 425.
    int rows[2] = {0, 0};
    EngineRef engine;
    while (!candidates.empty())
    {
        const int last = static_cast<int>(candidates.size()) - 1;
        // Taking the front each time keeps the candidates' order; this also happens when there is
        // no engine to draw a number from. The clamp keeps the pick inside the list.
        const int pick =
            m_KeepTrayOrder || m_TrayInOrder || !engine ? 0 : std::clamp(engine->Random_NextInt(0, last), 0, last);
        const int index = candidates[static_cast<size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        TSpriteStates& piece = elements[static_cast<size_t>(index)];
        // A piece without a picture gets no slot and is not counted as placed. It is skipped
        // before the row counter moves on, so it leaves no gap in the column.
        if (!FirstLook(piece))
            continue;
        const size_t column = m_Tray.size() % 2;
        TTraySlot slot;
        slot.x = m_ColumnOrigin[column].x;
        slot.y = static_cast<float>(rows[column]++) * m_ColumnCell[column].y + m_ColumnOrigin[column].y;
        slot.width = m_ColumnCell[column].x;
        slot.height = m_ColumnCell[column].y;
        slot.piece = index;
        // HomeInCell reads the slot's place and size, so these are filled in first. The piece then
        // jumps to its slot without any flight.
        slot.home = HomeInCell(slot, piece);
        piece.position = slot.home;
        piece.drawPosition = piece.position;
        m_Tray.push_back(slot);
    }
    // Cells are laid out from the column origins, so a rebuilt tray starts unscrolled, even when
    // it is restored.
    m_FirstVisible = 0;
    m_TrayBuilt = true;
}

// An empty tray counts as being at rest.
bool CHelperPuzzle::TrayAtRest() const
{
    return std::all_of(m_Tray.begin(), m_Tray.end(), [](const TTraySlot& slot) { return slot.state == kSlotAtRest; });
}

// Moves one slot on by a frame. Flying and gliding move only the piece towards a fixed home, while
// scrolling moves the cell, its home and its piece together.
void CHelperPuzzle::AnimateSlot(TTraySlot& slot, float dt)
{
    TSpriteStates* piece = ElementAt(slot.piece);
    if (!piece)
        return;
    switch (slot.state)
    {
    case kSlotFlyingHome:
    case kSlotGliding:
        if (!MovePointToward(piece->position, slot.home, slot.state == kSlotFlyingHome ? kFlyHomeSpeed : kGlideSpeed, dt))
        {
            slot.state = kSlotAtRest;
            // Every arrival lowers the count, a glide's as well as a flight's, and the floor keeps
            // it from going below 0.
            m_Returning = std::max(m_Returning - 1, 0);
        }
        piece->drawPosition = piece->position;
        break;
    case kSlotScrolling:
    {
        // The distance really covered this frame is passed on to the home and the piece, which
        // keeps them in step with the cell: if y goes from 160 to 150, a home at 185 becomes 175.
        const float before = slot.y;
        const bool moving = MoveValueTowardWithStep(slot.y, slot.scrollTargetY, kScrollPixelsPerSecond, dt);
        const float moved = slot.y - before;
        slot.home.y += moved;
        // A carried piece has its position set by the carry, so only its cell and home scroll.
        if (slot.piece != m_HeldIndex)
        {
            piece->position.y += moved;
            piece->drawPosition = piece->position;
        }
        if (!moving)
        {
            slot.state = kSlotAtRest;
            // The first slot to arrive sets this for the whole tray. The arrow handlers also ask
            // TrayAtRest, so no new scroll begins while another slot is still moving.
            m_ScrollReady = true;
        }
        break;
    }
    default:
        break;
    }
}

// Jumps to the state the motions were heading for instead of playing them out. The carry is ended
// first, so that the loop then finds every slot's piece free to be set on its home.
void CHelperPuzzle::EndAllMotion()
{
    if (m_DragState != kDragIdle)
        PutHeldPieceBack();
    for (TTraySlot& slot : m_Tray)
    {
        if (slot.state == kSlotScrolling)
        {
            // The home takes the rest of the way before y is overwritten; in the other order the
            // difference would be 0. With y 100, target 10 and home 125, the home becomes 35.
            slot.home.y += slot.scrollTargetY - slot.y;
            slot.y = slot.scrollTargetY;
        }
        if (TSpriteStates* piece = ElementAt(slot.piece))
        {
            piece->position = slot.home;
            piece->drawPosition = piece->position;
        }
        slot.state = kSlotAtRest;
    }
    m_Returning = 0;
    m_ScrollReady = true;
}

// A positive distance moves the cells up, a negative one down. Every slot's state is overwritten,
// so callers must make sure that no flight or glide is under way. With no slots nothing would set
// m_ScrollReady again, but both arrow handlers return before calling this on an empty tray.
void CHelperPuzzle::ScrollTray(float by)
{
    for (TTraySlot& slot : m_Tray)
    {
        slot.scrollTargetY = slot.y - by;
        slot.state = kSlotScrolling;
    }
    m_ScrollReady = false;
}

void CHelperPuzzle::OnArrowUp()
{
    // Only a tray at rest scrolls: a flight or a carry under way keeps its slots.
    if (!m_ScrollReady || m_FirstVisible < 1 || m_DragState != kDragIdle || !TrayAtRest() ||
        m_FirstVisible > static_cast<int>(m_Tray.size()))
        return;
    // The slot before the first visible one is brought to the top of column A. If it lies at -105
    // and the origin is 10, the distance is -115 and the tray moves down by 115.
    const float by = m_Tray[static_cast<size_t>(m_FirstVisible - 1)].y - m_ColumnOrigin[0].y;
    m_FirstVisible = std::max(m_FirstVisible - 1, 0);
    ScrollTray(by);
}

void CHelperPuzzle::OnArrowDown()
{
    // Scrolling stops once the last slot is within the page: with 8 slots the first visible goes
    // 0, 1, 2 and stays there, as 2 + 6 reaches 8. This also keeps the index read below within the
    // list.
    if (!m_ScrollReady || m_FirstVisible < 0 || m_FirstVisible + kPageSlots >= static_cast<int>(m_Tray.size()) ||
        m_DragState != kDragIdle || !TrayAtRest())
        return;
    // Each click advances one slot, not one row, so the distances differ. With the default cells
    // the slots start at y 10, 125 and 160: the first click moves the tray by 115, the second by
    // 35.
    const float by = m_Tray[static_cast<size_t>(m_FirstVisible + 1)].y - m_ColumnOrigin[0].y;
    m_FirstVisible = std::min(m_FirstVisible + 1, static_cast<int>(m_Tray.size()) - 1);
    ScrollTray(by);
}

// Uses the same end limits as the two handlers, but not their motion checks: a button may be
// enabled during a scroll, and its click is then ignored.
void CHelperPuzzle::UpdateArrows()
{
    const int count = static_cast<int>(m_Tray.size());
    if (m_ArrowDown)
        m_ArrowDown->SetEnabled(m_FirstVisible + kPageSlots < count);
    if (m_ArrowUp)
        m_ArrowUp->SetEnabled(m_FirstVisible > 0);
}

// The hub comes first so that the lamps lie over it. The first m_BatchCount lamps are drawn, at
// most kLampCount of them, and a role without an element or picture is passed over.
void CHelperPuzzle::DrawBeneath()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(std::clamp(m_Alpha, 0.0f, 255.0f));
    const auto draw = [&](int index) {
        const TSpriteStates* element = ElementAt(index);
        if (CSprite* look = element ? FirstLook(*element) : nullptr)
            DrawSpriteTinted(look, origin.x + element->position.x, origin.y + element->position.y, 0.0f, 1.0f, 1.0f, colour);
    };
    draw(m_HubIndex);
    for (int k = 1; k <= kLampCount && k <= m_BatchCount; ++k)
        draw(m_LampIndex[k - 1]);
}

void CHelperPuzzle::DrawTrayPiece(const TTraySlot& slot)
{
    const TSpriteStates* piece = ElementAt(slot.piece);
    CSprite* look = piece ? FirstLook(*piece) : nullptr;
    // The carried piece still has its slot, but DrawExtras draws it last and at full size.
    if (!look || slot.piece == m_HeldIndex)
        return;
    float ax = 0.0f;
    float ay = 0.0f;
    look->GetAnchor(ax, ay);
    const engVector origin = m_Puzzle.field_data.position;
    // DeclareReport works out its press points from this same corner and m_Scale, so a change here
    // must be made there too.
    const engVector corner = piece->position + origin - engVector(ax, ay);
    // A piece wholly outside the tray is not drawn: the clip holds the others, which a window
    // growing or shrinking draws scaled about its place.
    if (slot.state != kSlotFlyingHome)
    {
        // Merely touching an edge counts as outside. At scale 0.9 a picture 100 wide is dropped
        // once its corner is 90 or more left of the tray.
        const float left = static_cast<float>(m_TrayX) + origin.x;
        const float top = static_cast<float>(m_TrayY) + origin.y;
        if (corner.x >= left + static_cast<float>(m_TrayW) || corner.y >= top + static_cast<float>(m_TrayH) ||
            corner.x + look->GetRegionWidth() * m_Scale <= left || corner.y + look->GetRegionHeight() * m_Scale <= top)
            return;
    }
    DrawSpriteTinted(look, corner.x, corner.y, 0.0f, m_Scale, m_Scale, WhiteWithAlpha(std::clamp(m_Alpha, 0.0f, 255.0f)));
}

// Draws from back to front. The clip has to be lifted before the flying pieces, the frame and the
// carried piece, since these may reach beyond the tray.
void CHelperPuzzle::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    ClipToMiniGameField(static_cast<float>(m_TrayX) + origin.x, static_cast<float>(m_TrayY) + origin.y,
                        static_cast<float>(m_TrayW), static_cast<float>(m_TrayH));
    for (const TTraySlot& slot : m_Tray)
        if (slot.state != kSlotFlyingHome)
            DrawTrayPiece(slot);
    ResetClipToWindow();
    // A piece flying home crosses the picture to the tray: drawn whole.
    for (const TTraySlot& slot : m_Tray)
        if (slot.state == kSlotFlyingHome)
            DrawTrayPiece(slot);
    if (m_Border)
        DrawSpriteTinted(m_Border, origin.x + m_Words.border_local_position.x, origin.y + m_Words.border_local_position.y,
                         0.0f, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
    const int cap = static_cast<int>(gameAlpha);
    for (int k = 0; k < 2; ++k)
    {
        if (m_HintEmitters[k] < 0)
            continue;
        g_ParticleManager.SetEmitterPosition(m_HintEmitters[k], m_HintPositions[k], false);
        g_ParticleManager.RenderEmitter(m_HintEmitters[k], &cap, false);
    }
    const TSpriteStates* piece = HeldPiece();
    // The negative frame is refused before the cast below, which would turn it into a huge index.
    if (!piece || piece->frame < 0)
        return;
    const size_t frame = static_cast<size_t>(piece->frame);
    // The over sprite of the current frame is preferred, then the ordinary sprite of that frame;
    // with neither, nothing is drawn.
    CSprite* look = frame < piece->statesOverSprites.size() && piece->statesOverSprites[frame] ? piece->statesOverSprites[frame]
                    : frame < piece->statesSprites.size()                                     ? piece->statesSprites[frame]
                                                                                               : nullptr;
    if (!look)
        return;
    const engVector at = origin + piece->position;
    DrawSpriteTinted(look, at.x, at.y, piece->angle, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
    // The developer's overlay (Tab in cheat mode) shows where the carried piece belongs.
    if ((GameServices().DeveloperSwitches() & kDevObjectInfo) != 0)
    {
        CSprite* home = frame < piece->statesFinishedSprites.size() && piece->statesFinishedSprites[frame]
                            ? piece->statesFinishedSprites[frame]
                            : look;
        const engVector target = origin + piece->need_position;
        home->SetBlendMode(0);
        DrawSpriteTinted(home, target.x, target.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(gameAlpha));
        // The blend mode stays with the sprite after the draw, and home may be the carried piece's
        // own sprite, so it is set again for later draws.
        home->SetBlendMode(2);
    }
}

void CHelperPuzzle::DeclareReport(TReportSheet& sheet)
{
    CStrangePuzzleGame::DeclareReport(sheet);
    // Per slot: the piece's id, where a press takes it (the middle of its drawn picture), where
    // the pointer then takes it home, whether that press lies in the tray, and the slot's state.
    sheet.Answer("helperpuzzle")
        .Kind("helperpuzzle")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("drag", m_DragState)
        .Int("placed", m_PlacedCount)
        .Int("batch", m_BatchCount)
        .Int("first", m_FirstVisible)
        .Int("returning", m_Returning)
        .Int("found", [this] {
            CBaseGame* scene = LinkedScene();
            // -1 means there is no scene, as distinct from a scene with 0 found.
            return scene ? long{scene->GetDoneCount()} : -1L;
        })
        .Text("held", [this] {
            const TSpriteStates* piece = HeldPiece();
            if (!piece)
                return std::string("-");
            // The pointer keeps its offset from the piece: with the pointer at x 500, the piece at
            // 450 and its place at 200, the pointer must go to 250.
            const engVector to = m_CarryMouse + piece->need_position - piece->position;
            char text[96];
            std::snprintf(text, sizeof text, "%d:%d:%d", piece->id, static_cast<int>(std::lround(to.x)),
                          static_cast<int>(std::lround(to.y)));
            return std::string(text);
        })
        .Table(
            "s", [this] { return static_cast<int>(m_Tray.size()); },
            [this](int k) {
                const TTraySlot& slot = m_Tray[static_cast<size_t>(k)];
                const TSpriteStates* piece = ElementAt(slot.piece);
                const CSprite* look = piece ? FirstLook(*piece) : nullptr;
                // A slot without a picture still gives seven fields, so the rows stay aligned with
                // the slot numbers.
                if (!look)
                    return std::string("-1:0:0:0:0:0:") + std::to_string(slot.state);
                float ax = 0.0f;
                float ay = 0.0f;
                look->GetAnchor(ax, ay);
                const engVector origin = m_Puzzle.field_data.position;
                const engVector corner = origin + piece->position - engVector(ax, ay);
                // Half the scaled size reaches the drawn middle: a picture 100 wide at scale 0.9
                // is pressed 45 from its corner.
                const engVector press = corner + engVector(look->GetRegionWidth(), look->GetRegionHeight()) * (0.5f * m_Scale);
                const engVector to = press + piece->need_position - piece->position;
                char text[128];
                std::snprintf(text, sizeof text, "%d:%d:%d:%d:%d:%d:%d", piece->id, static_cast<int>(std::lround(press.x)),
                              static_cast<int>(std::lround(press.y)), static_cast<int>(std::lround(to.x)),
                              static_cast<int>(std::lround(to.y)), IsPointInTray(press) ? 1 : 0, slot.state);
                return std::string(text);
            },
            "slots");
}
