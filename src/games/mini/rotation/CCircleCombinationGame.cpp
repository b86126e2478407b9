/*
 * Lets the player drag number rings round until the numbers under fixed places add up to the
 * wanted sums. SetupRings builds the ring list, the numbers and the sums, then scrambles the
 * rings. Step carries one ring at a time from idle through dragging and settling to Arrive, which
 * recounts the sums, sets the lights and enters kAllHold when all of them hold; the win follows
 * after a wait. m_Rings holds element indexes, m_Numbers runs parallel to it, and m_Dragged is a
 * place in m_Rings. A ring's angle is where it stands now, while spareAngle is the sector it rests
 * on or is heading for.
 */
#include "games/mini/rotation/CCircleCombinationGame.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TRowTable.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
constexpr int kRingLookOver = 2;
constexpr int kRingLookGrabbed = 3;
constexpr int kRingLightOff = 1;
constexpr int kRingLightOn = 2;
// A settled angle this close to a full turn is home.
constexpr float kRingFullTurnSlack = 0.001f;

// A new press grabs a ring, the release lets it go; the game picks rings, lit by look; open at
// once, never under a dialog; the hint button is not the game's; the rings and lights are drawn
// by the game, shown or not; the rings' settled angles are kept.
constexpr TMiniGameRow kCircleCombinationRow = {
    .name = "CCircleCombinationGame",
    .edge = EClickEdge::NewFromHeld,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole},
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// With no engine each try gives angle 0, so the scramble cannot vary and the limit on tries is
// what ends it when a sum holds there.
float RandomRingAngle()
{
    EngineRef engine;
    return engine ? engine->Random_NextFloat(0.0f, kTwoPi) : 0.0f;
}

float RingDegreesOf(int degrees)
{
    return static_cast<float>(static_cast<double>(degrees) * 3.1415927 / 180.0);
}

std::string RingNumberText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}
} // namespace

CCircleCombinationGame::CCircleCombinationGame() : CTemplateMiniGame(kCircleCombinationRow) {}

bool CCircleCombinationGame::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, 4, "ring (mutex 1-4)");
    // NaN must not stay: the elapsed time would never compare as reaching it, and the win would
    // not come.
    if (!std::isfinite(m_Words.wait_demo_step) || m_Words.wait_demo_step < 0.0f)
    {
        if (loaded)
            GameLog("the wait_demo_step %g is no wait: the win comes at once", static_cast<double>(m_Words.wait_demo_step));
        m_Words.wait_demo_step = 0.0f;
    }
    // Zero passes unchecked because SetupRings reads it as the default speed 1. Both words are
    // settled before that call, which copies them.
    if (m_Words.coeff_swap != 0.0f)
        m_Words.coeff_swap = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap (the settling speed)");
    SetupRings(loaded);
    return loaded;
}

void CCircleCombinationGame::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    // Silent, so a reset does not repeat the load's messages. The rings get a fresh scramble and
    // not the one they had before.
    SetupRings(false);
    m_Solved = solved;
}

void CCircleCombinationGame::SetupRings(bool speak)
{
    m_Rings.clear();
    m_Numbers.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (!IsRing(e))
            continue;
        std::vector<int> numbers;
        const std::string bare = StripBlanks(e.neighbors);
        if (!bare.empty())
            SplitStringToInts(bare, "|", numbers);
        else if (speak)
            GameLog("ring %d (mutex %d) has no numbers in neighbors: it has no sectors and stays fixed", e.id, e.mutex);
        // From here on this field holds the ring's sector count, which SnapAngle is given. A ring
        // without numbers is still listed, with an empty entry, so that m_Rings and m_Numbers keep
        // the same places.
        e.angles = static_cast<int>(numbers.size());
        m_Rings.push_back(static_cast<int>(i));
        m_Numbers.push_back(std::move(numbers));
    }
    TRowTable sums(0, TRowTable::EWidth::OwnLengths);
    sums.Read(m_Words.random_objects);
    m_Entries.clear();
    for (int row = 0; row < sums.Height(); ++row)
    {
        if (sums.RowLength(row) < 5)
        {
            if (speak)
                GameLog("random_objects row %d \"%s\" has %d parts, not five (ringA|degA|ringB|degB|sum): it is passed over",
                        row, m_Words.random_objects[static_cast<size_t>(row)].c_str(), sums.RowLength(row));
            continue;
        }
        // At takes the column first and then the row. The degrees become radians once, here, and
        // ValueAt works in radians.
        m_Entries.push_back({sums.At(0, row), RingDegreesOf(sums.At(1, row)), sums.At(2, row), RingDegreesOf(sums.At(3, row)),
                             sums.At(4, row)});
    }
    if (speak && m_Entries.empty())
        GameLog("random_objects holds no sum: the first turn wins");
    // Scrambled until no sum holds; a description whose sums hold in every position keeps the
    // last try.
    int tries = 0;
    do
    {
        for (size_t r = 0; r < m_Rings.size(); ++r)
        {
            TSpriteStates& ring = Elements()[static_cast<size_t>(m_Rings[r])];
            if (m_Numbers[r].empty())
                continue;
            // Both angles are set alike, so each ring starts at rest on a sector and a save made
            // before the first drag keeps the scramble.
            ring.angle = ring.spareAngle = SnapAngle(RandomRingAngle(), ring.angles, ENotchRounding::FirstDecimal);
        }
        CountCorrect();
    } while (m_Correct != 0 && ++tries < kScrambleTries);
    if (m_Correct != 0 && speak)
        GameLog("no scramble of %d tries left every sum of random_objects false: %d hold at the start", kScrambleTries,
                m_Correct);
    // Comes after the last count, since the lights show m_Correct as it stands.
    UpdateLights();
    m_SettleSpeed = m_Words.coeff_swap == 0.0f ? 1.0f : m_Words.coeff_swap;
    m_State = kIdle;
    m_Dragged = -1;
    m_WinDelay = m_Words.wait_demo_step;
    m_WinElapsed = 0.0f;
}

std::optional<int> CCircleCombinationGame::ValueAt(size_t ring, float offset) const
{
    if (ring >= m_Rings.size() || m_Numbers[ring].empty())
        return std::nullopt;
    const std::vector<int>& numbers = m_Numbers[ring];
    const int n = static_cast<int>(numbers.size());
    // The offset is a fixed place on the field, so taking away the ring's angle tells which of its
    // sectors lies there. With eight numbers and an offset of 90 degrees, a ring at 0 shows index
    // 2 and a ring turned to 45 degrees shows index 1.
    float d = WrapToTwoPi(offset - m_Words.Sprites_Desc_States[static_cast<size_t>(m_Rings[ring])].angle);
    // Subtracting two nearly equal angles can land just under a full turn when it should give 0.
    if (std::fabs(d - kTwoPi) < kRingFullTurnSlack)
        d = 0.0f;
    // Half a sector below a full turn rounds to sector n: the first again.
    const int index = ((NotchIndex(d, n, ENotchRounding::Nearest) % n) + n) % n;
    return numbers[static_cast<size_t>(index)];
}

// Works from the live angles, so a ring must stand exactly on its sector before this is called.
// When two rings share a mutex, the first in the list is used.
void CCircleCombinationGame::CountCorrect()
{
    const auto ringOf = [this](int mutex) -> std::optional<size_t> {
        for (size_t r = 0; r < m_Rings.size(); ++r)
            if (Elements()[static_cast<size_t>(m_Rings[r])].mutex == mutex)
                return r;
        return std::nullopt;
    };
    m_Correct = 0;
    for (const TEntry& entry : m_Entries)
    {
        const std::optional<size_t> a = ringOf(entry.ringA);
        const std::optional<size_t> b = ringOf(entry.ringB);
        // Such a sum is not counted but stays in m_Entries, so Arrive does not find all sums true
        // while it is there.
        if (!a || !b)
            continue;
        const std::optional<int> va = ValueAt(*a, entry.angleA);
        const std::optional<int> vb = ValueAt(*b, entry.angleB);
        // Added in 64 bits, because two large int values could overflow.
        if (va && vb && int64_t{*va} + int64_t{*vb} == int64_t{entry.sum})
            ++m_Correct;
    }
}

void CCircleCombinationGame::UpdateLights()
{
    int lit = 0;
    // Lights are filled in list order and do not belong to particular sums: with two sums true out
    // of four, the first two lights are on, whichever sums they are.
    for (TSpriteStates& e : Elements())
        if (IsLight(e))
            SetElementState(&e, lit++ < m_Correct ? kRingLightOn : kRingLightOff);
}

// Limited to the ring mutexes, so a light lying over a ring does not take the press.
int CCircleCombinationGame::PickByGame(const engVector& point)
{
    TElementFilter rings;
    rings.lowMutex = 1;
    rings.highMutex = 4;
    return FindElementAtRotated(point, rings);
}

// Also serves while the ring settles, as m_Dragged is cleared in Arrive and not at the release.
TSpriteStates* CCircleCombinationGame::DraggedRing()
{
    if (m_Dragged < 0 || static_cast<size_t>(m_Dragged) >= m_Rings.size())
        return nullptr;
    return ElementAt(m_Rings[static_cast<size_t>(m_Dragged)]);
}

void CCircleCombinationGame::Release(TSpriteStates& ring)
{
    // A drag adds up freely and may pass several turns, so the angle is wrapped before the nearest
    // sector is sought. The ring itself does not jump: Step moves it to spareAngle over the next
    // frames.
    ring.angle = WrapAngle(ring.angle, true);
    ring.spareAngle = SnapAngle(ring.angle, ring.angles, ENotchRounding::FirstDecimal);
    SetElementState(&ring, kRingLookOver);
    m_State = kSettling;
}

void CCircleCombinationGame::Arrive(TSpriteStates& ring, bool sounds)
{
    if (sounds)
        PlayNamedSoundUnlessPlaying(ring.user_sound2);
    // A ring that settled upward onto the full turn is brought back to 0.
    if (std::fabs(ring.angle - kTwoPi) < kRingFullTurnSlack)
        ring.angle = 0.0f;
    m_State = kIdle;
    m_Dragged = -1;
    // Taken before the recount overwrites it. The sound marks a rise in the number of true sums,
    // so a turn that makes one sum true and another false stays silent.
    const int before = m_Correct;
    CountCorrect();
    UpdateLights();
    if (sounds && m_Correct > before)
        PlayNamedSound(m_Words.user_sound1);
    // Comes after the idle state is set, which it replaces when all sums hold. With no sums at
    // all, 0 equals 0 and the first arrival leads to the win.
    if (m_Correct == static_cast<int>(m_Entries.size()))
        m_State = kAllHold;
}

void CCircleCombinationGame::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A drag or a settling ends on its sector at once.
        if (TSpriteStates* ring = DraggedRing(); ring && IsMidMove())
        {
            // Release gives the dragged ring its target sector; a ring already settling has one.
            // The ring is then put there and counted as in normal play, but without sounds.
            if (m_State == kDragging)
                Release(*ring);
            ring->angle = ring->spareAngle;
            Arrive(*ring, false);
        }
        else if (IsMidMove())
            m_State = kIdle;
        return;
    }
    SetElementCursor(HitTestElement(input.mouse, nullptr));
    switch (m_State)
    {
    case kIdle:
        // Presses are read in this state alone, so no second ring can be grabbed while one is
        // moving.
        if (input.click && input.under && IsRing(*input.under))
        {
            // Finds the ring's place in m_Rings from its element index. A ring with no numbers
            // fails the test, so it cannot be dragged.
            for (size_t r = 0; r < m_Rings.size(); ++r)
                if (m_Rings[r] == input.underIndex && !m_Numbers[r].empty())
                {
                    m_Dragged = static_cast<int>(r);
                    SetElementState(input.under, kRingLookGrabbed);
                    m_State = kDragging;
                }
        }
        break;
    case kDragging:
    {
        TSpriteStates* ring = DraggedRing();
        if (!ring)
        {
            m_State = kIdle;
            break;
        }
        if (input.mouse.x != m_LastMouse.x || input.mouse.y != m_LastMouse.y)
        {
            // Adds the angle the pointer swept around the ring's centre since the last frame, so
            // the ring can be grabbed anywhere without jumping to the pointer.
            ring->angle += SweepAngle(m_Puzzle.field_data.position + ring->position, input.mouse, m_LastMouse);
            PlayNamedSoundUnlessPlaying(ring->user_sound1);
        }
        // A release lost under a dialog ends the drag too.
        if (input.release || !input.held)
            Release(*ring);
        break;
    }
    case kSettling:
    {
        TSpriteStates* ring = DraggedRing();
        if (!ring)
        {
            m_State = kIdle;
            break;
        }
        // Moved in tenths: settle_speed / 10 rad a second, home within 0.1 rad.
        float angle = ring->angle * 10.0f;
        const float target = ring->spareAngle * 10.0f;
        const bool moving = MoveValueTowardWithStep(angle, target, m_SettleSpeed, dt);
        ring->angle = angle / 10.0f;
        if (!moving)
        {
            // Set exactly to the sector, so the remainder of the movement does not carry over into
            // the count or the next drag.
            ring->angle = ring->spareAngle;
            Arrive(*ring, true);
        }
        break;
    }
    case kAllHold:
        m_WinElapsed += dt;
        // With a wait of 0 the win comes on the first frame spent in this state.
        if (m_WinElapsed >= m_WinDelay)
            SolveWithSound(m_Solved, m_Words.user_sound2);
        break;
    default:
        break;
    }
    // Stored in each state and not just while dragging, so the first sweep of a new drag starts
    // from the previous frame's pointer and not from an old place.
    m_LastMouse = input.mouse;
}

bool CCircleCombinationGame::DrawOrder(std::vector<int>& order)
{
    // Rings come first and lights after them, so the lights are drawn on top. An element that is
    // neither is left out of the order.
    order = m_Rings;
    for (size_t i = 0; i < Elements().size(); ++i)
        if (IsLight(Elements()[i]))
            order.push_back(static_cast<int>(i));
    return true;
}

void CCircleCombinationGame::DrawElement(int index)
{
    TElementLook look;
    if (!ChosenLook(index, look))
        return;
    // Lights are drawn upright, whatever angle their element holds.
    if (IsLight(*ElementAt(index)))
        look.angle = 0.0f;
    DrawLook(look);
}

void CCircleCombinationGame::KeepState(TStateKeeper& keep)
{
    struct TSaved
    {
        int mutex = 0;
        float angle = 0.0f;
    };
    std::vector<TSaved> saved;
    // The settled angle is saved, so a save in the middle of a drag keeps the sector the ring
    // rested on before it, and one made while settling keeps the target.
    for (int index : m_Rings)
        saved.push_back({Elements()[static_cast<size_t>(index)].mutex, Elements()[static_cast<size_t>(index)].spareAngle});
    keep.List<TSaved>(saved, [](TSaved& s, TKeptItem& item) {
        // Both values are read before the results are joined; a direct && would skip the angle
        // when the mutex fails.
        const bool mutex = item.Int(s.mutex, INT_MIN, INT_MAX, "ring mutex");
        const bool angle = item.Float(s.angle, "ring angle");
        return mutex && angle;
    });
    if (!keep.Reading())
        return;
    for (const TSaved& s : saved)
    {
        // Rings are found by mutex, so the saved order need not match the order of the list.
        TSpriteStates* ring = FindElementByMutex(s.mutex);
        if (!ring)
        {
            keep.Log("the saved ring mutex %d names no element: the rings after it keep their scramble", s.mutex);
            keep.Refuse();
            return;
        }
        ring->angle = ring->spareAngle = s.angle;
    }
    // Lights and state are not saved but worked out from the restored angles. If all sums hold,
    // the state is kAllHold and Step brings the win after its usual wait.
    m_Dragged = -1;
    CountCorrect();
    UpdateLights();
    m_State = m_Correct == static_cast<int>(m_Entries.size()) ? kAllHold : kIdle;
}

void CCircleCombinationGame::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto sums = [this] {
        std::string out;
        for (const TEntry& e : m_Entries)
        {
            if (!out.empty())
                out += '+';
            // The angles appear in radians, as converted at load. Sums are joined by a plus sign,
            // and a dash stands for none.
            out += std::to_string(e.ringA) + "," + RingNumberText(e.angleA) + "," + std::to_string(e.ringB) + "," +
                   RingNumberText(e.angleB) + "," + std::to_string(e.sum);
        }
        return out.empty() ? std::string("-") : out;
    };
    const auto numbers = [this](int index, const TSpriteStates&) {
        std::string out;
        // The row gives an element index, so the ring's place is looked up first to reach its
        // numbers.
        for (size_t r = 0; r < m_Rings.size(); ++r)
            if (m_Rings[r] == index)
                for (int v : m_Numbers[r])
                {
                    if (!out.empty())
                        out += '/';
                    out += std::to_string(v);
                }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("numberrings")
        .Kind("numberrings")
        .Open()
        .Solved()
        .Int("state", m_State)
        .Int("correct", m_Correct)
        .Text("sums", sums)
        .Rows("e", [](const TSpriteStates& e) { return IsRing(e); },
              {Index(), Mutex(), Place(), TurnedOpaqueClick(),
               Of([](int, const TSpriteStates& e) { return RingNumberText(e.angle); }), Of(numbers)});
}

DEFINE_GAME_CREATOR(CCircleCombinationGame)
