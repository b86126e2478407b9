/*
 * Moves rings of pieces round pivots: pointing at a pivot gathers the pieces in reach, and a press
 * shifts them by way of m_Shift. Step calls Hover first and then acts by m_Phase, from kIdle to
 * kTurning and, through EndTurn, to kWon or back to kIdle. m_Group holds the pieces gathered last
 * and serves both the lighting and the shift, so it must be filled before LightGroup or Press uses
 * it. CheckPlaces sets the looks of the pieces that have a place to reach and tells whether all
 * are there.
 */
#include "games/mini/rotation/CGameRotationAround.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <string>

namespace
{
constexpr unsigned kPivotsNormal = 1;
constexpr unsigned kPivotsLit = 2;
constexpr unsigned kPivotsTurning = 3;

// The game picks the topmost element of any role and lights pivots and pieces itself; input
// opens at 700 ms after each load; the hint button is set under a dialog too, not in the delay.
constexpr TMiniGameRow kGameRotationAroundRow = {
    .name = "CGameRotationAround",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

bool IsRotationPivot(const TSpriteStates* e)
{
    // Null gives false, so callers can hand over the element under the pointer without testing it
    // first.
    return e && e->mutex == CGameRotationAround::kPivot;
}
} // namespace

CGameRotationAround::CGameRotationAround() : CTemplateMiniGame(kGameRotationAroundRow) {}

bool CGameRotationAround::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // A pivot without a number needs 4 pieces. A negative number is kept and logged below; Step
    // demands at least 1, so that pivot stays still.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPivot && e.sequence == 0)
            e.sequence = 4;
    const float radius = m_Words.arroy_rotation;
    m_PickRadius = radius != 0.0f && std::isfinite(radius) ? radius : 60.0f;
    // 0 is 1; a negative speed would never end a turn.
    float& step = m_Words.step;
    if (step == 0.0f)
        step = 1.0f;
    else
        step = check.PositiveOr(step, std::isfinite(step) ? std::fabs(step) : 1.0f, "step");
    check.RequireRole(kPivot, kPivot, "pivots (mutex 5)");
    if (loaded)
        for (const TSpriteStates& e : Elements())
            if (e.mutex == kPivot && e.sequence < 0)
                GameLog("the pivot id %d has a sequence of %d: it never turns", e.id, e.sequence);
    m_Phase = kIdle;
    m_ActivePivot = -1;
    m_Hovered = -1;
    m_Group.clear();
    m_Shift.Clear();
    // Called for the looks only, its result unused: a layout that already stands right is not won
    // until a turn ends.
    CheckPlaces();
    return loaded;
}

void CGameRotationAround::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        e.frame = e.first_state;
        SetElementState(&e, kPivotsNormal);
    }
    m_Phase = kIdle;
    m_ActivePivot = -1;
    m_Hovered = -1;
    m_Group.clear();
    m_Shift.Clear();
    // Must come after the loop, which gives all elements look 1, or the pieces already in place
    // would lose look 3.
    CheckPlaces();
}

int CGameRotationAround::PickByGame(const engVector& point)
{
    // No role is filtered out, so a piece lying over a pivot takes the pick and the pivot below
    // does not react.
    return IndexOf(HitTestElement(point, nullptr));
}

std::vector<int> CGameRotationAround::GroupOf(int index)
{
    const TSpriteStates* pivot = ElementAt(index);
    if (!pivot)
        return {};
    // Takes elements from kPiece upwards within m_PickRadius of the pivot's centre; an index
    // without an element gives an empty group.
    return CapturePiecesAroundDisc(Elements(),
                                   {.centre = pivot->position, .radius = m_PickRadius, .lowMutex = kPiece, .highMutex = INT_MAX, .disc = index});
}

// Runs through all elements without stopping at the first misplaced one, because each needs its
// look updated. It returns true if no element has the role kPlacedPiece.
bool CGameRotationAround::CheckPlaces()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kPlacedPiece)
            continue;
        const bool placed = e.position == e.need_position;
        SetElementState(&e, placed ? kPivotsTurning : kPivotsNormal);
        all = all && placed;
    }
    return all;
}

void CGameRotationAround::LightGroup(unsigned look, bool belowPlaced)
{
    // With belowPlaced set, pieces at look 3 are passed over, so those in place keep showing it.
    // Without it the whole group changes.
    for (int index : m_Group)
        if (TSpriteStates* e = ElementAt(index); e && (!belowPlaced || e->currentState < 3))
            SetElementState(e, look);
}

void CGameRotationAround::Hover(TSpriteStates* under, int underIndex)
{
    if (IsRotationPivot(under) && under->currentState < 2)
        SetElementState(under, kPivotsLit);
    // m_Group still belongs to the pivot being left here, as Step gathers the new group only after
    // Hover. Gathering earlier would leave the old pieces lit. A pivot at look 3 is turning and is
    // left alone.
    TSpriteStates* last = ElementAt(m_Hovered);
    if (IsRotationPivot(last) && last != under && last->currentState < 3)
    {
        SetElementState(last, kPivotsNormal);
        LightGroup(kPivotsNormal, true);
    }
    m_Hovered = underIndex;
}

void CGameRotationAround::Press(int index, TSpriteStates& pivot)
{
    PlayNamedSound(pivot.press_sound);
    const TRingShiftRule rule = {
        .slide = m_Words.CheckButtonNeed, .towardLarger = m_Words.type_no_demo, .speed = m_Words.step, .everyPiece = true};
    // If the shift does not start, phase and looks stay as they were and the next press can try
    // again; the press sound has been played by then.
    if (!m_Shift.Start(Elements(), m_Group, pivot.position, pivot.sequence, rule))
        return;
    m_ActivePivot = index;
    m_Phase = kTurning;
    SetElementState(&pivot, kPivotsTurning);
}

void CGameRotationAround::EndTurn(int underIndex)
{
    // The pivot's look is settled before m_ActivePivot is cleared. An underIndex of -1, as the
    // finishing step passes, leaves it unlit.
    if (TSpriteStates* pivot = ElementAt(m_ActivePivot))
        SetElementState(pivot, m_ActivePivot == underIndex ? kPivotsLit : kPivotsNormal);
    // The places are compared only now that the shift is over; during it the pieces are between
    // places.
    m_Phase = CheckPlaces() ? kWon : kIdle;
    m_ActivePivot = -1;
}

void CGameRotationAround::Step(const TMiniInput& input, float dt)
{
    if (!input.finishing)
        Hover(input.under, input.underIndex);
    switch (m_Phase)
    {
    case kIdle:
        if (input.finishing || !IsRotationPivot(input.under))
            break;
        // Gathered anew on each idle step over a pivot, since an earlier turn may have changed
        // which pieces are in reach.
        m_Group = GroupOf(input.underIndex);
        // The number must fit exactly: a pivot with sequence 4 and 3 pieces in reach does not
        // light them, and a press plays sound_lose. Testing >= 1 first keeps a negative number
        // from becoming a huge size_t.
        if (input.under->sequence >= 1 && m_Group.size() == static_cast<size_t>(input.under->sequence))
        {
            LightGroup(kPivotsLit, true);
            if (input.click)
                Press(input.underIndex, *input.under);
        }
        else if (input.click)
            PlayNamedSound(m_Words.sound_lose);
        break;
    case kTurning:
        if (input.finishing)
        {
            // The pieces have to be at their ends before EndTurn compares them with their places.
            m_Shift.Finish(Elements());
            EndTurn(-1);
            break;
        }
        // Off the turning pivot the whole group goes dark, even pieces that showed look 3;
        // EndTurn's check sets that look again where it is due.
        if (input.underIndex != m_ActivePivot)
            LightGroup(kPivotsNormal, false);
        if (const TSpriteStates* pivot = ElementAt(m_ActivePivot))
            PlayNamedSoundUnlessPlaying(pivot->user_sound_rotate);
        if (!m_Shift.Advance(Elements(), dt))
            EndTurn(input.underIndex);
        break;
    case kWon:
        // The phase is not left here, so no pivot turns again until a load, a reset or a state
        // read.
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CGameRotationAround::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates* e = ElementAt(index);
        // The drawn position follows on reading, or the piece would still be shown at its old
        // spot.
        if (item.Point(e->position, "position") && keep.Reading())
            e->drawPosition = e->position;
    });
    if (keep.Reading())
    {
        // A shift begun before the read would go on moving pieces from positions that no longer
        // hold, so it is dropped along with its pivot.
        m_Shift.Clear();
        m_ActivePivot = -1;
        m_Phase = kIdle;
    }
}

void CGameRotationAround::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Gathers the group for each reported pivot instead of using m_Group, which knows only the
    // last one. Pieces 4, 7 and 9 give "4+7+9", and an empty group gives "-".
    const auto held = [this](int index, const TSpriteStates&) {
        std::string out;
        for (int piece : GroupOf(index))
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(piece);
        }
        return out.empty() ? std::string("-") : out;
    };
    const auto place = [](int, const TSpriteStates& e) {
        if (e.mutex != kPlacedPiece)
            return std::string("none");
        // Rounded before the cast, which limits values too large for a long: 120.6 and 80.2 give
        // "121:80".
        return std::to_string(SaturateCast<long>(std::round(e.need_position.x))) + ':' +
               std::to_string(SaturateCast<long>(std::round(e.need_position.y)));
    };
    sheet.Answer("rotors")
        .Kind("pivots")
        .Int("state", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Flag("larger", m_Words.type_no_demo)
        .Rows("r", [](const TSpriteStates& e) { return e.mutex == kPivot; },
              {Index(), Place(), Look(), RoundedPosition(), Field(&TSpriteStates::sequence), Of(held)}, "rotors")
        .Rows("p", [](const TSpriteStates& e) { return e.mutex >= kPiece; }, {Index(), RoundedPosition(), Of(place)}, "pieces");
}

DEFINE_GAME_CREATOR(CGameRotationAround)
