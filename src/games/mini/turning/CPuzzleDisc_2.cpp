/*
 * Runs a board of discs that turn by a fixed step when pressed and change places in pairs through
 * buttons. A press in Step calls StartTurn or StartSwap, which only set up the move; Advance then
 * carries it out in fixed updates, and EndMove tests for the win and frees the board for the next
 * press. m_Targets holds the angle each element is to reach, by element index, and must be set
 * together with the angle wherever that is assigned directly, as the load, the reset and a
 * restored save do. Angles are radians here, while the description gives degrees.
 */
#include "games/mini/turning/CPuzzleDisc_2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/turning/DiscTurns.h"

namespace
{
constexpr float kDiscDegreesPerRadian = 180.0f / kPi;
// Used when the description's step is not positive.
constexpr float kFallbackStepDegrees = 90.0f;

// A press takes the engine's down edge 700 ms of play after the load; the discs and buttons
// light under the pointer and set the cursor. Both gates hold the hint button too.
constexpr TMiniGameRow kPuzzleDiscRow = {
    .name = "CPuzzleDisc_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};
} // namespace

CPuzzleDisc_2::CPuzzleDisc_2() : CTemplateMiniGame(kPuzzleDiscRow) {}

bool CPuzzleDisc_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kIdle;
    m_Turning = -1;
    m_Exchange.Clear();
    m_FixedStep.Reset();
    // A disc's first turn goes on from where it stands, not towards an absolute step.
    m_Targets.clear();
    // Every element gets an entry, discs or not, so that an element index can be used on m_Targets
    // directly.
    for (const TSpriteStates& e : Elements())
        m_Targets.push_back(e.angle);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kDiscMutex, kDiscMutex, "discs", kDiscsHome);
    // A step of 90 degrees becomes about 1.571 radians.
    m_StepRadians = check.PositiveOr(m_Words.step, kFallbackStepDegrees, "step (degrees a press)") * kPi / 180.0f;
    for (const TSpriteStates& e : Elements())
        if (IsButton(e))
        {
            // Must name the same ids as SwapPair: 3 and 4 for the second button, 1 and 2 for any
            // other.
            const bool second = e.id == kSecondButtonId;
            check.RequireId(second ? 3 : 1, second ? "disc the swap button 12 moves" : "disc a swap button moves");
            check.RequireId(second ? 4 : 2, second ? "other disc the swap button 12 moves" : "other disc a swap button moves");
        }
    return loaded;
}

void CPuzzleDisc_2::ResetPlay()
{
    RestoreStartLayout();
    std::vector<TSpriteStates>& elements = Elements();
    // Rebuilt after the layout is restored; a target left from before would send the next turn on
    // from the old angle.
    m_Targets.clear();
    for (const TSpriteStates& e : elements)
        m_Targets.push_back(e.angle);
    m_Phase = kIdle;
    m_Turning = -1;
    m_Exchange.Clear();
    m_FixedStep.Reset();
}

// Finds the disc named by "parent"; 0 there means no link. A disc that names itself counts as
// unlinked, or one press would raise its target twice.
int CPuzzleDisc_2::LinkedDisc(int index)
{
    const TSpriteStates* disc = ElementAt(index);
    const int linked = disc && disc->parent != 0 ? IndexOf(GetElementById(disc->parent)) : -1;
    return linked == index ? -1 : linked;
}

// Writes both indices even when it fails, so a caller that ignores the result still sees which
// disc is absent.
bool CPuzzleDisc_2::SwapPair(const TSpriteStates& button, int* first, int* second)
{
    const bool pairTwo = button.id == kSecondButtonId;
    *first = IndexOf(GetElementById(pairTwo ? 3 : 1));
    *second = IndexOf(GetElementById(pairTwo ? 4 : 2));
    return *first >= 0 && *second >= 0;
}

void CPuzzleDisc_2::StartTurn(int index)
{
    TSpriteStates& disc = *ElementAt(index);
    // Each press adds one step to the former target: from 90 degrees with a step of 90 the disc
    // heads for 180. Only the target changes here; the angle follows in Advance. The index must be
    // that of an existing element.
    m_Targets[static_cast<size_t>(index)] += m_StepRadians;
    if (const int linked = LinkedDisc(index); linked >= 0)
        m_Targets[static_cast<size_t>(linked)] += m_StepRadians;
    PlayNamedSound(disc.press_sound);
    m_Turning = index;
    m_Phase = kTurning;
}

void CPuzzleDisc_2::StartSwap(const TSpriteStates& button)
{
    int first = -1;
    int second = -1;
    // Without both discs the press has no effect: no sound, and the phase stays idle.
    if (!SwapPair(button, &first, &second))
        return;
    PlayNamedSound(button.press_sound);
    m_Exchange.Exchange(Elements(), first, second);
    m_Phase = kGliding;
}

// Turns and swaps both end here, so a win is judged only once the discs have come to rest.
void CPuzzleDisc_2::EndMove()
{
    m_Turning = -1;
    m_Phase = AreDiscsHome() ? kWon : kIdle;
}

// One update of fixed length for whichever move is running; it does nothing when idle or won. Its
// pace does not depend on the frame rate, because Step decides how many updates a frame gets.
void CPuzzleDisc_2::Advance()
{
    if (m_Phase == kGliding)
    {
        if (!m_Exchange.Glide(Elements(), TFixedStep::kStep))
            EndMove();
        return;
    }
    if (m_Phase != kTurning)
        return;
    TSpriteStates* disc = ElementAt(m_Turning);
    if (!disc)
    {
        EndMove();
        return;
    }
    // A linked disc follows only if "type_no_demo" is set; otherwise the index is -1 and no second
    // disc is moved.
    const int linkedIndex = m_Words.type_no_demo ? LinkedDisc(m_Turning) : -1;
    TSpriteStates* linked = ElementAt(linkedIndex);
    float& target = m_Targets[static_cast<size_t>(m_Turning)];
    // While the next angle differs from the target the turn is still under way. The linked disc is
    // moved by a plain increment and has no arrival test of its own; the pressed disc decides when
    // both stop.
    if (const float next = DiscTurnStep(disc->angle, target); next != target)
    {
        disc->angle = next;
        if (linked)
            linked->angle += kDiscTurnPerUpdate;
        return;
    }
    // Both discs are set to their exact targets, so rounding from the many small increments does
    // not build up over several turns.
    disc->angle = target;
    if (linked)
        linked->angle = m_Targets[static_cast<size_t>(linkedIndex)];
    // Angle and target return to 0 together. A disc going from 270 degrees by 90 reaches 360 and
    // is set to 0, so its next press aims at 90; with only the angle reset it would aim at 450 and
    // spin on past a full turn. An index of -1 is skipped.
    for (int index : {m_Turning, linkedIndex})
        if (TSpriteStates* e = ElementAt(index); e && e->angle >= kFullTurn)
            e->angle = m_Targets[static_cast<size_t>(index)] = 0.0f;
    EndMove();
}

void CPuzzleDisc_2::Step(const TMiniInput& input, float dt)
{
    // Presses made during a move are dropped, not queued, since the phase must be idle.
    if (input.open && input.click && m_Phase == kIdle && input.under)
    {
        if (IsDisc(*input.under))
            StartTurn(input.underIndex);
        else if (IsButton(*input.under))
            StartSwap(*input.under);
    }
    // A save's finish runs the move by updates of its own.
    if (input.finishing)
        Advance();
    else
        m_FixedStep.Advance(dt, [this](float) { Advance(); });
    // Tested after the updates, so a move that wins in this Step also solves the game in this
    // Step. A winning layout restored from a save is solved here too.
    if (m_Phase == kWon)
        m_Solved = true;
}

// "sequence" names the element whose start place is this disc's home. The start place is used
// because that element may itself have been swapped away. The comparison is exact, and an unknown
// id is never home.
bool CPuzzleDisc_2::IsDiscAtHome(const TSpriteStates& disc)
{
    const TSpriteStates* home = GetElementById(disc.sequence);
    return home && disc.position == home->startPosition;
}

// "need_angle" is in degrees: 90 is compared as about 1.571 radians, within the tolerance.
bool CPuzzleDisc_2::IsDiscTurnedRight(const TSpriteStates& disc) const
{
    return AreAnglesEqual(disc.angle, static_cast<float>(disc.need_angle) * kPi / 180.0f, kAngleTolerance);
}

bool CPuzzleDisc_2::AreDiscsHome()
{
    int home = 0;
    for (const TSpriteStates& e : Elements())
        home += IsDisc(e) && IsDiscTurnedRight(e) && IsDiscAtHome(e) ? 1 : 0;
    // The count has to match exactly; a disc must have both the right angle and the right place to
    // be counted.
    return home == kDiscsHome;
}

bool CPuzzleDisc_2::LookOf(int index, TElementLook& look)
{
    if (!ChosenLook(index, look))
        return false;
    // Only the two discs of a running swap are drawn at their moving place; the others keep the
    // place ChosenLook gave.
    if (index == m_Exchange.GlidingFirst() || index == m_Exchange.GlidingSecond())
        look.place = m_Puzzle.field_data.position + ElementAt(index)->drawPosition;
    return true;
}

void CPuzzleDisc_2::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CPuzzleDisc_2::KeepState(TStateKeeper& keep)
{
    // Two points per disc in list order: slot 2k its position, slot 2k + 1 (its angle, 0). Read
    // in saved order, as far as both the saved points and the discs go.
    std::vector<int> discs;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (IsDisc(*ElementAt(i)))
            discs.push_back(i);
    std::vector<int> slots;
    for (int slot = 0; slot < static_cast<int>(discs.size()) * 2; ++slot)
        slots.push_back(slot);
    int read = 0;
    keep.List<int>(slots, [&](int& slot, TKeptItem& item) {
        // On reading, the slot comes from a running count instead of the list. With two discs,
        // slot 3 gives 3 / 2 = 1, the second disc, and 3 % 2 = 1, its angle.
        if (keep.Reading())
            slot = read++;
        // Ends the reading when the save holds more points than the present discs can take.
        if (slot / 2 >= static_cast<int>(discs.size()))
            return false;
        const int index = discs[static_cast<size_t>(slot / 2)];
        TSpriteStates& disc = *ElementAt(index);
        if (slot % 2 == 0)
        {
            item.Float(disc.position.x, "position");
            item.Float(disc.position.y, "position");
            disc.drawPosition = disc.position;
        }
        else
        {
            // The target moves with the restored angle, so that the next turn starts from what was
            // saved.
            if (item.Float(disc.angle, "angle") && keep.Reading())
                m_Targets[static_cast<size_t>(index)] = disc.angle;
            item.Constant(0.0);
        }
        return true;
    });
    // Done only after a read, when places and angles are all in; saving leaves the phase alone.
    if (keep.Reading())
    {
        m_Exchange.Clear();
        // Saved with the discs home (the winning move ended by the save, or won): the game ends
        // without another move.
        m_Phase = AreDiscsHome() ? kWon : kIdle;
        m_Turning = -1;
    }
}

void CPuzzleDisc_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto degrees = [](int, const TSpriteStates& e) { return ReportNumber(e.angle * kDiscDegreesPerRadian); };
    const auto atHome = [this](int, const TSpriteStates& e) { return std::string(IsDiscAtHome(e) ? "1" : "0"); };
    const auto linked = [this](int i, const TSpriteStates&) { return std::to_string(LinkedDisc(i)); };
    const auto pair = [this](int, const TSpriteStates& e) {
        int first = -1;
        int second = -1;
        // The result is ignored on purpose: the report shows both indices, found or not.
        SwapPair(e, &first, &second);
        return std::to_string(first) + "," + std::to_string(second);
    };
    sheet.Answer("discs")
        .Kind("discs")
        .Ready("open")
        .Int("phase", m_Phase)
        .Number("step", [this] { return m_StepRadians * kDiscDegreesPerRadian; })
        .Int("home",
             [this] {
                 // The same test as AreDiscsHome, but giving the number of discs instead of a yes
                 // or no.
                 long home = 0;
                 for (const TSpriteStates& e : Elements())
                     home += IsDisc(e) && IsDiscTurnedRight(e) && IsDiscAtHome(e) ? 1 : 0;
                 return home;
             })
        .Rows("e", [](const TSpriteStates& e) { return IsDisc(e) || IsButton(e); },
              {Index(), ByRole({{IsDisc, {Tag("d"), TurnedClick(), Id(), Look(), Of(degrees), Field(&TSpriteStates::need_angle),
                                          Of(atHome), Of(linked)}},
                                {nullptr, {Tag("b"), TurnedClick(), Id(), Look(), Of(pair)}}})});
}

DEFINE_GAME_CREATOR(CPuzzleDisc_2)
