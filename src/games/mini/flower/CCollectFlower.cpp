/*
 * Turns rotors and swaps pieces through one phase value, m_ActionState. In kIdle a click starts a
 * turn or picks a piece; Step then advances the move each frame until EndMove relinks the angles
 * and tests the board. Moves keep their targets in the elements themselves: "spareAngle" is a
 * piece's offset from its rotor but a turning rotor's target angle, and a swap borrows
 * "drawPosition", "need_position", "min_length" and "pressTimer". A piece's "angle" is derived, so
 * UpdateLinkedAngles must run after a change to an offset, a rotor's angle or a "sequence".
 * Selections, links and the rotor table hold element indices, so the element order must not change
 * between loads.
 */
#include "games/mini/flower/CCollectFlower.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
constexpr float kQuarter = kPi / 2.0f;

constexpr TMiniGameRow kCollectFlowerRow = CCollectFlower::RowNamed("CCollectFlower");
} // namespace

CCollectFlower::CCollectFlower() : CTemplateMiniGame(kCollectFlowerRow) {}

CCollectFlower::CCollectFlower(const TMiniGameRow& row, const TFlowerMoves& moves) : CTemplateMiniGame(row), m_FlowerMoves(moves)
{
}

void CCollectFlower::PlaySound(const std::string& name)
{
    PlayNamedSound(name);
}

// Keeps moves finite: a speed of 0 would never reach its target, and a negative one would turn a
// rotor away from it. So -2 gives 2, while 0, NaN and infinity give 1.
float CCollectFlower::SpeedOr1(float value)
{
    return std::isfinite(value) && value != 0.0f ? std::fabs(value) : 1.0f;
}

void CCollectFlower::FindRotors()
{
    // Only a rotor carries pieces: a sequence of 0 would hang a button on the first scenery.
    m_RotorIndex.fill(-1);
    // Runs from the last element to the first so that, when two rotors share a "mutex", the
    // earlier one overwrites the later and wins.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
        if (const TSpriteStates& e = Elements()[static_cast<size_t>(i)]; IsRotor(e))
            m_RotorIndex[static_cast<size_t>(e.mutex)] = i;
}

// The shared empty list lets callers loop over the result with no check, also for -1. The
// reference into m_Links holds until the next ReadLinks.
const std::vector<CCollectFlower::TRotorLink>& CCollectFlower::LinksOf(int index) const
{
    static const std::vector<TRotorLink> none;
    return index >= 0 && static_cast<size_t>(index) < m_Links.size() ? m_Links[static_cast<size_t>(index)] : none;
}

// Builds one list per element, parallel to Elements(), so a rotor's index finds its links
// directly. Links are not followed further: if rotor 1 links 2 and 2 links 3, a click on 1 leaves
// 3 still.
void CCollectFlower::ReadLinks()
{
    m_Links.assign(Elements().size(), {});
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (!IsRotor(e))
            continue;
        for (const engVector& link : e.Points)
        {
            // The "mutex" arrives as a float coordinate; the saturating cast keeps an out-of-range
            // value from being an undefined conversion. Names of no rotor are dropped here, which
            // is why StartTurn and UpdateTurn dereference link.rotor unchecked.
            const TSpriteStates* linked = FindElementByMutex(SaturateCast<int>(link.x));
            if (!linked || !IsRotor(*linked))
            {
                GameLog("rotor %d links %g, which is no rotor", e.mutex, static_cast<double>(link.x));
                continue;
            }
            m_Links[i].push_back({IndexOf(linked), link.y > 0.0f});
        }
    }
}

// Needs m_TurnStep and m_RotorIndex already set. "first_angle" counts steps: with 12 steps to a
// turn, 3 gives 3 * 0.5236 = 1.571, a quarter turn.
void CCollectFlower::PlaceOnRotors()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        e.angle = static_cast<float>(e.first_angle) * m_TurnStep;
        e.brush = e.sequence;
        if (IsPiece(e))
        {
            if (TSpriteStates* rotor = RotorOf(e); rotor && rotor != &e)
            {
                e.position = rotor->position;
                // The offset is saved before the rotor's angle is added; every later angle of the
                // piece is rebuilt from it.
                e.spareAngle = e.angle;
                e.angle += rotor->angle;
            }
        }
        e.angle = WrapToTwoPi(e.angle);
    }
    // A rotor listed after its piece had no angle yet when the loop reached the piece. This second
    // pass, with all rotors placed, makes the result independent of the list order.
    UpdateLinkedAngles();
}

bool CCollectFlower::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Rotor 1 sets the step for all rotors: 12 "angles" give 2 pi / 12 = 0.5236. With no rotor 1,
    // or a count of 0 or less, the previous step stays.
    if (const TSpriteStates* first = FindElementByMutex(1))
    {
        if (first->angles > 0)
            m_TurnStep = kTwoPi / static_cast<float>(first->angles);
        else if (first->angles < 0)
            GameLog("rotor 1 has %d steps; the step stays %g", first->angles, static_cast<double>(m_TurnStep));
    }
    // The rotor table comes before PlaceOnRotors, which finds each piece's rotor through it.
    FindRotors();
    ReadLinks();
    PlaceOnRotors();
    m_ActionState = kIdle;
    m_Turning = m_FirstSelected = m_SecondSelected = -1;
    return loaded;
}

void CCollectFlower::ResetPlay()
{
    // Everything as loaded, the members a swap borrows ("need_position", "min_length") too.
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, 1);
    m_ActionState = kIdle;
    m_Turning = m_FirstSelected = m_SecondSelected = -1;
    // Tested last, since it reads the positions and sequences just restored; a layout that starts
    // assembled counts as solved at once.
    m_Solved = IsFlowerAssembled();
}

// The 0.01 shift moves the wrap point just below zero, so rounding near a full turn does not make
// the angle jump: a sum of 6.2830 becomes about -0.0002 instead of staying near 2 pi. Pieces
// without a rotor keep their angle.
void CCollectFlower::UpdateLinkedAngles()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* rotor = RotorOf(e);
        if (!rotor || rotor == &e)
            continue;
        const float angle = e.spareAngle + rotor->angle;
        e.angle = WrapToTwoPi(angle + 0.01f) - 0.01f;
    }
}

// The positions are compared exactly, which works because a piece's place is copied from a rotor
// or from another piece, not computed. Angles play no part in this test.
bool CCollectFlower::IsFlowerAssembled()
{
    return EveryHungPiece([](const TSpriteStates& piece, const TSpriteStates& rotor) {
        return rotor.mutex == piece.paint && rotor.position == piece.position;
    });
}

bool CCollectFlower::PassesPairTest(const TSpriteStates* a, const TSpriteStates* b) const
{
    if (!a || !b || a == b)
        return false;
    // This is the cosine of the angle between the two; below -0.9 they point within about 26
    // degrees of opposite ways. The negated comparison also rejects NaN.
    const float facing = std::cos(a->angle) * std::cos(b->angle) + std::sin(a->angle) * std::sin(b->angle);
    if (!(facing < -0.9f))
        return false;
    // Opposite directions may also mean back to back, so the tips must lie nearer each other than
    // the centres. With centres 100 apart and w = 30, facing pieces have tips 40 apart and pass;
    // back to back they are 160 apart and fail. The first piece's width serves for both, and a
    // width of 0 fails, as the distances are then equal.
    const float w = a->statesSprites.empty() || !a->statesSprites.front() ? 0.0f : a->statesSprites.front()->GetRegionWidth();
    const engVector tipA = a->position + engVector(w * std::cos(a->angle), w * std::sin(a->angle));
    const engVector tipB = b->position + engVector(w * std::cos(b->angle), w * std::sin(b->angle));
    const float distance = (a->position - b->position).Length();
    if (!((tipA - tipB).Length() < distance))
        return false;
    if (distance > m_Words.divide_max_lim)
        return false;
    // f is the part of a quarter turn past the last whole quarter. Up to 0.1 of a quarter (9
    // degrees) past passes, but only under 0.01 short of the next: 1.70 gives f = 0.08 and passes,
    // 1.56 gives 0.993, is set to 0 and passes, 1.50 gives 0.95 and fails.
    const float q = a->angle / kQuarter;
    float f = q - std::trunc(q);
    if (1.0f - f < 0.01f)
        f = 0.0f;
    return std::fabs(f) <= 0.1f;
}

void CCollectFlower::StartTurn(int index)
{
    TSpriteStates& rotor = *ElementAt(index);
    m_Turning = index;
    for (int piece : {m_FirstSelected, m_SecondSelected})
        if (TSpriteStates* selected = ElementAt(piece))
            SetElementState(selected, 1);
    // Starting a turn drops a half-made selection, so a piece picked before the turn cannot pair
    // with one picked after it.
    m_FirstSelected = m_SecondSelected = -1;
    m_ActionState = kTurning;
    PlayNamedSound(rotor.press_sound);
    // The target is left unwrapped, because UpdateTurn compares it with a growing angle: from 6.0
    // a step of 0.524 aims at 6.524, not at 0.241.
    rotor.spareAngle = rotor.angle + m_TurnStep;
    for (const TRotorLink& link : LinksOf(index))
    {
        TSpriteStates& linked = *ElementAt(link.rotor);
        linked.spareAngle = link.opposite ? linked.angle - m_TurnStep : linked.angle + m_TurnStep;
    }
}

// Stores everything the swap needs up front, since positions and offsets change on the way.
// "drawPosition" is the current flight target, "need_position" the final place, "min_length" the
// offset to take over, and "pressTimer" the offset after the half turn. As the two face each
// other, a half turn brings each close to the other's angle: with 0 and pi, the first ends at pi.
// Taking the other's offset on landing then hardly shows.
void CCollectFlower::StartSwap()
{
    TSpriteStates& a = *ElementAt(m_FirstSelected);
    TSpriteStates& b = *ElementAt(m_SecondSelected);
    m_ActionState = kSwapping;
    const engVector middle = (a.position + b.position) * 0.5f;
    PlayNamedSound(a.user_sound1);
    a.drawPosition = b.drawPosition = middle;
    a.need_position = b.position;
    b.need_position = a.position;
    a.min_length = b.spareAngle;
    b.min_length = a.spareAngle;
    a.pressTimer = a.spareAngle + kPi;
    b.pressTimer = b.spareAngle + kPi;
}

float CCollectFlower::LandedAngle(float angle) const
{
    return m_FlowerMoves.landNearZero ? WrapToTwoPi(angle + 0.01f) - 0.01f : WrapToTwoPi(angle);
}

// The angles are relinked before the test, which subclasses can override. With solvedNextFrame the
// solved flag is left alone here, and kAssembled, which takes no clicks, waits for Step to set it.
void CCollectFlower::EndMove()
{
    m_ActionState = kIdle;
    UpdateLinkedAngles();
    if (!m_FlowerMoves.solvedNextFrame)
        m_Solved = IsFlowerAssembled();
    else if (IsFlowerAssembled())
        m_ActionState = kAssembled;
}

void CCollectFlower::UpdateTurn(float dt)
{
    TSpriteStates* turning = ElementAt(m_Turning);
    if (!turning)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& rotor = *turning;
    const float f = SpeedOr1(m_Words.step) * dt;
    rotor.angle += f;
    // Only the clicked rotor decides when the turn ends; the linked ones move by the same amount
    // and land in the same frame. Landing takes the stored target, so a frame's overshoot does not
    // add up over many turns.
    const bool going = rotor.spareAngle > rotor.angle;
    for (const TRotorLink& link : LinksOf(m_Turning))
    {
        // A rotor that links itself has already moved by f above and would otherwise move twice.
        if (link.rotor == m_Turning)
            continue;
        TSpriteStates& linked = *ElementAt(link.rotor);
        if (going)
            linked.angle += link.opposite ? -f : f;
        else
            linked.angle = LandedAngle(linked.spareAngle);
    }
    if (going)
    {
        UpdateLinkedAngles();
        return;
    }
    rotor.angle = LandedAngle(rotor.spareAngle);
    if (m_FlowerMoves.landNearZero)
        rotor.spareAngle = rotor.angle;
    m_Turning = -1;
    EndMove();
}

// The stage is read from the flight targets, with no counter. Both start at the middle; once the
// pieces arrive and finish the half turn, the targets become the two final places, and the next
// arrival ends the swap. The final places always differ, because the pair test rejects two pieces
// at one spot, so the second arrival is not taken for the first.
void CCollectFlower::UpdateSwap(float dt)
{
    TSpriteStates* first = ElementAt(m_FirstSelected);
    TSpriteStates* second = ElementAt(m_SecondSelected);
    if (!first || !second)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& a = *first;
    TSpriteStates& b = *second;
    const float v = SpeedOr1(m_Words.coeff_swap);
    // Both results are stored before they are tested; calls placed inside the || would leave the
    // second piece standing while the first moves.
    const bool movingA = MovePointToward(a.position, a.drawPosition, v, dt);
    const bool movingB = MovePointToward(b.position, b.drawPosition, v, dt);
    if (movingA || movingB)
    {
        if (!m_FlowerMoves.halfTurnWhenMet)
            UpdateLinkedAngles();
        return;
    }
    const bool met = a.drawPosition == b.drawPosition;
    if (met && m_FlowerMoves.halfTurnWhenMet)
    {
        // The half turn, then each flies on to the other's place.
        const bool turningA = MoveValueTowardWithStep(a.spareAngle, a.pressTimer, 3.0f * v, dt);
        const bool turningB = MoveValueTowardWithStep(b.spareAngle, b.pressTimer, 3.0f * v, dt);
        if (!turningA && !turningB)
        {
            a.drawPosition = a.need_position;
            b.drawPosition = b.need_position;
        }
        UpdateLinkedAngles();
        return;
    }
    // Without the half turn there is no second flight: the pieces are set on their final places in
    // the frame they meet.
    if (met)
    {
        a.drawPosition = a.position = a.need_position;
        b.drawPosition = b.position = b.need_position;
    }
    // Offset and "sequence" change hands together, before EndMove rebuilds the angles. With offset
    // and rotor (0.5, 3) against (3.6, 7), the first piece ends with (3.6, 7), which is exactly
    // the angle the second had.
    a.spareAngle = a.min_length;
    b.spareAngle = b.min_length;
    std::swap(a.sequence, b.sequence);
    SetElementState(&a, 1);
    SetElementState(&b, 1);
    m_FirstSelected = m_SecondSelected = -1;
    EndMove();
}

// Clicking the selected piece again makes it the second choice as well; the pair test refuses a
// piece paired with itself, so that click lets it go.
void CCollectFlower::SelectForSwap(int piece)
{
    TSpriteStates& picked = *ElementAt(piece);
    SetElementState(&picked, 3);
    if (m_FirstSelected < 0)
    {
        m_FirstSelected = piece;
        if (m_FlowerMoves.pickSounds)
            PlaySound(picked.press_sound);
    }
    else if (m_SecondSelected < 0)
    {
        m_SecondSelected = piece;
        if (m_FlowerMoves.pickSounds)
            PlaySound(ElementAt(m_FirstSelected)->press_sound);
    }
    SwapOrLetGo();
}

void CCollectFlower::SwapOrLetGo()
{
    if (m_FirstSelected < 0 || m_SecondSelected < 0)
        return;
    if (PassesPairTest(ElementAt(m_FirstSelected), ElementAt(m_SecondSelected)))
    {
        StartSwap();
        return;
    }
    SetElementState(ElementAt(m_FirstSelected), 1);
    SetElementState(ElementAt(m_SecondSelected), 1);
    m_FirstSelected = m_SecondSelected = -1;
}

// A skipped string leaves no gap, so a pair's index need not match its string's: "3|0.5", "bad",
// "4 | 1" gives (3, 0.5) and (4, 1).
std::vector<std::pair<int, float>> CCollectFlower::ReadGoalPairs(const std::vector<std::string>& strings)
{
    std::vector<std::pair<int, float>> pairs;
    for (const std::string& text : strings)
    {
        std::string bare;
        for (const char c : text)
            if (!engIsBlank(c))
                bare += c;
        std::vector<std::string> pieces;
        SplitString(pieces, bare, "|");
        if (pieces.size() != 2)
            continue;
        pairs.emplace_back(engLeadingInt(pieces[0]), engParseFloat(pieces[1]).value);
    }
    return pairs;
}

// Clicks are looked at only in kIdle, so those made during a move are dropped, not queued. A move
// starts on the click's frame and first advances on the next.
void CCollectFlower::Step(const TMiniInput& input, float dt)
{
    switch (m_ActionState)
    {
    case kIdle:
        if (!input.under || !input.click)
            break;
        if (IsRotor(*input.under))
            StartTurn(input.underIndex);
        else if (IsSwappable(*input.under))
            SelectForSwap(input.underIndex);
        break;
    case kTurning:
        UpdateTurn(dt);
        break;
    case kSwapping:
        UpdateSwap(dt);
        break;
    case kAssembled:
        if (input.open)
            m_Solved = true;
        break;
    default:
        break;
    }
}

// Must run only once per move: the phase stays as it was, so a second call during a swap would
// exchange the sequences back while the places and offsets stay exchanged. KeepState meets this by
// putting the saved elements back afterwards.
void CCollectFlower::CompleteMoveInPlace()
{
    TSpriteStates* turning = ElementAt(m_Turning);
    TSpriteStates* first = ElementAt(m_FirstSelected);
    TSpriteStates* second = ElementAt(m_SecondSelected);
    if (m_ActionState == kTurning && turning)
    {
        turning->angle = WrapToTwoPi(turning->spareAngle);
        for (const TRotorLink& link : LinksOf(m_Turning))
            if (link.rotor != m_Turning)
                ElementAt(link.rotor)->angle = WrapToTwoPi(ElementAt(link.rotor)->spareAngle);
    }
    else if (m_ActionState == kSwapping && first && second)
    {
        for (TSpriteStates* piece : {first, second})
        {
            piece->position = piece->need_position;
            piece->spareAngle = piece->min_length;
        }
        std::swap(first->sequence, second->sequence);
    }
    UpdateLinkedAngles();
}

void CCollectFlower::KeepState(TStateKeeper& keep)
{
    // The move under way is written as finished; the running game goes on as it was.
    std::vector<TSpriteStates> running;
    // The copy is taken before the move is completed, and it stays empty when reading or idle; the
    // test below uses that to know whether there is anything to put back.
    if (!keep.Reading() && m_ActionState != kIdle)
    {
        running = Elements();
        CompleteMoveInPlace();
    }
    keep.ElementRuns([this](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Float(e.angle, "angle");
        run.Float(e.spareAngle, "offset");
        run.Int(e.paint, INT_MIN, INT_MAX, "paint");
        run.Int(e.sequence, INT_MIN, INT_MAX, "sequence");
        run.Float(e.position.x, "x");
        run.Float(e.position.y, "y");
    });
    if (!running.empty())
    {
        // Same size: the elements keep their places in the list, and every index its element.
        std::copy(running.begin(), running.end(), Elements().begin());
    }
    if (!keep.Reading())
        return;
    // A kept state holds no move and no selection, so the phase and indices are cleared. The
    // solved flag is worked out from the board read, so a board saved in kAssembled comes back
    // solved at once.
    m_ActionState = kIdle;
    m_Turning = m_FirstSelected = m_SecondSelected = -1;
    UpdateLinkedAngles();
    m_Solved = IsFlowerAssembled();
}

void CCollectFlower::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The rounded width of the first look, the same length PassesPairTest uses to find a piece's
    // tip; 0 without a look.
    const auto reach = [](int, const TSpriteStates& e) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        return std::to_string(std::lround(look ? look->GetRegionWidth() : 0.0f));
    };
    sheet.Answer("flower")
        .Int("phase", m_ActionState)
        .Ready()
        .Int("step", [this] { return std::lround(m_TurnStep * 1000.0f); })
        .Rows("e", nullptr, {Id(), Mutex(), RoundedPlace(), Milliradians(), Field(&TSpriteStates::sequence),
                             Field(&TSpriteStates::paint), Of(reach)});
}

DEFINE_GAME_CREATOR(CCollectFlower)
