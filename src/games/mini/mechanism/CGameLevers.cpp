/*
 * Plays a puzzle in which each lever moves a numbered group of pieces on by one picture, and it is
 * solved when all pieces show their last one. A lever's "mutex" holds the number that its pieces
 * carry in "sequence". A click on a lever starts its animation, or goes straight to the work if it
 * has none; Work then advances the pieces and judges the result. Only one lever works at a time,
 * tracked by m_ActiveLever, and drawing reads the same state to fade the pieces during the
 * animation.
 */
#include "games/mini/mechanism/CGameLevers.h"

#include "data/TSpriteStates.h"
#include "engine/CFrameAnimation.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "media/CAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// A press on a drawn element, its turn undone; levers light under the pointer and the cursor
// follows. Input opens at 700 ms of play after every load; the hint button is set from then
// on, under a dialog too. The work under way ends before a save.
constexpr TMiniGameRow kGameLeversRow = {
    .name = "CGameLevers",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .turned = true, .hover = EHover::ByRole, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

// The cap keeps the count well inside int, so that adding 1 to an entry index cannot overflow. It
// never exceeds the real size, so an index below it is valid.
int EntryCount(const TSpriteStates& e)
{
    return static_cast<int>(std::min<size_t>(e.statesSprites.size(), 1u << 20));
}

// Drawn at all: shown, with entries, and no piece-numbered lever.
bool IsDrawn(const TSpriteStates& e)
{
    if (!e.visible || e.statesSprites.empty())
        return false;
    // Elements of "sequence" 0 draw through the template's look and need no entry check. A piece
    // is drawn by indexing its entries with "currentState", so an index out of range must be
    // turned away here.
    if (e.sequence == 0)
        return true;
    return CGameLevers::IsPiece(e) && e.currentState >= 0 && e.currentState < EntryCount(e);
}
} // namespace

CGameLevers::CGameLevers() : CTemplateMiniGame(kGameLeversRow) {}

// The map owns the animations. Levers that name the same one share a single entry, so each is
// destroyed once; negative ids stand for none.
CGameLevers::~CGameLevers()
{
    for (auto& [name, id] : m_LeverAnimations)
        if (id >= 0)
            g_AnimationManager.Destroy(&id, false);
}

// The running animation is stopped before the elements it belongs to are replaced. Created
// animations stay in the map across loads, and only names not yet seen are created.
bool CGameLevers::LoadDescription(const char* path)
{
    StopAnimation();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        if (!e.dialog.empty() && !m_LeverAnimations.count(e.dialog))
            m_LeverAnimations[e.dialog] = g_AnimationManager.Create(e.dialog.c_str());
        const int count = EntryCount(e);
        if (count == 0)
            continue;
        // With three entries, 0 to 2 are accepted, while -1 or 3 starts at entry 0. That keeps the
        // index valid for drawing. The message is held back when the load failed.
        if (e.first_state >= 0 && e.first_state < count)
            e.currentState = e.first_state;
        else
        {
            if (loaded)
                GameLog("element %d: its \"first_state\" %d is none of its %d entries; it starts at 0", e.id,
                        e.first_state, count);
            e.currentState = 0;
        }
    }
    m_Phase = kWaiting;
    m_ActiveLever = -1;
    return loaded;
}

void CGameLevers::ResetPlay()
{
    // Put back at the end, so that a reset neither solves the game nor takes a solution away,
    // whatever restoring the layout does to the flag.
    const bool solved = m_Solved;
    StopAnimation();
    RestoreStartLayout();
    m_Phase = kWaiting;
    m_ActiveLever = -1;
    m_Solved = solved;
}

// Only stops playback. The animation itself remains in the map for the lever's next use, so
// calling this with nothing running is harmless.
void CGameLevers::StopAnimation()
{
    if (m_LeverAnimation >= 0)
        g_AnimationManager.Stop(m_LeverAnimation);
    m_LeverAnimation = -1;
}

int CGameLevers::PickByGame(const engVector& point)
{
    TElementFilter drawn;
    drawn.scenery = true;
    drawn.shownOnly = true;
    drawn.pickableOnly = true;
    return FindElementAtRotated(point, drawn);
}

// Shares its test with DrawElement, so a lever hidden behind its own animation cannot be picked
// either.
bool CGameLevers::IsPickable(const TSpriteStates& e)
{
    return IsDrawn(e);
}

// For a piece the look is the entry index itself, counted from 0. A number outside its entries is
// dropped and the piece keeps its picture, which keeps the index valid for DrawElement.
void CGameLevers::SetLook(TSpriteStates& element, int look)
{
    if (IsPiece(element))
    {
        if (look >= 0 && look < EntryCount(element))
            element.currentState = look;
        return;
    }
    CTemplateMiniGame::SetLook(element, look);
}

// Wraps after the last entry: with three entries the states run 0, 1, 2, 0. DrawElement works out
// the following entry in the same way, and the two must agree or the fade would end on a different
// picture.
void CGameLevers::AdvanceState(TSpriteStates& e)
{
    const int next = e.currentState + 1;
    e.currentState = next >= EntryCount(e) ? 0 : next;
}

// A piece is done on its last entry, so one with four entries must stand at 3. Levers and scenery
// do not count, and with no pieces at all the answer is true.
bool CGameLevers::AllPiecesSolved() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    return std::all_of(elements.begin(), elements.end(), [](const TSpriteStates& e) {
        return !(e.sequence > 0 && e.mutex == 0) || e.currentState + 1 == EntryCount(e);
    });
}

// Gives -1 both for a name that is not in the map and for an animation that could not be created;
// Step then does the work without one.
int CGameLevers::AnimationOf(const TSpriteStates& lever) const
{
    const auto it = m_LeverAnimations.find(lever.dialog);
    return it == m_LeverAnimations.end() ? -1 : it->second;
}

// Lever number 2 advances every element with "mutex" 0 and "sequence" 2, and never itself. The
// solved flag is assigned afresh each time, so moving a piece off its last entry clears it. An
// empty element list would pass AllPiecesSolved, hence the extra condition on the load.
void CGameLevers::Work()
{
    if (const TSpriteStates* lever = ElementAt(m_ActiveLever))
    {
        const int number = lever->mutex;
        std::vector<TSpriteStates>& elements = Elements();
        for (size_t i = 0; i < elements.size(); ++i)
            if (static_cast<int>(i) != m_ActiveLever && elements[i].mutex == 0 && elements[i].sequence == number)
                AdvanceState(elements[i]);
    }
    m_ActiveLever = -1;
    m_Phase = kWaiting;
    m_Solved = HasPlayableLoad() && AllPiecesSolved();
}

void CGameLevers::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kWaiting:
    {
        if (!input.click || !input.under || !IsLever(*input.under))
            break;
        m_ActiveLever = input.underIndex;
        const int animation = AnimationOf(*input.under);
        if (animation < 0)
        {
            // Without an animation the work waits for the next step, and the lever's sound is not
            // played.
            m_Phase = kWorkDue;
            break;
        }
        PlayNamedSound(input.under->user_sound1);
        m_Phase = kAnimating;
        m_LeverAnimation = animation;
        g_AnimationManager.Restart(animation);
        g_AnimationManager.Play(animation, true, false, false);
        // The animation is drawn in the lever's place, so the lever itself must vanish or both
        // would be seen.
        input.under->visible = false;
        break;
    }
    case kAnimating:
    {
        TSpriteStates* lever = ElementAt(m_ActiveLever);
        if (m_LeverAnimation < 0 || !lever)
        {
            m_Phase = kWorkDue;
            break;
        }
        g_AnimationManager.Update(m_LeverAnimation, dt);
        // When the step is asked to finish, the animation counts as over at once: the lever shows
        // again and its pieces move in this same step, leaving nothing half done.
        const bool playing = !input.finishing && g_AnimationManager.IsPlaying(m_LeverAnimation);
        lever->visible = !playing;
        if (playing)
            break;
        StopAnimation();
        Work();
        break;
    }
    case kWorkDue:
        Work();
        break;
    default:
        m_Phase = kWaiting;
        break;
    }
}

// Only the looks are kept, not the phase or the active lever, so a lever at work has to be
// finished before this is called.
void CGameLevers::KeepState(TStateKeeper& keep)
{
    keep.EachElement([](int index, TKeptItem& item) { item.Look(index, "state"); });
}

void CGameLevers::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (IsDrawn(*e))
    {
        TElementLook look;
        if (ChosenLook(index, look))
        {
            if (e->sequence == 0)
                DrawLook(look);
            else
            {
                const int count = EntryCount(*e);
                look.sprite = e->statesSprites[static_cast<size_t>(e->currentState)];
                // The pieces the working lever moves fade into their next entry over the
                // animation's second half.
                const TSpriteStates* lever = ElementAt(m_ActiveLever);
                const CFrameAnimation* part = m_Phase == kAnimating && m_LeverAnimation >= 0
                                                  ? g_AnimationManager.GetCurrentAnimation(m_LeverAnimation)
                                                  : nullptr;
                const TAnimInstance* instance = part ? g_AnimationManager.GetInstance(m_LeverAnimation) : nullptr;
                // A part of one frame or none gives a half of 0, which means no fade and also
                // keeps the division below from being by zero.
                const int half = part ? part->frameCount / 2 : 0;
                const int past = instance && instance->state ? instance->state->frame - half : -1;
                if (lever && e->sequence == lever->mutex && half != 0 && past >= 0)
                {
                    // With 40 frames the half is 20, so frame 30 is 10 past it: the next entry
                    // gets alpha 127 and the current one 128. Before frame 20 only the current
                    // entry is drawn.
                    const float faded = std::clamp(std::trunc(static_cast<float>(past) / static_cast<float>(half) * 255.0f), 0.0f, 255.0f);
                    TElementLook next = look;
                    next.sprite = e->statesSprites[static_cast<size_t>(e->currentState + 1 >= count ? 0 : e->currentState + 1)];
                    next.alpha = faded;
                    DrawLook(next);
                    look.alpha = 255.0f - faded;
                }
                DrawLook(look);
            }
        }
    }
    // Stands outside the drawn test because the lever is hidden while its animation plays. The
    // place comes from the lever's "need_position".
    if (m_LeverAnimation >= 0 && index == m_ActiveLever)
    {
        const float scale = 1.0f;
        g_AnimationManager.Render(m_LeverAnimation, e->need_position.x, e->need_position.y, 0.0f, &scale, nullptr);
    }
}

void CGameLevers::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The entry count in each row comes from EntryCount, the figure AdvanceState wraps at and
    // AllPiecesSolved measures against.
    sheet.Answer("levers")
        .Kind("levers")
        .Int("phase", m_Phase)
        .Open()
        .Ready()
        .Solved()
        .Int("active", m_ActiveLever)
        .Rows("e", nullptr,
              {Index(), Mutex(), Field(&TSpriteStates::sequence), Look(),
               Of([](int, const TSpriteStates& e) { return std::to_string(EntryCount(e)); }), Shown(), TurnedClick()});
}

DEFINE_GAME_CREATOR(CGameLevers)
