/*
 * Plays a ring puzzle in which a pressed piece walks backwards round the ring, trading places with
 * its neighbour at each step. Step starts the walk, Walk times it and StepRing does one trade; the
 * win is judged when the walk ends. m_Ring lists element indices by place, and StepRing must
 * change it together with the positions, or the neighbours would no longer be the pieces standing
 * side by side.
 */
#include "games/mini/swap/CSwapObject_8.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Input and the hint button wait until 700 ms of play have passed and stand still under a
// dialog; a piece walks on a press; the pointer finds the shown numbered elements and the
// cursor follows, the game lights them with their sound; the step sets the solved flag; nothing
// is read back.
constexpr TMiniGameRow kSwapObject8Row = {
    .name = "CSwapObject_8",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

} // namespace

CSwapObject_8::CSwapObject_8() : CTemplateMiniGame(kSwapObject8Row) {}

bool CSwapObject_8::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPiece, kPiece, "pieces (mutex 100)");
    // A pause that is no number would never be passed: no pause then.
    m_Pause = std::isfinite(m_Words.pause_time) ? m_Words.pause_time : 0.0f;
    if (loaded && !std::isfinite(m_Words.pause_time))
        GameLog("pause_time is no number: a step every frame");
    BuildRing();
    ShowPlacedPieces();
    // m_Steps and m_Tick need no reset here, as Step zeroes both when a walk starts.
    m_Phase = kPicking;
    m_HoverIndex = -1;
    m_Walker = -1;
    return loaded;
}

void CSwapObject_8::ResetPlay()
{
    // The load's places, angles and "paint" together: the board is the described start.
    CTemplateMiniGame::ResetPlay();
    // Must follow the base reset: the ring is rebuilt in element order, which matches the places
    // only once the pieces are back at their start.
    BuildRing();
    ShowPlacedPieces();
    m_Phase = kPicking;
    m_HoverIndex = -1;
    m_Walker = -1;
    m_Steps = 0;
    m_Tick = 0.0f;
}

// The order of the pieces in the element list is the order round the ring, and the last one is the
// neighbour of the first.
void CSwapObject_8::BuildRing()
{
    m_Ring.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == kPiece)
            m_Ring.push_back(static_cast<int>(i));
}

// The loop has no early exit, because it also sets the look of each piece. Places are compared
// exactly, which holds up since StepRing swaps them unchanged.
bool CSwapObject_8::ShowPlacedPieces()
{
    bool placed = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != kPiece)
            continue;
        const bool home = e.position == e.need_position;
        SetElementState(&e, home ? kPlaced : kIdle);
        placed = placed && home;
    }
    return placed;
}

void CSwapObject_8::Hover(const TMiniInput& input)
{
    TSpriteStates* p = input.under;
    // Raising the look from below kOver happens once as the pointer arrives, so the sound does not
    // start again while it rests there.
    if (p && p->currentState < kOver)
    {
        SetElementState(p, kOver);
        PlayNamedSoundUnlessPlaying(p->user_sound1);
    }
    TSpriteStates* last = ElementAt(m_HoverIndex);
    if (last && last != p && last->currentState < kPlaced)
        SetElementState(last, kIdle);
    m_HoverIndex = input.underIndex;
}

void CSwapObject_8::StepRing(int walker)
{
    if (m_Ring.empty())
        return;
    const auto at = std::find(m_Ring.begin(), m_Ring.end(), walker);
    const size_t i = at == m_Ring.end() ? 0 : static_cast<size_t>(at - m_Ring.begin());
    // Slot 0 wraps to the last slot. With the ring 4, 7, 9 and walker 4, the first step gives 9,
    // 7, 4 and the second 9, 4, 7. In a ring of one, the piece is its own partner and nothing
    // changes.
    const size_t partner = i == 0 ? m_Ring.size() - 1 : i - 1;
    TSpriteStates* w = ElementAt(walker);
    TSpriteStates* o = ElementAt(m_Ring[partner]);
    if (w && o)
    {
        std::swap(w->position, o->position);
        std::swap(w->angle, o->angle);
        // "paint" is traded with the place, so the number belongs to the spot and not to the
        // piece; Walk then reads the number of the spot just reached.
        std::swap(w->paint, o->paint);
        SetElementState(w, kIdle);
        SetElementState(o, kIdle);
        for (TSpriteStates* e : {w, o})
            if (e->position == e->need_position)
                SetElementState(e, kPlaced);
        PlayNamedSoundUnlessPlaying(w->user_sound2);
    }
    std::swap(m_Ring[i], m_Ring[partner]);
}

void CSwapObject_8::Walk(float dt)
{
    m_Tick += dt;
    // The time must exceed the pause: with a pause of 0.5 and frames of 0.2, the step comes on the
    // third frame, at 0.6. The excess is dropped, so a long frame still gives one step.
    if (!(m_Tick > m_Pause))
        return;
    m_Tick = 0.0f;
    StepRing(m_Walker);
    ++m_Steps;
    const TSpriteStates* w = ElementAt(m_Walker);
    // Tested after the step, so a walk takes at least one. It stops on the first spot whose number
    // is not above the steps taken: if the spots reached hold 3 and then 1, step 1 goes on (1 < 3)
    // and step 2 ends it (2 >= 1).
    if (!w || m_Steps >= w->paint)
    {
        m_Phase = ShowPlacedPieces() ? kWon : kPicking;
        if (w)
            PlayNamedSoundUnlessPlaying(w->user_sound2);
        m_Walker = -1;
    }
}

void CSwapObject_8::Step(const TMiniInput& input, float dt)
{
    if (!input.open)
        return;
    Hover(input);
    // Presses count in kPicking alone, so a walk cannot be interrupted or redirected.
    if (m_Phase == kPicking)
    {
        TSpriteStates* p = input.under;
        if (p && p->mutex == kPiece && input.click)
        {
            PlayNamedSoundUnlessPlaying(p->press_sound);
            m_Walker = input.underIndex;
            m_Tick = 0.0f;
            m_Steps = 0;
            m_Phase = kWalking;
        }
    }
    else if (m_Phase == kWalking)
        Walk(dt);
    else if (m_Phase == kWon && HasPlayableLoad())
        m_Solved = true;
}

void CSwapObject_8::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The ring is given in its present order as element indices, so it changes with each step of a
    // walk.
    sheet.Answer("ring")
        .Kind("ring")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Number("pause", m_Pause)
        .Ints("ring", m_Ring)
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kPiece; },
              {Index(), Click(), Place(), NeedPlace(), Field(&TSpriteStates::paint)});
}

DEFINE_GAME_CREATOR(CSwapObject_8)
