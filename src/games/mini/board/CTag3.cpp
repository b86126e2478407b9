#include "games/mini/board/CTag3.h"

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
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Blocks take their release once more than 700 ms have passed; the pointer finds the numbered
// elements with their turn undone, lights them by look and the cursor follows; the game sets the
// solved flag in its step; the hint button is set under both gates.
constexpr TMiniGameRow kTag3Row = {
    .name = "CTag3",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightTurned,
    .solvedAfterStep = false,
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Points,
};

constexpr int kTag3IdleLook = 1;
constexpr int kTag3Clicked = 3;

bool IsTag3Piece(const TSpriteStates& e)
{
    return e.mutex != 0;
}

engVector Tag3CellsOf(const TSpriteStates& e)
{
    return engVector(e.rect.x1, e.rect.y1);
}

} // namespace

CTag3::CTag3() : CTemplateMiniGame(kTag3Row) {}

void CTag3::PlaceOnGrid(TSpriteStates& e) const
{
    const engVector& corner = m_Words.border_local_position;
    e.position = engVector(corner.x + static_cast<float>(m_Words.width_segment) * e.position.x,
                           corner.y + static_cast<float>(m_Words.height_segment) * e.position.y);
    e.startPosition = e.position;
    e.drawPosition = e.position;
}

bool CTag3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    for (TSpriteStates& e : Elements())
        if (IsTag3Piece(e))
            PlaceOnGrid(e);
    // Made once a game: a load again (a restore) keeps the effect it has.
    if (!m_EffectMade)
    {
        m_WinEffect.Make(m_Words.back_fx);
        m_EffectMade = true;
    }
    m_Gap = IndexOf(FindElementByMutex(kGap));
    if (loaded)
    {
        check.RequireRole(kGap, kGap, "mutex 1000 (the gap)");
        if (m_Words.width_segment < 1 || m_Words.height_segment < 1)
            GameLog("the cell is %d x %d (width_segment, height_segment); no key block can stand on its cell",
                    m_Words.width_segment, m_Words.height_segment);
        for (const TSpriteStates& e : Elements())
        {
            if (!IsTag3Piece(e))
                continue;
            check.PositiveOr(e.speed, 0.0f, ("speed of element " + std::to_string(e.id)).c_str());
            if (!(e.rect.x1 >= 1.0f && e.rect.y1 >= 1.0f))
                GameLog("element %d spans %g x %g cells (rect x1, y1); it moves only into a gap of that size", e.id,
                        static_cast<double>(e.rect.x1), static_cast<double>(e.rect.y1));
        }
    }
    m_Phase = kIdle;
    m_Gliding = -1;
    return loaded;
}

void CTag3::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    m_Solved = solved;
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kTag3IdleLook);
        e.angle = FirstAngleOf(e);
    }
    m_Gliding = -1;
    m_Phase = kIdle;
}

bool CTag3::AreKeysPlaced() const
{
    const float w = std::floor(static_cast<float>(m_Words.width_segment));
    const float h = std::floor(static_cast<float>(m_Words.height_segment));
    const engVector& corner = m_Words.border_local_position;
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
    {
        if (e.mutex != kKey)
            continue;
        // A cell of no size places no key.
        if (!(w >= 1.0f && h >= 1.0f))
            return false;
        const float cx = (e.position.x - corner.x) / w;
        const float cy = (e.position.y - corner.y) / h;
        if (!(std::fabs(cx - e.need_position.x) < TGapSlide::kSameLine && std::fabs(cy - e.need_position.y) < TGapSlide::kSameLine))
            return false;
    }
    return true;
}

bool CTag3::StartBlockMove(int index)
{
    TSpriteStates* block = ElementAt(index);
    TSpriteStates* gap = ElementAt(m_Gap);
    if (!block || !gap)
        return false;
    const TGapSlide slide = TGapSlide::Block(block->position, Tag3CellsOf(*block), gap->position, Tag3CellsOf(*gap),
                                             static_cast<float>(m_Words.width_segment),
                                             static_cast<float>(m_Words.height_segment));
    if (!slide.taken)
        return false;
    block->drawPosition = slide.tileTarget;
    gap->drawPosition = slide.gapTarget;
    return true;
}

void CTag3::EndGlide()
{
    SetElementState(ElementAt(m_Gliding), kTag3IdleLook);
    m_Gliding = -1;
    if (AreKeysPlaced())
    {
        m_Phase = kWinning;
        m_WinEffect.Start(m_Puzzle.field_data.position + m_Words.back_fx_pos);
    }
    else
        m_Phase = kIdle;
}

void CTag3::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* gap = ElementAt(m_Gap);
    if (m_Phase == kIdle)
    {
        TSpriteStates* block = input.under;
        if (gap && block && block->mutex != kGap && input.click && StartBlockMove(input.underIndex))
        {
            SetElementState(block, kTag3Clicked);
            PlayNamedSound(block->press_sound);
            m_Gliding = input.underIndex;
            m_Phase = kGliding;
        }
    }
    else if (m_Phase == kGliding)
    {
        TSpriteStates* block = ElementAt(m_Gliding);
        if (!block || !gap)
        {
            m_Gliding = -1;
            m_Phase = kIdle;
        }
        else if (input.finishing)
        {
            // A save records both on their places, never between two cells.
            block->position = block->drawPosition;
            gap->position = gap->drawPosition;
            EndGlide();
        }
        else
        {
            PlayNamedSoundUnlessPlaying(block->move_sound);
            const bool blockMoving = TGapSlide::Glide(block->position, block->drawPosition, block->speed, dt);
            const bool gapMoving = TGapSlide::Glide(gap->position, gap->drawPosition, gap->speed, dt);
            if (!blockMoving && !gapMoving)
                EndGlide();
        }
    }
    else if (m_Phase == kWinning)
    {
        // A save's finishing steps run the effect out as well.
        m_WinEffect.Advance(dt);
        if (m_WinEffect.HasEnded() && HasPlayableLoad())
            SolveWithSound(m_Solved, m_Words.sound_win);
    }
}

void CTag3::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    // A layout saved with every key home was won (or winning): it is won, its effect not played
    // again.
    if (keep.Reading() && m_Phase == kIdle && AreKeysPlaced() &&
        std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.mutex == kKey; }))
    {
        m_WinEffect.Destroy();
        m_Phase = kWinning;
    }
}

void CTag3::DrawExtras()
{
    if (m_Phase != kWinning)
        return;
    m_WinEffect.MoveTo(m_Puzzle.field_data.position + m_Words.back_fx_pos);
    m_WinEffect.Draw(m_Alpha);
}

void CTag3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto cells = [](int, const TSpriteStates& e) {
        return std::to_string(SaturateCast<int>(e.rect.x1)) + "," + std::to_string(SaturateCast<int>(e.rect.y1));
    };
    const auto target = [](int, const TSpriteStates& e) {
        return std::to_string(SaturateCast<int>(e.need_position.x)) + "," + std::to_string(SaturateCast<int>(e.need_position.y));
    };
    sheet.Answer("blocks")
        .Kind("blocks")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Int("gap", m_Gap)
        .Text("grid", [this] {
            const engVector corner = m_Puzzle.field_data.position + m_Words.border_local_position;
            return std::to_string(std::lround(corner.x)) + "," + std::to_string(std::lround(corner.y)) + "," +
                   std::to_string(m_Words.width_segment) + "," + std::to_string(m_Words.height_segment);
        })
        .Rows("e", IsTag3Piece, {Index(), Mutex(), Place(), Of(cells), Of(target), TurnedClick()});
}

DEFINE_GAME_CREATOR(CTag3)
