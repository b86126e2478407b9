/*
 * Lets the player drag round parts that carry tokens, and checks the sums of the tokens' "paint"
 * against signs. Step runs a cycle of idle, turning and settling: a press captures the tokens
 * round the part, the drag turns the part with its tokens and its linked part, and Release picks
 * the notch to settle on. EndSettling then snaps the parts, drops the captured tokens and takes
 * the verdict of CheckSums. m_Selected and m_Carried must stay valid together from the press to
 * the end of the settling, because Follow places the tokens from both.
 */
#include "games/mini/rotation/CTurnGeneralParts.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
#include "games/framework/KeptPlacesAndAngles.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/RingShift.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr double kPartsDescriptionPi = 3.1415927;
constexpr unsigned kPartsIdle = 1;
constexpr unsigned kPartsLit = 2;
constexpr unsigned kPartsHeld = 3;
// Looks of signs and tokens after the sum test. The numbers are those of a part's idle and held
// looks, but the meaning differs.
constexpr unsigned kPartsWrong = 1;
constexpr unsigned kPartsRight = 3;
// Past this from the centre's direction a sign is taken the other way round.
constexpr float kPartsFoldedAngle = 6.2f;

// A press grabs the part under the pointer; input opens 300 ms after each load and Reset; the
// step runs under a dialog too (it only follows the pointer there), and so does the hint
// button; the settling sets the solved flag.
constexpr TMiniGameRow kTurnGeneralPartsRow = {
    .name = "CTurnGeneralParts",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .step = EStepGate::UnlessDelayed,
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CTurnGeneralParts::CTurnGeneralParts() : CTemplateMiniGame(kTurnGeneralPartsRow) {}

float CTurnGeneralParts::NearestStep(const TSpriteStates& part)
{
    return SnapAngle(part.angle, part.angles, ENotchRounding::FirstDecimal);
}

// "first_angle" has two units here. For a part it counts steps: with six "angles" on the part of
// mutex 1, a value of 2 gives 2 x 1.0472 = 2.0944 radians. For elements from kToken up it is
// degrees round the element whose mutex is "first_state", at the distance "max_height": 90 and 50
// place one 50 pixels along +y.
void CTurnGeneralParts::PlaceAtStart()
{
    for (TSpriteStates& e : Elements())
        if (IsPart(e) && e.angles > 0)
            e.angle = static_cast<float>(e.first_angle) * m_AngleStep;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex < kToken)
            continue;
        const TSpriteStates* around = FindElementByMutex(e.first_state);
        if (!around || around == &e)
            continue;
        const double a = static_cast<double>(e.first_angle) * kPartsDescriptionPi / 180.0;
        // The anchor's position is read as it is at this moment, so an anchor that this loop also
        // places has to come earlier in the list.
        e.position = around->position + engVector(e.max_height * static_cast<float>(std::cos(a)), e.max_height * static_cast<float>(std::sin(a)));
    }
}

bool CTurnGeneralParts::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_AngleStep = 0.0f;
    // One step serves all parts and the sign test, and it must be known before PlaceAtStart
    // multiplies by it. It stays 0 without a usable part of mutex 1.
    if (const TSpriteStates* first = FindElementByMutex(1); first && first->angles > 0)
        m_AngleStep = kTwoPi / static_cast<float>(first->angles);
    if (loaded)
    {
        for (const TSpriteStates& e : Elements())
            if (IsPart(e) && e.angles <= 0)
                GameLog("the part id %d has \"angles\" %d: it never turns", e.id, e.angles);
        if (m_AngleStep == 0.0f)
            GameLog("no part of mutex 1 with \"angles\" above 0: the signs see no part");
        if (!FindElementByMutex(m_Words.max_count))
            GameLog("no element has the centre's mutex, \"max_count\" %d: the parts are never solved", m_Words.max_count);
    }
    PlaceAtStart();
    const float speed = m_Words.coeff_swap;
    // A speed of 0 means 1 and skips the check. For a negative speed the fallback is its size, so
    // -2 offers 2; for one that is not finite it is 1.
    m_SettleSpeed = speed == 0.0f ? 1.0f : check.PositiveOr(speed, std::isfinite(speed) ? std::fabs(speed) : 1.0f, "coeff_swap");
    m_State = kIdle;
    m_Selected = -1;
    m_Hovered = -1;
    m_Carried.clear();
    return loaded;
}

void CTurnGeneralParts::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        if (e.statesSprites.size() >= 2)
            SetElementState(&e, kPartsIdle);
    PlaceAtStart();
    m_State = kIdle;
    m_Selected = -1;
    m_Hovered = -1;
    m_Carried.clear();
}

int CTurnGeneralParts::PickByGame(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    // Searched from the end, so where parts overlap the later one in the list is taken.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
        if (IsPart(elements[static_cast<size_t>(i)]) && HitTestElement(point, &elements[static_cast<size_t>(i)]))
            return i;
    return -1;
}

void CTurnGeneralParts::Follow()
{
    const TSpriteStates* part = ElementAt(m_Selected);
    if (!part)
        return;
    for (const TCarried& c : m_Carried)
        if (TSpriteStates* token = ElementAt(c.index))
        {
            // Computed from the values at the press, not added up step by step, so errors don't
            // build up and wrapping the part's angle does no harm. A token captured at 0.5 with
            // the part at 1.0 stands at 0.8 once the part is at 1.3; at distance 40 that is about
            // (27.9, 28.7) from the part.
            const float a = WrapToTwoPi(part->angle - c.partAngle + c.angle);
            token->position = part->position + engVector(c.distance * std::cos(a), c.distance * std::sin(a));
        }
}

// Turns the part whose mutex is "sequence" by the same amount, in the same direction with
// "accept_good_state" and the opposite one without. It goes one link deep, and only the angle
// changes: tokens round the linked part are not moved.
void CTurnGeneralParts::TurnLinked(const TSpriteStates& part, float delta)
{
    TSpriteStates* linked = FindElementByMutex(part.sequence);
    if (!linked || !Turns(*linked))
        return;
    linked->angle += part.accept_good_state ? delta : -delta;
}

void CTurnGeneralParts::Release()
{
    TSpriteStates* part = ElementAt(m_Selected);
    if (!part)
    {
        m_State = kIdle;
        return;
    }
    part->angle = WrapAngle(part->angle, true);
    // spareAngle holds the settling's target. It is taken after the wrap, so that the target is
    // worked out from the wrapped angle.
    part->spareAngle = NearestStep(*part);
    Follow();
    SetElementState(part, kPartsLit);
    m_State = kSettling;
}

void CTurnGeneralParts::EndSettling()
{
    // All turning parts are snapped, not just the selected one, because the linked part has been
    // moved too and has no target of its own.
    for (TSpriteStates& e : Elements())
        if (Turns(e))
            e.angle = WrapAngle(NearestStep(e), true);
    // The tokens need the final angle, and Follow needs m_Selected and m_Carried, so this comes
    // before they are cleared. CheckSums comes last because it reads the tokens' final positions.
    Follow();
    m_Carried.clear();
    m_State = kIdle;
    m_Selected = -1;
    m_Solved = CheckSums();
}

// Pairs parts with signs by direction from the centre: a sign belongs to a part when the two
// directions differ by less than half a step. The tokens within the part's "min_length" must then
// add up to the sign's "paint". A pair that fails doesn't end the loop, since the looks of the
// remaining pairs must still be set. A part that no sign faces leaves the verdict alone.
bool CTurnGeneralParts::CheckSums()
{
    const TSpriteStates* centre = FindElementByMutex(m_Words.max_count);
    if (!centre)
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    bool all = true;
    for (size_t p = 0; p < elements.size(); ++p)
    {
        const TSpriteStates& part = elements[p];
        if (!IsPart(part) || &part == centre)
            continue;
        const std::vector<int> held =
            CapturePiecesAroundDisc(elements, {.centre = part.position, .radius = part.min_length, .lowMutex = kToken, .highMutex = kToken, .disc = static_cast<int>(p)});
        const float toPart = TRingShift::AngleAbout(centre->position, part.position);
        for (TSpriteStates& sign : elements)
        {
            if (sign.mutex != kSign)
                continue;
            float between = WrapToTwoPi(TRingShift::AngleAbout(centre->position, sign.position) - toPart);
            // A sign just behind the part's direction comes out near a full turn: 6.25 becomes 2pi
            // - 6.25, about 0.033, and matches.
            if (between > kPartsFoldedAngle)
                between = kTwoPi - between;
            if (!(between < m_AngleStep / 2.0f))
                continue;
            int sum = 0;
            for (int index : held)
                sum = SaturatingAdd(sum, elements[static_cast<size_t>(index)].paint);
            const bool right = sum == sign.paint;
            all = all && right;
            const auto look = [right, this](TSpriteStates& e) {
                if (right && e.statesSprites.size() >= 4)
                    SetElementState(&e, kPartsRight);
                else if (!right && e.statesSprites.size() >= 2)
                    SetElementState(&e, kPartsWrong);
            };
            look(sign);
            for (int index : held)
                look(elements[static_cast<size_t>(index)]);
        }
    }
    return all;
}

void CTurnGeneralParts::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // Both tests run in this order on purpose: Release leaves the state at settling, and the
        // second block completes it in the same call. The linked part gets the remaining turn
        // before the angle is overwritten, as the difference is lost afterwards.
        if (m_State == kTurning)
            Release();
        if (m_State == kSettling)
        {
            if (TSpriteStates* part = ElementAt(m_Selected))
            {
                TurnLinked(*part, part->spareAngle - part->angle);
                part->angle = part->spareAngle;
            }
            EndSettling();
        }
        return;
    }
    if (!input.open)
    {
        // Keeps the last position fresh while input is closed; otherwise a drag that resumes would
        // turn the part by the whole way the pointer went meanwhile.
        m_LastMouse = input.mouse;
        return;
    }
    // Hover looks are frozen during a drag, so the held part keeps its look when the pointer
    // slides off it.
    if (m_State != kTurning)
    {
        TSpriteStates* last = ElementAt(m_Hovered);
        if (last && last != input.under)
            SetElementState(last, kPartsIdle);
        if (input.under)
            SetElementState(input.under, kPartsLit);
        m_Hovered = input.underIndex;
    }
    switch (m_State)
    {
    case kIdle:
        if (input.click && input.under && Turns(*input.under))
        {
            TSpriteStates& part = *input.under;
            m_Selected = input.underIndex;
            m_State = kTurning;
            SetElementState(&part, kPartsHeld);
            PlayNamedSoundUnlessPlaying(part.user_sound1);
            m_Carried.clear();
            for (int index : CapturePiecesAroundDisc(Elements(), {.centre = part.position, .radius = part.min_length, .lowMutex = kToken, .disc = m_Selected}))
            {
                const TSpriteStates& token = *ElementAt(index);
                const engVector d = token.position - part.position;
                // Each entry records the token's distance and direction from the part, and the
                // part's angle at the press, which is the reference for Follow.
                m_Carried.push_back({index, std::sqrt(d.x * d.x + d.y * d.y), TRingShift::AngleAbout(part.position, token.position), part.angle});
            }
        }
        break;
    case kTurning:
    {
        TSpriteStates* part = ElementAt(m_Selected);
        if (!part)
        {
            m_State = kIdle;
            break;
        }
        if (input.mouse != m_LastMouse)
        {
            const float d = SweepAngle(m_Puzzle.field_data.position + part->position, input.mouse, m_LastMouse);
            part->angle += d;
            Follow();
            // This tests the nearest notch, not the part's own angle. With six notches a part at
            // 0.3 is nearest to 0, so the sound of the zero notch can already start there.
            const float nearest = NearestStep(*part);
            if (nearest >= 0.0f && nearest < 0.05f)
                PlayNamedSoundUnlessPlaying(part->user_sound2);
            TurnLinked(*part, d);
            PlayNamedSoundUnlessPlaying(part->press_sound);
        }
        // A release the frame did not see (the button let go under a dialog) lets go too.
        if (input.release || !input.held)
            Release();
        break;
    }
    case kSettling:
    {
        TSpriteStates* part = ElementAt(m_Selected);
        if (!part)
        {
            m_State = kIdle;
            break;
        }
        float applied = 0.0f;
        // While the part still moves, the linked part gets the turn really applied, which may be
        // less than speed times dt near the target.
        if (StepAngleToward(part->angle, part->spareAngle, m_SettleSpeed * dt, &applied))
        {
            TurnLinked(*part, applied);
            Follow();
        }
        else
            EndSettling();
        break;
    }
    default:
        break;
    }
    m_LastMouse = input.mouse;
}

void CTurnGeneralParts::KeepState(TStateKeeper& keep)
{
    KeepPlacesAndAngles(keep, *this);
    // The captured distances and angles belong to the layout before the read, so the motion is
    // dropped with them.
    if (keep.Reading())
    {
        m_State = kIdle;
        m_Selected = -1;
        m_Carried.clear();
    }
}

void CTurnGeneralParts::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto angle = [](int, const TSpriteStates& e) {
        char text[32];
        // Nine significant digits are enough to get the same float back from the text.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(e.angle));
        return std::string(text);
    };
    const auto centre = [this] {
        const TSpriteStates* c = FindElementByMutex(m_Words.max_count);
        return long{c ? IndexOf(c) : -1};
    };
    sheet.Answer("parts")
        .Kind("parts")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Number("step", m_AngleStep)
        .Int("centre", centre)
        .Rows("p", [](const TSpriteStates& e) { return IsPart(e); },
              {Index(), Place(), Mutex(), Field(&TSpriteStates::angles), Field(&TSpriteStates::min_length), Field(&TSpriteStates::sequence),
               Of([](int, const TSpriteStates& e) { return std::string(e.accept_good_state ? "1" : "0"); }), Of(angle)},
              "parts")
        .Rows("s", [](const TSpriteStates& e) { return e.mutex == kSign; }, {Index(), Place(), Field(&TSpriteStates::paint)}, "signs")
        .Rows("t", [](const TSpriteStates& e) { return e.mutex == kToken; }, {Index(), Place(), Mutex(), Field(&TSpriteStates::paint)}, "tokens");
}

DEFINE_GAME_CREATOR(CTurnGeneralParts)
