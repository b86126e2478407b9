/*
 * Lets the player turn numbered discs and adds up the numbers that line up at each position. Step
 * takes a disc, turns it with the pointer and, after the release, eases it to the target in
 * spareAngle; TurnLinked passes each of these movements on to the linked disc. Rest then puts
 * every turning disc on a step and calls CheckSums, which sets both the looks of the displays and
 * the value for m_Solved. Loading a saved state goes through CheckSums too, so the flag follows
 * from the angles.
 */
#include "games/mini/rotation/CFoldSumOnDisc.h"

#include "data/TSpriteStates.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kDiscLookNormal = 1;
constexpr int kDiscLookOver = 2;
constexpr int kDiscLookHeld = 3;
constexpr int kDiscLookRight = 3;
// The zero step's sound plays while the disc's nearest step lies below this.
constexpr float kDiscZeroStepWidth = 0.05f;

// A new press grabs a disc, the release lets it go; the game picks any numbered element, lit by
// look, the cursor following; input opens 300 ms after each load, the hint button shows the win
// on every frame past that; every element drawn turned, shown or not; each element's angle is
// kept.
constexpr TMiniGameRow kFoldSumOnDiscRow = {
    .name = "CFoldSumOnDisc",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::NewFromHeld,
    .pointer = kLightByGame,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Floats,
};

int DiscAtoi(const std::string& text)
{
    return engLeadingInt(text);
}

// Nine significant digits are enough to read a float back as the same value.
std::string DiscNumberText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}
} // namespace

CFoldSumOnDisc::CFoldSumOnDisc() : CTemplateMiniGame(kFoldSumOnDiscRow) {}

// With 8 sectors a step is 0.785 radians: an angle of 1.2 is 1.53 steps and goes up to step 2,
// while 1.16 is 1.48 steps and goes down to step 1.
float CFoldSumOnDisc::NearestStep(const TSpriteStates& disc)
{
    if (disc.angles <= 0)
        return disc.angle;
    return SnapAngle(disc.angle, disc.angles, ENotchRounding::FirstDecimal);
}

// Counts in the disc's own steps: first_angle 3 of 8 sectors gives 2.356 radians. The test above
// the division keeps a count of 0 out of it.
float CFoldSumOnDisc::FirstAngle(const TSpriteStates& e) const
{
    if (e.angles <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<long double>(kTwoPi) / e.angles * e.first_angle);
}

TSpriteStates* CFoldSumOnDisc::FindLinkedDisc(int mutex)
{
    // Turns away 0, which stands for no link, and the total's own number before the list is
    // searched.
    if (mutex < 1 || mutex >= kTotalMutex)
        return nullptr;
    TSpriteStates* disc = FindElementByMutex(mutex);
    return disc && Turns(*disc) ? disc : nullptr;
}

bool CFoldSumOnDisc::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, kTotalMutex - 1, "disc (mutex 1-999)");
    m_Total = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (e.mutex == kTotalMutex)
            m_Total = static_cast<int>(i);
        if (!IsDisc(e))
            continue;
        if (loaded && e.angles <= 0)
            GameLog("disc %d (mutex %d) has angles %d: it has no steps and stays fixed at 0", e.id, e.mutex, e.angles);
        if (loaded && e.sequence != 0 && !FindLinkedDisc(e.sequence))
            GameLog("disc %d (mutex %d): its sequence %d names no disc that turns; it turns alone", e.id, e.mutex,
                    e.sequence);
        e.angle = FirstAngle(e);
    }
    if (loaded && m_Total < 0)
        GameLog("there is no total element (mutex %d): the sums are never right", kTotalMutex);
    else if (loaded && ElementAt(m_Total)->angles <= 0)
        GameLog("the total element's angles %d counts no positions: the sums are never right", ElementAt(m_Total)->angles);
    m_SettleSpeed = m_Words.coeff_swap == 0.0f ? 1.0f : check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap (the settling speed)");
    m_Phase = kWaiting;
    m_Held = -1;
    return loaded;
}

void CFoldSumOnDisc::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
    {
        // Displays marked right go back to the normal look here as well and stay so until the sums
        // are next read, since a reset does not call CheckSums.
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, kDiscLookNormal);
        if (IsDisc(e))
            e.angle = FirstAngle(e);
    }
    m_Phase = kWaiting;
    m_Held = -1;
    m_Solved = solved;
}

int CFoldSumOnDisc::PickByGame(const engVector& point)
{
    // Walks from the end, so where elements overlap the later one in the list is picked. The size
    // is cast before 1 is taken off, so an empty list starts at -1 and the loop does not run.
    // Displays can be picked too; Step filters with Turns before a grab.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (e.mutex != 0 && HitTestElement(point, &e))
            return i;
    }
    return -1;
}

void CFoldSumOnDisc::TurnLinked(const TSpriteStates& held, float delta)
{
    // Follows one link only: the linked disc's own sequence is not looked at. Its angle is left
    // unwrapped here and is put in order by Rest.
    TSpriteStates* linked = FindLinkedDisc(held.sequence);
    if (linked)
        linked->angle += held.accept_good_state ? delta : -delta;
}

void CFoldSumOnDisc::Rest()
{
    // Covers all turning discs and not just the held one, because a linked disc gets the same
    // angle but may have other steps. One step of an 8-sector disc is 0.785 radians, only 0.75 of
    // a step on a 6-sector disc, which then moves on to its step 1. CheckSums must come after
    // this, as it reads whole steps.
    for (TSpriteStates& e : Elements())
        if (Turns(e))
            e.angle = WrapAngle(NearestStep(e), true);
    m_Phase = kWaiting;
    m_Held = -1;
    m_Solved = CheckSums();
}

bool CFoldSumOnDisc::CheckSums()
{
    const TSpriteStates* total = ElementAt(m_Total);
    if (!total || total->angles <= 0)
        return false;
    const size_t k = total->Animations.size();
    std::vector<int64_t> sums(k, 0);
    const float s = kTwoPi / static_cast<float>(total->angles);
    for (const TSpriteStates& e : Elements())
    {
        if (!IsDisc(e) || !std::isfinite(e.angle))
            continue;
        // Adding 0.5 before the cut absorbs small losses in the resting angle: with 8 positions,
        // step 2 stored as 1.57 divides to 1.999, which would otherwise be cut to 1.
        const int64_t b = SaturateCast<int>(std::trunc(e.angle / s + 0.5f));
        for (size_t i = 0; i < e.Animations.size(); ++i)
        {
            // A disc turned by b steps brings sector i to position i - b. With 8 positions and b =
            // 2, sector 3 counts at 1, and sector 0 gives -2, wrapped to 6. Results still outside
            // the list are dropped by the bounds test, which protects the index into sums.
            int64_t j = static_cast<int64_t>(i) - b;
            if (j < 0)
                j += static_cast<int64_t>(k);
            if (j >= 0 && j < static_cast<int64_t>(k))
                sums[static_cast<size_t>(j)] += DiscAtoi(e.Animations[i]);
        }
    }
    bool right = true;
    for (size_t j = 0; j < k; ++j)
    {
        TSpriteStates* display = FindElementByMutex(DiscAtoi(total->Animations[j]));
        // A position whose display is not found neither agrees nor disagrees, so it cannot block
        // the win.
        if (!display)
            continue;
        if (int64_t{display->sequence} == sums[j])
        {
            if (display->statesSprites.size() >= 4)
                SetElementState(display, kDiscLookRight);
        }
        else
        {
            if (display->statesSprites.size() >= 2)
                SetElementState(display, kDiscLookNormal);
            // The loop goes on after a mismatch so that the remaining displays still get their
            // looks.
            right = false;
        }
    }
    return right;
}

void CFoldSumOnDisc::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A turn or a settling ends with every disc on its step.
        if (IsMidMove())
            Rest();
        return;
    }
    TSpriteStates* held = ElementAt(m_Held);
    switch (m_Phase)
    {
    case kWaiting:
        if (input.click && input.under && Turns(*input.under))
        {
            m_Held = input.underIndex;
            SetElementState(input.under, kDiscLookHeld);
            m_Phase = kHeld;
            PlayNamedSoundUnlessPlaying(input.under->user_sound1);
        }
        break;
    case kHeld:
        if (!held)
        {
            m_Phase = kWaiting;
            break;
        }
        if (input.mouse.x != m_LastMouse.x || input.mouse.y != m_LastMouse.y)
        {
            const float delta = SweepAngle(m_Puzzle.field_data.position + held->position, input.mouse, m_LastMouse);
            held->angle += delta;
            const float step = NearestStep(*held);
            if (step >= 0.0f && step < kDiscZeroStepWidth)
                PlayNamedSoundUnlessPlaying(held->user_sound2);
            TurnLinked(*held, delta);
            PlayNamedSoundUnlessPlaying(held->press_sound);
        }
        // A release lost under a dialog ends the turn too.
        if (input.release || !input.held)
        {
            // Wrapped before the target is chosen, so full turns made during the drag are not
            // unwound while settling.
            held->angle = WrapAngle(held->angle, true);
            held->spareAngle = NearestStep(*held);
            SetElementState(held, kDiscLookOver);
            m_Phase = kSettling;
        }
        break;
    case kSettling:
    {
        if (!held)
        {
            m_Phase = kWaiting;
            break;
        }
        float applied = 0.0f;
        const bool settling = StepAngleToward(held->angle, held->spareAngle, m_SettleSpeed * dt, &applied);
        // The linked disc gets the amount really moved in this frame, so it keeps pace during
        // settling. This comes before Rest, which snaps both discs and clears m_Held.
        if (applied != 0.0f)
            TurnLinked(*held, applied);
        if (!settling)
            Rest();
        break;
    }
    default:
        break;
    }
    m_LastMouse = input.mouse;
}

void CFoldSumOnDisc::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Float(ElementAt(index)->angle, "angle"); });
    // Only angles are stored, so the solved flag and the display looks are worked out again, after
    // all the angles have been read.
    if (keep.Reading())
    {
        m_Phase = kWaiting;
        m_Held = -1;
        m_Solved = CheckSums();
    }
}

void CFoldSumOnDisc::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Keys 11 and 12, where 11 has the target 9 and 12 has no element, give "11:9+12:x".
    const auto displays = [this] {
        const TSpriteStates* total = ElementAt(m_Total);
        std::string out;
        if (total)
            for (const std::string& key : total->Animations)
            {
                const TSpriteStates* display = FindElementByMutex(DiscAtoi(key));
                if (!out.empty())
                    out += '+';
                out += std::to_string(DiscAtoi(key)) + ":" +
                       (display ? std::to_string(display->sequence) : std::string("x"));
            }
        return out.empty() ? std::string("-") : out;
    };
    // Parsed the same way as in CheckSums, so the report lists the values that are really added.
    const auto numbers = [](int, const TSpriteStates& e) {
        std::string out;
        for (const std::string& n : e.Animations)
        {
            if (!out.empty())
                out += '/';
            out += std::to_string(DiscAtoi(n));
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("sumdiscs")
        .Kind("sumdiscs")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("held", m_Held)
        .Int("positions", [this] { return long{ElementAt(m_Total) ? ElementAt(m_Total)->angles : 0}; })
        .Text("displays", displays)
        .Rows("e", [](const TSpriteStates& e) { return IsDisc(e); },
              {Index(), Mutex(), Place(), TurnedOpaqueClick(),
               Of([](int, const TSpriteStates& e) { return DiscNumberText(e.angle); }), Field(&TSpriteStates::angles),
               Field(&TSpriteStates::sequence), Field(&TSpriteStates::accept_good_state), Of(numbers)});
}

DEFINE_GAME_CREATOR(CFoldSumOnDisc)
