#include "games/mini/drag/CHeightControlGame.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>

namespace
{
// Input waits 300 ms of play after every load; a press is the engine's down edge on any
// element, lit by look with the cursor following. Only the drop sets the solved flag; the hint
// button is set on every frame past the wait, a dialog or not, and left as it stands at the
// end. Every element is drawn, shown or not, turned; every position is kept.
constexpr TMiniGameRow kHeightControlGameRow = {
    .name = "CHeightControlGame",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByLook, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .hintOffAtEnd = false,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// The distance from the point to the open range of heights, 0 inside it.
float OffRange(const TSpriteStates& e, float y)
{
    return y < e.min_height ? e.min_height - y : y > e.max_height ? y - e.max_height : 0.0f;
}
} // namespace

CHeightControlGame::CHeightControlGame() : CTemplateMiniGame(kHeightControlGameRow) {}

bool CHeightControlGame::IsOnTarget(const TSpriteStates& e)
{
    return (e.position - e.need_position).Length() < e.min_length;
}

bool CHeightControlGame::IsInRange(const TSpriteStates& e, float y)
{
    return e.min_height < y && y < e.max_height;
}

bool CHeightControlGame::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kIdle;
    m_Dragged = -1;
    if (!loaded)
        return loaded;
    for (const TSpriteStates& e : Elements())
    {
        if (IsOnTarget(e))
            continue;
        // The nearest it can come: its own x, a height inside its range (or none).
        const float dx = e.need_position.x - e.position.x;
        const float dy = e.min_height < e.max_height ? OffRange(e, e.need_position.y) : std::fabs(e.need_position.y - e.position.y);
        if (!(std::sqrt(dx * dx + dy * dy) < e.min_length))
            GameLog("slider id %d cannot come within its min_length %g of its need_position (%g,%g) between min_height %g "
                    "and max_height %g: the puzzle cannot be won",
                    e.id, static_cast<double>(e.min_length), static_cast<double>(e.need_position.x),
                    static_cast<double>(e.need_position.y), static_cast<double>(e.min_height),
                    static_cast<double>(e.max_height));
    }
    return loaded;
}

void CHeightControlGame::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.statesSprites.size() >= kIdleLooks)
            SetElementState(&e, kIdleLook);
        e.position = e.drawPosition = e.startPosition;
    }
    m_Phase = kIdle;
    m_Dragged = -1;
}

int CHeightControlGame::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

void CHeightControlGame::Drop(bool sounds)
{
    if (TSpriteStates* e = ElementAt(m_Dragged))
    {
        const bool placed = IsOnTarget(*e);
        if (placed && sounds)
            PlayNamedSound(e->user_sound2);
        SetElementState(e, placed ? kOnTargetLook : kIdleLook);
    }
    m_Dragged = -1;
    m_Phase = kIdle;
    const std::vector<TSpriteStates>& elements = Elements();
    m_Solved = std::all_of(elements.begin(), elements.end(), IsOnTarget);
}

void CHeightControlGame::Step(const TMiniInput& input, float)
{
    if (m_Phase == kDropping && (input.open || input.finishing))
    {
        Drop(!input.finishing);
        return;
    }
    if (!input.open)
        return;
    if (m_Phase == kIdle)
    {
        if (input.click && input.under)
        {
            m_Dragged = input.underIndex;
            m_Phase = kDragging;
            m_LastMouse = input.mouse;
        }
        return;
    }
    if (m_Phase != kDragging)
        return;
    if (TSpriteStates* e = ElementAt(m_Dragged))
    {
        const float y = e->position.y + (input.mouse.y - m_LastMouse.y);
        // The sound of the drag is started again whenever it has ended.
        PlayNamedSoundUnlessPlaying(e->user_sound1);
        if (IsInRange(*e, y))
            e->position.y = e->drawPosition.y = y;
        m_LastMouse = input.mouse;
    }
    if (input.release)
        m_Phase = kDropping;
}

void CHeightControlGame::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        engVector place = e.position;
        if (!item.Point(place, "position") || !keep.Reading() || place == e.position)
            return;
        // A slider moves up and down within its range only.
        if (place.x != e.position.x || !IsInRange(e, place.y))
        {
            GameLog("the saved position %g,%g of slider id %d is not on its track (x %g, y between %g and %g); it stays",
                    static_cast<double>(place.x), static_cast<double>(place.y), e.id, static_cast<double>(e.position.x),
                    static_cast<double>(e.min_height), static_cast<double>(e.max_height));
            return;
        }
        e.position = e.drawPosition = place;
    });
    if (!keep.Reading())
        return;
    for (TSpriteStates& e : Elements())
    {
        if (IsOnTarget(e) && e.statesSprites.size() >= kPlacedLooks)
            SetElementState(&e, kOnTargetLook);
        else if (!IsOnTarget(e) && e.statesSprites.size() >= kIdleLooks)
            SetElementState(&e, kIdleLook);
    }
    m_Phase = kIdle;
    m_Dragged = -1;
}

void CHeightControlGame::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("sliders")
        .Kind("sliders")
        .Open()
        .Int("state", m_Phase)
        .Int("sideways", [] { return 0L; })
        .Rows("e", [](const TSpriteStates&) { return true; },
              {Index(), Click(), Place(), NeedPlace(), Field(&TSpriteStates::min_length), Look(), Tag("0"), Tag("0"),
               Tag("-")});
}

DEFINE_GAME_CREATOR(CHeightControlGame)
