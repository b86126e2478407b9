/*
 * Plays a row of letters under a frame that spans two neighbours; buttons slide the frame along
 * the row or exchange the two letters it covers. m_Places describes the row: each entry has a
 * fixed x and the id of the letter now standing there, and m_Cursor is the first of the two framed
 * entries. Step changes the cursor first and lets the frame glide after it in kSliding, when
 * clicks are not taken. Each exchange is followed by ApplyPlacementTest, whose success leads to
 * kFinished and, one step later, to m_Solved.
 */
#include "games/mini/assembly/CAssembleWords_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace
{
// A click is the button going down once 700 ms have passed; only the buttons hover and show
// their cursor; the hint button waits for the delay, a dialog does not stop it.
constexpr TMiniGameRow kWordFrameRow = {
    .name = "CAssembleWords_2",
    .field = EFieldStep::WhenOpen,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole},
    .hint = EHintStep::PastDelay,
};

constexpr int kFrameIdle = 1;
constexpr int kFrameRight = 2;
// The frame's "speed" is tenths of the engine's glide speed.
constexpr float kFrameSpeedScale = 0.1f;
} // namespace

CAssembleWords_2::CAssembleWords_2() : CTemplateMiniGame(kWordFrameRow) {}

bool CAssembleWords_2::StandsRight(const TSpriteStates& letter)
{
    // Plain equality is enough because Exchange swaps whole positions and computes none; either
    // place will do.
    return letter.position == letter.need_position || letter.position == letter.need_position2;
}

bool CAssembleWords_2::ApplyPlacementTest()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
        if (IsLetter(e))
        {
            const bool right = StandsRight(e);
            SetElementState(&e, right ? kFrameRight : kFrameIdle);
            all = all && right;
        }
    return all;
}

void CAssembleWords_2::BuildPlaces()
{
    m_Places.clear();
    // Neighbours are taken in element order, not sorted by x, so the description has to list the
    // letters as they stand in the row.
    for (const TSpriteStates& e : Elements())
        if (IsLetter(e))
            m_Places.push_back({e.position.x, e.id});
}

bool CAssembleWords_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_FrameIndex = IndexOf(GetElementById(kFrameId));
    const TSpriteStates* frame = ElementAt(m_FrameIndex);
    // A speed of 30 gives 3; a missing frame, or a speed that is not finite and above 0, leaves
    // 0.1.
    m_FrameSpeed = kFrameSpeedScale;
    if (frame && std::isfinite(frame->speed) && frame->speed > 0.0f)
        m_FrameSpeed = frame->speed * kFrameSpeedScale;
    BuildPlaces();
    // Only the looks matter here: the result is not used, so a row that loads right is still won
    // by an exchange.
    ApplyPlacementTest();
    m_Cursor = 0;
    m_Phase = kPlay;
    if (loaded)
        ReportLayout();
    return loaded;
}

void CAssembleWords_2::ReportLayout()
{
    const TSpriteStates* frame = ElementAt(m_FrameIndex);
    if (!frame)
        GameLog("the description has no frame (id %d); the letters exchange unseen under it", kFrameId);
    else if (!(std::isfinite(frame->speed) && frame->speed > 0.0f))
        GameLog("the frame's speed %g would never bring it to its place; it glides at 1",
                static_cast<double>(frame->speed));
    if (m_Places.size() < 2)
        GameLog("the row has %zu letters (mutex %d); nothing can be exchanged", m_Places.size(), kLetterMutex);
    std::set<int> ids;
    for (const TPlace& place : m_Places)
        if (!ids.insert(place.id).second)
            GameLog("letter id %d is given twice; only the later one moves", place.id);
    for (int id : {kFrameId, kLeftId, kRightId, kExchangeId})
        if (CountElementsWithId(*this, id) > 1)
            GameLog("id %d is given twice; the later one is used", id);
    for (int id : {kLeftId, kRightId, kExchangeId})
    {
        const TSpriteStates* button = GetElementById(id);
        if (!button || !IsButton(*button))
            GameLog("there is no button %d (mutex %d)", id, kButtonMutex);
    }
}

void CAssembleWords_2::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kPlay;
    m_Cursor = 0;
    // Comes after the restore: it reads the letters' positions to pair each x with its original
    // letter again.
    BuildPlaces();
}

int CAssembleWords_2::SlideTarget(int way) const
{
    // m_Cursor + 1 is the frame's place counted from 1; at the two set places the frame steps by
    // two. With 8 letters, width_segment 5 and height_segment 3, left from cursor 4 goes to 2 and
    // right from 2 goes to 4, so 3 is passed over. The clamp keeps the result between 0 and 6, and
    // the inner max keeps its bounds in order for fewer than two letters.
    const int last = static_cast<int>(m_Places.size()) - 2;
    int cursor = m_Cursor;
    if (way < 0)
        cursor -= m_Cursor + 1 == m_Words.width_segment ? 2 : 1;
    else
        cursor += m_Cursor + 1 == m_Words.height_segment ? 2 : 1;
    return std::clamp(cursor, 0, std::max(last, 0));
}

void CAssembleWords_2::Exchange()
{
    if (m_Cursor < 0 || static_cast<size_t>(m_Cursor) + 1 >= m_Places.size())
        return;
    TPlace& a = m_Places[static_cast<size_t>(m_Cursor)];
    TPlace& b = m_Places[static_cast<size_t>(m_Cursor) + 1];
    TSpriteStates* first = GetElementById(a.id);
    TSpriteStates* second = GetElementById(b.id);
    if (!first || !second)
        return;
    std::swap(first->position, second->position);
    std::swap(a.id, b.id);
}

void CAssembleWords_2::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* button = input.under && IsButton(*input.under) ? input.under : nullptr;
    SetElementCursor(button);
    TSpriteStates* frame = ElementAt(m_FrameIndex);
    switch (m_Phase)
    {
    case kPlay:
        if (button && input.click)
        {
            PlayNamedSound(button->press_sound);
            const bool left = button->id == kLeftId && m_Cursor != 0;
            const bool right = button->id == kRightId && m_Cursor < static_cast<int>(m_Places.size()) - 2;
            if (left || right)
            {
                if (left && m_Cursor + 1 == m_Words.width_segment)
                    PlayNamedSound(button->press_sound);
                m_Cursor = SlideTarget(left ? -1 : +1);
                // Without a frame the cursor has moved already and play goes on at once; otherwise
                // only x changes, so the frame keeps its height.
                if (frame)
                {
                    m_FrameTarget = engVector(m_Places[static_cast<size_t>(m_Cursor)].x, frame->position.y);
                    m_Phase = kSliding;
                }
            }
            else if (button->id == kExchangeId)
            {
                Exchange();
                if (ApplyPlacementTest())
                    m_Phase = kFinished;
            }
        }
        break;
    case kSliding:
        if (!frame || !MovePointToward(frame->position, m_FrameTarget, m_FrameSpeed, dt))
            m_Phase = kPlay;
        break;
    case kFinished:
        m_Solved = true;
        break;
    }
}

void CAssembleWords_2::DeclareReport(TReportSheet& sheet)
{
    const auto slots = [this] {
        std::string out;
        for (const TPlace& place : m_Places)
        {
            // Each entry is the id, the x and the x of both right places, joined by +: letter 7
            // standing at 120 with places 160 and 200 gives 7:120:160:200. A letter not found
            // gives -1 for both places.
            const TSpriteStates* letter = GetElementById(place.id);
            char entry[96];
            std::snprintf(entry, sizeof entry, "%s%d:%ld:%ld:%ld", out.empty() ? "" : "+", place.id, std::lround(place.x),
                          letter ? SaturateCast<long>(std::round(letter->need_position.x)) : -1L,
                          letter ? SaturateCast<long>(std::round(letter->need_position2.x)) : -1L);
            out += entry;
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("steps")
        .Kind("frame")
        .Ready()
        .Int("phase", [this] { return static_cast<long>(m_Phase); })
        .Int("cursor", m_Cursor)
        .Text("slots", slots);
}

DEFINE_GAME_CREATOR(CAssembleWords_2)
