/*
 * Lets the player pick two lenses, swaps their places with a glide and compares each goal place's
 * sum with the sum it needs. Step runs the phases: waiting collects the two picks in m_Exchange,
 * exchanging moves the pair, and FinishExchange recounts and goes on to won or back to waiting.
 * m_Sums is derived from the elements' positions, so the load, the reset, a finished exchange and
 * a restored save each recount it after placing the elements. The rules read "position" while the
 * picture is drawn at "drawPosition", so code that places an element directly must set both.
 */
#include "games/mini/turning/CLenses.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>

namespace
{
// A press takes the engine's down edge more than 500 ms of play after the load; the lenses
// light under the pointer (their turn undone) and set the cursor. The hint button is set on
// every frame, gated or not.
constexpr TMiniGameRow kLensesRow = {
    .name = "CLenses",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .effects = EElementEffects::AtLoadPlace,
    .kept = EKeptContainer::Points,
};
} // namespace

CLenses::CLenses() : CTemplateMiniGame(kLensesRow) {}

// Turns "rotate" from degrees into radians: 90 becomes about 1.571. Elements with "mutex" 0 keep
// the angle they already have.
void CLenses::SetAngles()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            e.angle = e.rotate * kPi / 180.0f;
}

bool CLenses::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kWaiting;
    // Picks are kept as element indices, which mean nothing once the list has been loaded again.
    m_Exchange.Clear();
    SetAngles();
    for (TSpriteStates& e : Elements())
    {
        e.drawPosition = e.position;
        // The negated test also catches a speed that is not a number. It only logs; the speed
        // stays as loaded.
        if (loaded && IsLens(e) && !(e.speed > 0.0f))
            GameLog("the lens %d has a speed of %g; it arrives at once", e.id, static_cast<double>(e.speed));
    }
    UpdatePlaceSums();
    return loaded;
}

void CLenses::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kLensIdle);
        e.position = e.drawPosition = e.startPosition;
    }
    SetAngles();
    m_Phase = kWaiting;
    m_Exchange.Clear();
    // Must follow the loop above, since the sums depend on who stands where.
    UpdatePlaceSums();
}

void CLenses::UpdatePlaceSums()
{
    std::vector<TSpriteStates>& elements = Elements();
    // One entry per element, so a sum shares its element's index; entries of elements that are not
    // goal places stay 0.
    m_Sums.assign(elements.size(), 0.0f);
    for (size_t p = 0; p < elements.size(); ++p)
    {
        if (!IsGoal(elements[p]))
            continue;
        // Places are compared exactly, so a lens even slightly off counts as absent. The goal
        // place matches its own position, so the search ends on an element in any case. Example: a
        // lens of value 5 listed before a goal place of value 3 gives 5 + 3 = 8.
        const auto on = std::find_if(elements.begin(), elements.end(),
                                     [&](const TSpriteStates& q) { return q.position == elements[p].position; });
        m_Sums[p] = on->max_height + elements[p].max_height;
    }
}

// A goal place without an entry in m_Sums counts as unmet, and the sums are compared without
// tolerance: 8 meets a need of 8, 8.001 does not. Without goal places the answer is true. It reads
// m_Sums as it stands, so call UpdatePlaceSums first.
bool CLenses::AreSlotsSatisfied() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t p = 0; p < elements.size(); ++p)
        if (IsGoal(elements[p]) && !(p < m_Sums.size() && elements[p].min_height == m_Sums[p]))
            return false;
    return true;
}

void CLenses::FinishExchange()
{
    // The looks are put back while the exchange can still name its chosen lenses, before EndPair.
    // The recount comes after EndPair, so that it sees the places as the exchange leaves them.
    for (int index : m_Exchange.Chosen())
        SetElementState(ElementAt(index), kLensIdle);
    m_Exchange.EndPair(Elements());
    UpdatePlaceSums();
    m_Phase = AreSlotsSatisfied() ? kWon : kWaiting;
}

void CLenses::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kWaiting:
        if (input.click && input.under && IsLens(*input.under))
        {
            SetElementState(input.under, kLensSelected);
            PlayNamedSound(input.under->press_sound);
            // A lens chosen again loses the selected look; a first choice keeps it while the
            // second is awaited. A pair starts its exchange at once, and gliding begins with the
            // next Step.
            const TPickTwoExchange::EChoice choice = m_Exchange.Choose(Elements(), input.underIndex).what;
            if (choice == TPickTwoExchange::EChoice::Again)
                SetElementState(input.under, kLensIdle);
            else if (choice == TPickTwoExchange::EChoice::Paired)
            {
                m_Exchange.ExchangePair(Elements());
                m_Phase = kExchanging;
            }
        }
        break;
    case kExchanging:
    {
        TSpriteStates* first = ElementAt(m_Exchange.PairFirst());
        TSpriteStates* second = ElementAt(m_Exchange.PairSecond());
        // When an index no longer names an element the exchange is dropped, with no recount and no
        // test for the win.
        if (!first || !second)
        {
            m_Exchange.EndPair(Elements());
            m_Phase = kWaiting;
            break;
        }
        // A save's finish ends the glide now.
        if (input.finishing)
        {
            FinishExchange();
            break;
        }
        PlayNamedSoundUnlessPlaying(first->move_sound);
        PlayNamedSoundUnlessPlaying(second->move_sound);
        // Glide returns false once the pair has arrived, and the result is counted in that same
        // Step.
        if (!m_Exchange.Glide(Elements(), dt))
            FinishExchange();
        break;
    }
    case kWon:
        // Reached on the Step after the winning exchange, or on the first Step after a winning
        // layout was restored.
        m_Solved = true;
        break;
    default:
        break;
    }
}

bool CLenses::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!ChosenLook(index, look) || !e)
        return false;
    // Replaces the place ChosenLook gave, so that a gliding lens is shown on its way.
    look.place = m_Puzzle.field_data.position + e->drawPosition;
    return true;
}

void CLenses::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CLenses::KeepState(TStateKeeper& keep)
{
    // Per element its position, then (its angle, 0).
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        // A save that ends early leaves the remaining elements as they are; one that ends after a
        // position keeps the present angle.
        if (!run.HasMore())
            return;
        run.Float(e.position.x, "position");
        run.Float(e.position.y, "position");
        e.drawPosition = e.position;
        if (!run.HasMore())
            return;
        run.Float(e.angle, "angle");
        run.Constant(0.0);
    });
    if (keep.Reading())
    {
        m_Exchange.Clear();
        UpdatePlaceSums();
        // Saved with every sum right (the won exchange ended by the save, or won): the game
        // ends without another exchange.
        m_Phase = AreSlotsSatisfied() ? kWon : kWaiting;
    }
}

void CLenses::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto sum = [this](int i, const TSpriteStates&) {
        return ReportNumber(static_cast<size_t>(i) < m_Sums.size() ? m_Sums[static_cast<size_t>(i)] : 0.0f);
    };
    sheet.Answer("lenses")
        .Kind("lenses")
        .Open()
        .Int("phase", m_Phase)
        .Int("selected", [this] { return long{m_Exchange.Selected()}; })
        .Joined("goals", IsGoal, {Index(), Place(), Of(sum), Field(&TSpriteStates::min_height), Field(&TSpriteStates::max_height)})
        .Rows("e", IsLens, {Index(), TurnedClick(), Place(), Field(&TSpriteStates::max_height), Look()});
}

DEFINE_GAME_CREATOR(CLenses)
