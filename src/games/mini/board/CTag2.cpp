#include "games/mini/board/CTag2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TGapSlide.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <string>

namespace
{
// Tiles take their release once more than 700 ms have passed; the pointer finds the numbered
// elements with their turn undone and the cursor follows; the game lights them itself (its
// clicked looks light too) and sets the solved flag in its step; the hint button is set under
// both gates.
constexpr TMiniGameRow kTag2Row = {
    .name = "CTag2",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Points,
};

constexpr int kTag2IdleLook = 1;
constexpr int kTag2Over = 2;
constexpr int kTag2Clicked = 3;
constexpr int kTag2ClickedOver = 4;

bool IsTag2Tile(const TSpriteStates& e)
{
    return e.mutex != 0;
}

bool Tag2HasTarget(const TSpriteStates& e)
{
    return e.need_position.x != 0.0f || e.need_position.y != 0.0f;
}

} // namespace

CTag2::CTag2() : CTemplateMiniGame(kTag2Row) {}

bool CTag2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    m_Gap = IndexOf(FindElementByMutex(kGap));
    if (loaded)
    {
        check.RequireRole(kGap, kGap, "mutex 1000 (the gap)");
        for (const TSpriteStates& e : Elements())
            if (IsTag2Tile(e))
                check.PositiveOr(e.speed, 0.0f, ("speed of element " + std::to_string(e.id)).c_str());
    }
    m_Phase = kIdle;
    m_Gliding = -1;
    m_Previous = -1;
    return loaded;
}

void CTag2::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    m_Solved = solved;
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kTag2IdleLook);
        e.angle = FirstAngleOf(e);
    }
    m_Previous = -1;
    m_Gliding = -1;
    m_Phase = kIdle;
}

bool CTag2::AreTilesPlaced() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsTag2Tile(e) && Tag2HasTarget(e) && !TGapSlide::IsPlaced(e.position, e.need_position))
            return false;
    return true;
}

void CTag2::Hover(int under)
{
    if (TSpriteStates* e = ElementAt(under); e && IsTag2Tile(*e))
    {
        if (e->currentState == 0 || e->currentState == kTag2IdleLook)
            SetElementState(e, kTag2Over);
        else if (e->currentState == kTag2Clicked)
            SetElementState(e, kTag2ClickedOver);
    }
    if (TSpriteStates* was = ElementAt(m_Previous); was && m_Previous != under)
    {
        if (was->currentState == kTag2Over)
            SetElementState(was, kTag2IdleLook);
        else if (was->currentState == kTag2ClickedOver)
            SetElementState(was, kTag2Clicked);
    }
    m_Previous = under;
}

void CTag2::EndGlide()
{
    m_Gliding = -1;
    m_Phase = AreTilesPlaced() ? kWon : kIdle;
}

void CTag2::Step(const TMiniInput& input, float dt)
{
    Hover(input.underIndex);
    TSpriteStates* gap = ElementAt(m_Gap);
    if (m_Phase == kIdle)
    {
        TSpriteStates* tile = input.under;
        if (gap && tile && input.click)
        {
            SetElementState(tile, kTag2Clicked);
            PlayNamedSound(tile->press_sound);
            const TGapSlide slide = TGapSlide::OneCell(tile->position, gap->position,
                                                       static_cast<float>(m_Words.width_segment),
                                                       static_cast<float>(m_Words.height_segment));
            if (slide.taken)
            {
                m_Gliding = input.underIndex;
                tile->drawPosition = slide.tileTarget;
                gap->drawPosition = slide.gapTarget;
                m_Phase = kGliding;
            }
        }
    }
    else if (m_Phase == kGliding)
    {
        TSpriteStates* tile = ElementAt(m_Gliding);
        if (!tile || !gap)
        {
            m_Gliding = -1;
            m_Phase = kIdle;
        }
        else if (input.finishing)
        {
            // A save records both on their places, never between two cells.
            tile->position = tile->drawPosition;
            gap->position = gap->drawPosition;
            EndGlide();
        }
        else
        {
            PlayNamedSoundUnlessPlaying(tile->move_sound);
            const bool tileMoving = TGapSlide::Glide(tile->position, tile->drawPosition, tile->speed, dt);
            const bool gapMoving = TGapSlide::Glide(gap->position, gap->drawPosition, gap->speed, dt);
            if (!tileMoving && !gapMoving)
                EndGlide();
        }
    }
    else if (m_Phase == kWon && !m_Solved && HasPlayableLoad())
        SolveWithSound(m_Solved, m_Words.sound_win);
}

void CTag2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    // A layout saved as the last glide ended, every tile on its target, is the won one.
    if (keep.Reading() && m_Phase == kIdle && AreTilesPlaced() &&
        std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return IsTag2Tile(e) && Tag2HasTarget(e); }))
        m_Phase = kWon;
}

void CTag2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("tiles")
        .Kind("tiles")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Int("gap", m_Gap)
        .Text("cell", [this] { return std::to_string(m_Words.width_segment) + "," + std::to_string(m_Words.height_segment); })
        .Rows("e", IsTag2Tile,
              {Index(), Mutex(), Place(), NeedPlace(), Of([](int, const TSpriteStates& e) { return Tag2HasTarget(e) ? "1" : "0"; }),
               TurnedClick()});
}

DEFINE_GAME_CREATOR(CTag2)
