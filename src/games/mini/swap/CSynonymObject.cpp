/*
 * Runs a matching puzzle as a small state machine over numbered groups of element indices. A load
 * sorts the elements into m_Groups; picking, drawing and the search for a target then look up the
 * group that m_Group names. Step goes from idle to carrying on a release, and Drop leads on to
 * pausing after a match or to returning after a miss. The end of a pause raises m_Group, and the
 * game is solved once that number has no entry in the map. m_Carried stays set while an element
 * glides back, but is cleared at once on a match.
 */
#include "games/mini/swap/CSynonymObject.h"

#include "data/TSpriteStates.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <cstdint>

namespace {

// Input counts once more than 700 ms of play have passed; a release picks up and puts down; the
// game's own search finds the current group's elements, the cursor following; the game lights
// them; elements are drawn by the game, hidden or not (the background, then the current
// group); the step sets the solved flag; the state is the current group number.
constexpr TMiniGameRow kSynonymObjectRow = {
    .name = "CSynonymObject",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// Of SpritesOverlapByAlpha: a pixel counts above this alpha.
constexpr float kOverlapAlpha = 0.2f;

} // namespace

CSynonymObject::CSynonymObject() : CTemplateMiniGame(kSynonymObjectRow) {}

bool CSynonymObject::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    BuildGroups();
    if (loaded && m_Groups.empty())
        GameLog("mutex: no element is in a group; the game cannot be won");
    // A return at a negative or endless speed would never end (or leave the board): logged, a
    // negative one taken by its size, one that is no number as 1.
    m_Speed = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    if (!std::isfinite(m_Speed))
        m_Speed = check.PositiveOr(-1.0f, 1.0f, "step");
    else if (m_Speed < 0.0f)
        m_Speed = check.PositiveOr(m_Speed, -m_Speed, "step");
    // With NaN or plus infinity the countdown in Step would never fall below 0 and the next group
    // would never show, so such a pause becomes 0.
    m_Pause = std::isfinite(m_Words.pause_time) ? m_Words.pause_time : 0.0f;
    m_Group = FirstGroup();
    RestartGroupPlay();
    return loaded;
}

void CSynonymObject::BuildGroups()
{
    m_Groups.clear();
    bool logged = false;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const int group = Elements()[i].mutex;
        // The greatest number has no group after it to end on.
        if (group == INT32_MAX && !logged)
            GameLog("mutex %d: no group number, left out", group);
        logged = logged || group == INT32_MAX;
        if (group != 0 && group != INT32_MAX)
            m_Groups[group].push_back(static_cast<int>(i));
    }
    // Counts up from the smallest number to the first gap: groups 1, 2 and 4 give 3, so group 4 is
    // never reached. Without groups it stays 0. Leaving INT32_MAX out of the map keeps the
    // increment from overflowing.
    m_End = FirstGroup();
    while (m_Groups.count(m_End))
        ++m_End;
}

// Clears the play's own state only; ResetPlay sets the looks itself before calling this.
// m_PauseLeft needs no reset, as Drop fills it whenever a pause begins.
void CSynonymObject::RestartGroupPlay()
{
    m_Phase = kIdle;
    m_Carried = -1;
    m_GrabOffset = engVector();
    m_HoverIndex = -1;
    m_FixedStep.Reset();
    m_Effect.Free();
}

void CSynonymObject::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookIdle);
    m_Group = FirstGroup();
    RestartGroupPlay();
}

int CSynonymObject::PickByGame(const engVector& point)
{
    const auto group = m_Groups.find(m_Group);
    if (group == m_Groups.end())
        return -1;
    // Backwards, because DrawOrder draws the members in list order: where two overlap, the one
    // drawn later lies on top and must be found first.
    for (auto it = group->second.rbegin(); it != group->second.rend(); ++it)
        if (HitTestElement(point, ElementAt(*it)))
            return *it;
    return -1;
}

// Searches afresh at each call, so the answer follows m_Group. With a fixed A of sequence 5, a
// fixed B of 7 and a movable C of 7, A is passed over for want of a partner and B is the target.
int CSynonymObject::TargetOfGroup() const
{
    const auto group = m_Groups.find(m_Group);
    if (group == m_Groups.end())
        return -1;
    const std::vector<TSpriteStates>& all = m_Words.Sprites_Desc_States;
    for (const int t : group->second)
    {
        const TSpriteStates& target = all[static_cast<size_t>(t)];
        if (target.accept_good_state)
            continue;
        for (const int other : group->second)
            if (other != t && all[static_cast<size_t>(other)].sequence == target.sequence)
                return t;
    }
    return -1;
}

void CSynonymObject::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    // Only an idle look is raised, so a carried element keeps look 3 while the pointer is on it.
    // The test on the last element below spares look 3 in the same way.
    if (p && p->currentState < kLookOver)
        SetElementState(p, kLookOver);
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p && last->currentState < kLookCarried)
        SetElementState(last, kLookIdle);
    m_HoverIndex = input.underIndex;
}

// Ends the carrying. Step calls this only after it has found the carried element, so b is not null
// here.
void CSynonymObject::Drop(const TMiniInput& input)
{
    (void)input;
    TSpriteStates* b = ElementAt(m_Carried);
    PlayNamedSound(b->press_sound);
    m_Effect.Free();
    const int t = TargetOfGroup();
    TSpriteStates* target = ElementAt(t);
    // No target: the element stays carried.
    if (!target)
        return;
    m_EffectAt = m_Puzzle.field_data.position + target->position + target->particle_fx_delta;
    const TSpriteStates* partner = nullptr;
    // The target was found in this group, so the map already has the entry and the brackets add no
    // empty one, which IsLastGroupDone would take for a group still to play.
    for (const int other : m_Groups[m_Group])
        if (other != t && ElementAt(other)->sequence == target->sequence)
        {
            partner = ElementAt(other);
            break;
        }
    bool overlap = false;
    // The partner only has to have a sprite; the overlap itself is measured between the target and
    // the carried element.
    if (HitSprite(*target) && partner && HitSprite(*partner) && HitSprite(*b))
        overlap = SpritesOverlapByAlpha(HitSprite(*target), target->position.x, target->position.y, HitSprite(*b),
                                        b->position.x, b->position.y, 0.0f, kOverlapAlpha);
    if (overlap && b->sequence == target->sequence)
    {
        PlayNamedSound(b->user_sound1);
        b->position = target->position;
        m_PauseLeft = m_Pause;
        m_Effect.Make(b->particle_fx);
        m_Phase = kPausing;
        // Cleared on a match, so DrawExtras no longer draws the element on top; it shows in its
        // group's order through the pause. Its look stays 3.
        m_Carried = -1;
        m_GrabOffset = engVector();
    }
    else
    {
        if (overlap)
            m_Effect.Make(b->particle_fx_highlight);
        PlayNamedSound(b->user_sound2);
        // m_Carried stays set here: Return needs it to find the element, and DrawExtras keeps it
        // above the others on its way back.
        m_Phase = kReturning;
        m_FixedStep.Reset();
        SetElementState(b, kLookIdle);
    }
    m_Effect.StartAt(m_EffectAt);
}

void CSynonymObject::Return(float dt)
{
    TSpriteStates* b = ElementAt(m_Carried);
    bool moving = b != nullptr;
    // The speed in 333 pixels a second, each fixed step given its own length.
    m_FixedStep.Advance(dt, [&](float step) {
        // One call may run several fixed steps; those left over after the arrival do nothing.
        if (moving)
            moving = MovePointToward(b->position, b->startPosition, m_Speed, step);
    });
    if (moving)
        return;
    // Sets the exact start place, so no rounding from the glide is left. If the element is not
    // found, the phase still goes back to idle instead of hanging.
    if (b)
        b->position = b->startPosition;
    m_Phase = kIdle;
    m_Carried = -1;
    m_GrabOffset = engVector();
    m_Solved = IsLastGroupDone() && HasPlayableLoad();
}

void CSynonymObject::Step(const TMiniInput& input, float dt)
{
    // Leaves before everything else, so the effect, the glide and the pause also stand still while
    // input is closed.
    if (!input.open)
        return;
    Hover(input);
    m_Effect.Advance(dt);
    if (m_Phase == kIdle)
    {
        TSpriteStates* p = input.under;
        if (input.click && p && p->mutex != 0 && p->accept_good_state)
        {
            SetElementState(p, kLookCarried);
            PlayNamedSound(p->press_sound);
            m_Carried = input.underIndex;
            // Keeps the grabbed spot under the pointer. Grabbed at (110, 60) with the element at
            // (100, 50) the offset is (10, 10); with the mouse at (200, 80) the element then
            // stands at (190, 70).
            m_GrabOffset = input.mouse - p->position;
            m_Phase = kCarrying;
        }
    }
    else if (m_Phase == kCarrying)
    {
        TSpriteStates* b = ElementAt(m_Carried);
        if (!b)
            m_Phase = kIdle;
        else
        {
            b->position = input.mouse - m_GrabOffset;
            if (input.click)
                Drop(input);
        }
    }
    else if (m_Phase == kReturning)
        Return(dt);
    else if (m_Phase == kPausing)
    {
        m_PauseLeft -= dt;
        // Tested below 0, not at 0: with a pause of 0 the first pausing step of any positive dt
        // ends it.
        if (m_PauseLeft < 0.0f)
        {
            m_Effect.Free();
            // Goes to the next number, not to the next entry of the map, so a gap in the numbering
            // ends the game.
            ++m_Group;
            m_Phase = kIdle;
            m_Solved = IsLastGroupDone() && HasPlayableLoad();
        }
    }
}

// The background comes first so that the group covers it. An element left out of the groups for
// its number is not drawn, and past the last group only the background remains.
bool CSynonymObject::DrawOrder(std::vector<int>& order)
{
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == 0)
            order.push_back(static_cast<int>(i));
    if (const auto group = m_Groups.find(m_Group); group != m_Groups.end())
        order.insert(order.end(), group->second.begin(), group->second.end());
    return true;
}

void CSynonymObject::DrawExtras()
{
    m_Effect.Draw(m_Alpha);
    if (m_Carried >= 0)
        DrawChosenLook(m_Carried);
}

void CSynonymObject::KeepState(TStateKeeper& keep)
{
    // A group a restore names is started afresh from its described places.
    if (keep.LastInt(m_Group, FirstGroup(), m_End, "group") && keep.Reading())
        RestartGroupPlay();
}

void CSynonymObject::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The row filter also asks for a nonzero "mutex", since m_Group is 0 when there are no groups
    // and the background would be listed otherwise.
    sheet.Answer("synonyms")
        .Kind("synonyms")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("group", m_Group)
        .Int("carried", m_Carried)
        .Int("target", [this] { return long{TargetOfGroup()}; })
        .Rows("e", [this](const TSpriteStates& e) { return e.mutex != 0 && e.mutex == m_Group; },
              {Index(), Click(), Of([](int, const TSpriteStates& e) {
                   return std::string(e.accept_good_state ? "1" : "0");
               }),
               Field(&TSpriteStates::sequence), Place()});
}

DEFINE_GAME_CREATOR(CSynonymObject)
