/*
 * Runs a puzzle in which a click makes the pieces around a disc move up one place, until the discs
 * hold the right sums. Step takes the click to ClickDisc, where PiecesOf captures the pieces and
 * PrepareShift orders them and sets their targets; StepShift moves them and EndShift puts them
 * down and calls CheckSums. m_Carried and m_Targets run parallel from PrepareShift to EndShift.
 * Holding is measured from positions, so these must be final before CheckSums. A win goes through
 * Win, and Step raises m_Solved only when the effect has ended or a finishing step asks for it.
 */
#include "games/mini/rotation/CRotationAround3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <map>
#include <string>

namespace
{
// Discs take the release, found under the pointer whatever lies over them and lit by look;
// input opens once more than 700 ms have passed after the first load; every element is drawn,
// turned by its angle.
constexpr TMiniGameRow kRotationAround3Row = {
    .name = "CRotationAround3",
    .delay = kOpenPastInputDelay,
    .renewal = EDelayRenewal::AtLoad,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CRotationAround3::CRotationAround3() : CTemplateMiniGame(kRotationAround3Row) {}

bool CRotationAround3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kDiscLow, kDiscHigh, "discs (mutex 1001-1999)");
    check.RequireRole(kPieceLow, kPieceHigh, "pieces (mutex 1-999)");
    // 0 is 1; a negative speed would move the pieces away from their places for ever.
    m_Speed = m_Words.step == 0.0f
                  ? 1.0f
                  : check.PositiveOr(m_Words.step, std::isfinite(m_Words.step) ? std::fabs(m_Words.step) : 1.0f, "step");
    m_Phase = kIdle;
    m_TurningDisc = -1;
    m_Carried.clear();
    // Run for the indicators; the result is dropped, so a board that is already right at load is
    // not won by loading it.
    CheckSums();
    // Once a game: a restore that fails loads the description a second time.
    if (loaded && !m_WinEffectMade)
    {
        m_WinEffect.Make(m_Words.back_fx);
        // Set only after a successful load, so a failed first attempt leaves the effect to be made
        // by a later one.
        m_WinEffectMade = true;
    }
    return loaded;
}

void CRotationAround3::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kNormal);
    m_Carried.clear();
    m_TurningDisc = -1;
    m_Phase = kIdle;
    // Has to follow the loop above, which also puts the indicators back to normal. Those whose
    // discs are right light up again, with their sound.
    CheckSums();
}

// Reads the pieces' current positions, so the answer during a shift differs from the one before or
// after it.
std::vector<int> CRotationAround3::PiecesOf(int disc) const
{
    const TSpriteStates* d = ElementAt(disc);
    if (!d)
        return {};
    return CapturePiecesAroundDisc(m_Words.Sprites_Desc_States,
                                   {.centre = d->position, .radius = d->min_length, .lowMutex = kPieceLow, .highMutex = kPieceHigh, .disc = disc});
}

bool CRotationAround3::CheckSums()
{
    bool right = true;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& disc = *ElementAt(i);
        // A disc with need_state 0 is left out altogether: it can't block the win, and its
        // indicator is not touched.
        if (!IsDisc(disc) || disc.need_state == 0)
            continue;
        TSpriteStates* indicator = FindElementByMutex(disc.sequence);
        if (SumOfHeldValues(Elements(), PiecesOf(i)) != disc.need_state)
        {
            right = false;
            SetElementState(indicator, kNormal);
        }
        else if (indicator)
        {
            // Tested before the state is set, so the sound marks the change to lit and does not
            // repeat while the sum stays right.
            if (indicator->currentState != kClicked)
                PlayNamedSound(indicator->press_sound);
            SetElementState(indicator, kClicked);
        }
    }
    return right;
}

// Rewrites m_Carried in order of angle and fills m_Targets to match. No position changes here, so
// StepShift starts from where the pieces stand.
void CRotationAround3::PrepareShift(const engVector& centre)
{
    // By angle; of two at one angle the later takes the entry.
    std::map<float, int> table;
    for (int index : m_Carried)
    {
        TSpriteStates& piece = *ElementAt(index);
        const engVector v = piece.position - centre;
        piece.rotate = GetVectorAngle(v);
        // Each piece keeps its own radius on the way. One at distance 50 whose neighbour stands at
        // 60 travels at 50 and is set to the neighbour's place by EndShift.
        piece.min_height = v.Length();
        table[piece.rotate] = index;
    }
    m_Carried.clear();
    m_Targets.clear();
    for (const auto& [angle, index] : table)
        m_Carried.push_back(index);
    const size_t n = m_Carried.size();
    if (n == 0)
        return;
    // Targets from the places as they stand, before any piece is given one.
    std::vector<engVector> places;
    std::vector<float> angles;
    for (int index : m_Carried)
    {
        places.push_back(ElementAt(index)->position);
        angles.push_back(ElementAt(index)->rotate);
    }
    const bool back = m_Words.type_no_demo;
    m_Targets.assign(n, engVector());
    for (size_t i = 0; i < n; ++i)
    {
        TSpriteStates& piece = *ElementAt(m_Carried[i]);
        // Adding n before taking 1 away keeps the unsigned index from running below 0. With one
        // piece both forms give 0: it is its own target and the shift ends without movement.
        const size_t to = back ? (i + n - 1) % n : (i + 1) % n;
        m_Targets[i] = places[to];
        piece.spareAngle = angles[to];
        // The piece that passes the end of the order needs a full round added. At angles 0.5, 2.0
        // and 4.0 going forward, the last aims at 0.5 + kTwoPi, about 6.78; going back, the first
        // starts from 6.78 and falls to 4.0.
        if (!back && piece.spareAngle < piece.rotate)
            piece.spareAngle += kTwoPi;
        else if (back && piece.rotate < piece.spareAngle)
            piece.rotate += kTwoPi;
    }
}

void CRotationAround3::ClickDisc(int index)
{
    TSpriteStates& disc = *ElementAt(index);
    SetElementState(&disc, kClicked);
    PlayNamedSound(disc.press_sound);
    m_TurningDisc = index;
    m_Phase = kShifting;
    // Must be filled before PrepareShift, which takes its input from m_Carried. If the disc holds
    // nothing, the next Step ends the shift.
    m_Carried = PiecesOf(index);
    PrepareShift(disc.position);
}

void CRotationAround3::Win()
{
    // m_Solved is not raised here; the won phase in Step does that.
    m_Phase = kWon;
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
    m_WinEffect.Start(m_Words.back_fx_pos);
}

void CRotationAround3::EndShift()
{
    for (size_t k = 0; k < m_Carried.size() && k < m_Targets.size(); ++k)
    {
        TSpriteStates& piece = *ElementAt(m_Carried[k]);
        piece.rotate = piece.spareAngle;
        // Sets the exact place, whatever the last frame's rounding or the difference in radius
        // left over.
        piece.position = m_Targets[k];
    }
    m_Carried.clear();
    m_Targets.clear();
    SetElementState(ElementAt(m_TurningDisc), kNormal);
    m_TurningDisc = -1;
    // Comes after the loop because the sums depend on the positions just written.
    if (CheckSums())
        Win();
    else
        m_Phase = kIdle;
}

void CRotationAround3::StepShift(float dt, bool finishing)
{
    const TSpriteStates* disc = ElementAt(m_TurningDisc);
    if (!disc)
    {
        m_Carried.clear();
        m_Phase = kIdle;
        return;
    }
    if (finishing)
    {
        EndShift();
        return;
    }
    const bool back = m_Words.type_no_demo;
    // One angle step for all pieces, so those with a shorter way arrive earlier and wait for the
    // rest.
    const float d = m_Speed * dt;
    bool moved = false;
    for (int index : m_Carried)
    {
        TSpriteStates& piece = *ElementAt(index);
        // An angle that is no number (a piece placed by bad data) never arrives: it waits.
        if (piece.rotate == piece.spareAngle || !std::isfinite(piece.rotate) || !std::isfinite(piece.spareAngle))
            continue;
        piece.rotate += back ? -d : d;
        piece.position = PointAroundDisc(disc->position, piece.rotate, piece.min_height);
        PlayNamedSoundUnlessPlaying(piece.user_sound_rotate);
        // Setting the exact target makes the equality test above work in the next step. With d =
        // 0.2, a piece going from 0.5 to 2.0 passes its target in the eighth step and is set to
        // 2.0.
        if (back ? piece.rotate <= piece.spareAngle : piece.rotate >= piece.spareAngle)
            piece.rotate = piece.spareAngle;
        moved = true;
    }
    // The step in which the last piece arrives still counts as moved, so the shift ends one Step
    // later.
    if (!moved)
        EndShift();
}

void CRotationAround3::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        if (input.click && input.under && IsDisc(*input.under))
            ClickDisc(input.underIndex);
        break;
    case kShifting:
        StepShift(dt, input.finishing);
        break;
    case kWon:
        m_WinEffect.Advance(dt);
        // A save's finish step does not wait for the effect.
        if (input.finishing || m_WinEffect.HasEnded())
            m_Solved = true;
        break;
    default:
        break;
    }
}

bool CRotationAround3::ShowSolved()
{
    // A shift under way ends on its places first.
    if (m_Phase == kShifting)
        EndShift();
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& disc = *ElementAt(i);
        if (!IsDisc(disc) || disc.need_state == 0)
            continue;
        const std::vector<int> held = PiecesOf(i);
        for (size_t k = 0; k < held.size() && k < disc.vector_int.size(); ++k)
        {
            TSpriteStates* belongs = FindElementByMutex(disc.vector_int[k]);
            TSpriteStates* piece = ElementAt(held[k]);
            if (belongs && belongs != piece)
                std::swap(belongs->position, piece->position);
        }
    }
    // Run for the indicators only: Win follows whatever it returns.
    CheckSums();
    Win();
    return false;
}

void CRotationAround3::DrawExtras()
{
    m_WinEffect.MoveTo(m_Words.back_fx_pos);
    m_WinEffect.Draw(m_Alpha);
}

void CRotationAround3::KeepState(TStateKeeper& keep)
{
    // The position is enough, because PrepareShift works out rotate, min_height and spareAngle
    // anew from it at each click.
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    if (keep.Reading())
    {
        m_Carried.clear();
        m_TurningDisc = -1;
        m_Phase = kIdle;
    }
}

// The indicators' looks are derived from the arrangement, so they are set after the base has read
// it. The result of CheckSums is dropped: restoring a right arrangement does not call Win.
bool CRotationAround3::Deserialize(const char* text)
{
    const bool read = CTemplateMiniGame::Deserialize(text);
    CheckSums();
    return read;
}

void CRotationAround3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto sum = [this](int index, const TSpriteStates&) { return std::to_string(SumOfHeldValues(Elements(), PiecesOf(index))); };
    sheet.Answer("shiftdiscs")
        .Kind("shiftdiscs")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Busy()
        .Flag("back", m_Words.type_no_demo)
        .Rows("d", IsDisc,
              {Index(), Mutex(), Place(), Click(), Field(&TSpriteStates::min_length), Field(&TSpriteStates::need_state), Of(sum)},
              "discs")
        .Rows("p", IsPiece, {Index(), Mutex(), Place(), Field(&TSpriteStates::need_state)}, "pieces");
}

DEFINE_GAME_CREATOR(CRotationAround3)
