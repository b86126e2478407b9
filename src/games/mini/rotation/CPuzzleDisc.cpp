/*
 * Lets the player drag notched discs round and settles them into notches on release. Step runs the
 * cycle: a click on a turnable disc starts kDragging, the release stores the notch to reach in
 * spareAngle and starts kSettling, and Settled snaps the whole board, tests it and returns to
 * kWaiting. TurnLinked passes every change of the dragged disc on to the discs it names, during
 * the drag and the settling alike. m_Dragged and m_Hovered are element indices, -1 for none, and
 * m_LastMouse carries the pointer from one Step to the next.
 */
#include "games/mini/rotation/CPuzzleDisc.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace
{
constexpr ENotchRounding kPuzzleDiscRounding = ENotchRounding::FirstDecimal;
constexpr int kPuzzleDiscIdle = 1;
constexpr int kPuzzleDiscOver = 2;
constexpr int kPuzzleDiscHeld = 3;
constexpr float kPuzzleDiscHome = 0.05f;
// Discs of this "mutex" and above keep their "rotate" at load.
constexpr int kFirstUnnotchedMutex = 1000;

// A press grabs, a release lets go; the pointer picks discs by their look as it stands; the
// game lights them itself, the cursor follows the pick. Input opens 700 ms of play after each
// load; the hint button is set once that has passed.
constexpr TMiniGameRow kPuzzleDiscRow = {
    .name = "CPuzzleDisc",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .hint = EHintStep::PastDelay,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

float PuzzleDiscStart(const TSpriteStates& e)
{
    // With 8 notches and start notch 2 this is 2 pi / 8 x 2, a quarter turn. Callers check that
    // "angles" is at least 1 first, which keeps the divisor from being 0.
    return kTwoPi / static_cast<float>(e.angles) * static_cast<float>(e.first_angle);
}
} // namespace

CPuzzleDisc::CPuzzleDisc() : CTemplateMiniGame(kPuzzleDiscRow) {}

bool CPuzzleDisc::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        if (e.angles < 1)
        {
            if (loaded)
                GameLog("disc %d: its \"angles\" %d gives no notches; it stays fixed", e.id, e.angles);
            continue;
        }
        if (e.mutex < kFirstUnnotchedMutex)
            e.angle = PuzzleDiscStart(e);
        for (const engVector& p : e.Points)
            if (loaded && !FindElementByMutex(SaturateCast<int>(p.x)))
                GameLog("disc %d: its link \"Points\" x %g names no disc; it is passed over", e.id, static_cast<double>(p.x));
    }
    // A speed of 0 means the default of 1 and skips the check; other values go through PositiveOr.
    m_SnapSpeed = m_Words.coeff_swap == 0.0f ? 1.0f : check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    m_Phase = kWaiting;
    m_Dragged = m_Hovered = -1;
    m_LastMouse = engVector();
    return loaded;
}

void CPuzzleDisc::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
    {
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, kPuzzleDiscIdle);
        if (e.angles >= 1)
            e.angle = PuzzleDiscStart(e);
    }
    m_Phase = kWaiting;
    m_Dragged = m_Hovered = -1;
    m_Solved = solved;
}

void CPuzzleDisc::TurnLinked(const TSpriteStates& disc, float by, bool itself)
{
    // The links are read first: a link to the disc itself turns it on the way.
    const std::vector<engVector> links = disc.Points;
    for (const engVector& p : links)
    {
        TSpriteStates* linked = FindElementByMutex(SaturateCast<int>(p.x));
        // Only direct links turn: the links of a linked disc are not followed. With by = 0.1, a
        // link whose y is 1 turns its disc by -0.1, and a disc named twice turns twice.
        if (linked && IsTurnable(*linked) && (itself || linked != &disc))
            linked->angle += p.y != 0.0f ? -by : by;
    }
}

bool CPuzzleDisc::AllHome()
{
    // Written as a negated <= so that an angle that is no number counts as not home. Distance is
    // measured from 0 alone, so 6.28 would fail although it looks the same; Settled therefore
    // wraps before it asks. A disc without notches is tested too.
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0 && !(std::fabs(e.angle) <= kPuzzleDiscHome))
            return false;
    return true;
}

void CPuzzleDisc::Settled()
{
    for (TSpriteStates& e : Elements())
        if (IsTurnable(e))
            e.angle = WrapAngle(SnapAngle(e.angle, e.angles, kPuzzleDiscRounding), true);
    m_Phase = kWaiting;
    m_Dragged = -1;
    // HasPlayableLoad is needed because AllHome is also true for a board without discs.
    m_Solved = HasPlayableLoad() && AllHome();
}

void CPuzzleDisc::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* disc = ElementAt(m_Dragged);
    if (input.finishing)
    {
        // A save's finish step: the settling ends at once.
        if (m_Phase == kSettling)
        {
            if (disc)
            {
                // The links get the remaining way before the disc is moved, since that way is read
                // from the disc's angle. At 1.50 with the notch at 1.57 they turn by 0.07; after
                // the assignment it would be 0.
                TurnLinked(*disc, disc->spareAngle - disc->angle, false);
                disc->angle = disc->spareAngle;
            }
            Settled();
        }
        return;
    }
    const engVector mouse = input.mouse;
    // Looks are left alone during a drag, so the held disc keeps its look when the pointer slips
    // off it. m_Hovered still names that disc, and the first Step after the release sets it idle
    // if the pointer is elsewhere.
    if (m_Phase != kDragging)
    {
        if (TSpriteStates* left = ElementAt(m_Hovered); left && m_Hovered != input.underIndex)
            SetElementState(left, kPuzzleDiscIdle);
        m_Hovered = input.underIndex;
        if (input.under)
            SetElementState(input.under, kPuzzleDiscOver);
    }
    switch (m_Phase)
    {
    case kWaiting:
        if (input.click && input.under && IsTurnable(*input.under))
        {
            m_Dragged = input.underIndex;
            m_Phase = kDragging;
            SetElementState(input.under, kPuzzleDiscHeld);
            PlayNamedSoundUnlessPlaying(input.under->user_sound1);
        }
        break;
    case kDragging:
        if (!disc)
        {
            m_Phase = kWaiting;
            break;
        }
        if (mouse.x != m_LastMouse.x || mouse.y != m_LastMouse.y)
        {
            // The disc's position is relative to the field, so the field's own position is added
            // to get the centre the pointer sweeps about.
            const float turn = SweepAngle(m_Puzzle.field_data.position + disc->position, mouse, m_LastMouse);
            disc->angle += turn;
            const float snapped = SnapAngle(disc->angle, disc->angles, kPuzzleDiscRounding);
            // The snapped angle is tested, not the raw one: with 8 notches the sound comes
            // anywhere within about half a notch of home, roughly 0.39 radians, and not just
            // within 0.05.
            if (snapped >= 0.0f && snapped < kPuzzleDiscHome)
                PlayNamedSoundUnlessPlaying(disc->user_sound2);
            TurnLinked(*disc, turn, true);
            PlayNamedSoundUnlessPlaying(disc->press_sound);
        }
        if (input.release)
        {
            disc->angle = WrapAngle(disc->angle, true);
            // The target is left unwrapped; Settled wraps it once the disc has arrived.
            disc->spareAngle = SnapAngle(disc->angle, disc->angles, kPuzzleDiscRounding);
            if (disc->statesSprites.size() >= 3)
                SetElementState(disc, kPuzzleDiscOver);
            m_Phase = kSettling;
        }
        break;
    case kSettling:
    {
        float applied = 0.0f;
        // At speed 1 and a dt of 0.02 a step is at most 0.02 radians. On arrival the call returns
        // false and the links miss the last bit of the way; the snapping in Settled closes that
        // gap.
        if (disc && StepAngleToward(disc->angle, disc->spareAngle, m_SnapSpeed * dt, &applied))
            // A disc linked to itself turns along in the drag only: the other way round it would
            // undo each of its own steps and never arrive.
            TurnLinked(*disc, applied, false);
        else
            Settled();
        break;
    }
    default:
        break;
    }
    // Stored in the other phases too, so the first Step of a drag measures from where the disc was
    // grabbed and does not jump.
    m_LastMouse = mouse;
}

void CPuzzleDisc::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        // Reading goes into copies, and the element changes only when both points were read, so
        // half a record leaves it as it was. Both Point calls run unconditionally, because writing
        // needs both as well.
        engVector place = e.position;
        engVector turn(e.angle, 0.0f);
        const bool placed = run.Point(place, "position");
        const bool turned = run.Point(turn, "angle");
        if (!keep.Reading() || !placed || !turned)
            return;
        e.position = place;
        // A restored angle is brought into one turn: a far one would never settle.
        e.angle = WrapToTwoPi(turn.x);
    });
}

void CPuzzleDisc::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto links = [this](int, const TSpriteStates& e) {
        std::string text;
        for (const engVector& p : e.Points)
        {
            const TSpriteStates* linked = const_cast<CPuzzleDisc*>(this)->FindElementByMutex(SaturateCast<int>(p.x));
            if (!linked || !IsTurnable(*linked))
                continue;
            if (!text.empty())
                text += '+';
            // A disc linked to index 3 the same way and index 5 the other way gives "3:1+5:-1".
            text += std::to_string(IndexOf(linked)) + (p.y != 0.0f ? ":-1" : ":1");
        }
        return text.empty() ? std::string("-") : text;
    };
    sheet.Answer("puzzle_discs")
        .Kind("puzzle_discs")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Rows("e", nullptr, {Index(), Mutex(), Angle(), Field(&TSpriteStates::angles), Of(links), Place(), Click()});
}

DEFINE_GAME_CREATOR(CPuzzleDisc)
