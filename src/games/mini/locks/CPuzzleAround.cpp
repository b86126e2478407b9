/*
 * Runs a lock in which pressing a button turns a group of picture dials until each group shows its
 * wanted pictures. Step drives a small phase machine: a click in kWaiting marks the button as
 * pressed, the next call turns its dials and has UpdateGroups judge them, and a full match enters
 * kWon, where the win effect runs until it has ended and m_Solved is set. Elements refer to each
 * other by mutex number, looked up at each use, and a number that matches nothing is passed over.
 * The looks of the elements hold all of the progress, so they are what is saved.
 */
#include "games/mini/locks/CPuzzleAround.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr int kAroundIdle = 1;
constexpr int kAroundPressed = 3;

// Buttons take their release once more than 200 ms have passed; the hint button is set under
// both gates; every element is drawn, shown or not.
constexpr TMiniGameRow kPuzzleAroundRow = {
    .name = "CPuzzleAround",
    .field = EFieldStep::Never,
    .delay = {EStartDelay::MoreThan, 200},
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};
} // namespace

CPuzzleAround::CPuzzleAround() : CTemplateMiniGame(kPuzzleAroundRow) {}

void CPuzzleAround::ShowDialStart(TSpriteStates& dial)
{
    // Turning runs over looks 1 to n-1, so a first_state of 0 is shown as look 1. The max keeps a
    // negative value from becoming a huge unsigned number: 0 gives 1, 4 gives 4, -2 gives 0.
    SetElementState(&dial, dial.first_state == 0 ? 1 : static_cast<unsigned>(std::max(dial.first_state, 0)));
}

bool CPuzzleAround::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
        if (IsDial(e))
            ShowDialStart(e);
    m_Movies.Take(Elements(), GetGameNumber());
    m_WinEffect.Make(m_Words.back_fx);
    if (m_Words.coeff_swap == 0.0f)
        m_Words.coeff_swap = 1.0f;
    if (m_Words.step == 0.0f)
        m_Words.step = 1.0f;
    m_Phase = kWaiting;
    m_Pressed = -1;
    if (loaded)
        CheckDescription();
    return loaded;
}

void CPuzzleAround::CheckDescription()
{
    for (const TSpriteStates& e : Elements())
    {
        // A dial with 4 pictures shows looks 1, 2 and 3 in turn, so a need_state of 0 or 4 can
        // never come up.
        if (IsDial(e) && (e.need_state < 1 || static_cast<size_t>(e.need_state) >= e.statesSprites.size()))
            GameLog("dial %d wants picture %d (need_state), which it does not have (1 to %d); the lock cannot open",
                    e.id, e.need_state, static_cast<int>(e.statesSprites.size()) - 1);
        if (!IsButton(e))
            continue;
        // Such a number is only logged, since Step and IsGroupRight both skip it and the group can
        // still come right through its other dials.
        for (int mutex : e.vector_int)
            if (!FindElementByMutex(mutex))
                GameLog("button %d turns dial %d (vector_int), which no element has as its mutex; it is passed over",
                        e.id, mutex);
    }
    m_Lamps.CheckNamed(*this, IsButton, "paint");
}

void CPuzzleAround::ResetPlay()
{
    // The flag is carried over the restore by hand, so a game solved once stays solved.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Pressed = -1;
    m_Phase = kWaiting;
    // A running win effect goes; a fresh one stands ready, as the load leaves it.
    m_WinEffect.Destroy();
    m_WinEffect.Make(m_Words.back_fx);
    // This comes last because the lamps follow from the dial looks just restored. The result is
    // ignored, so a start layout that is already right does not win here.
    UpdateGroups(true);
}

bool CPuzzleAround::IsSolved()
{
    // The second half covers the time before Step raises the flag, for instance when a restore has
    // entered kWon with no effect running.
    return m_Solved || (m_Phase == kWon && m_WinEffect.HasEnded());
}

bool CPuzzleAround::IsGroupRight(const TSpriteStates& button)
{
    // A number without a dial counts as right, and so does an empty group. For {3, 7} with dial 3
    // on its wanted look and no element 7, the answer is true.
    return std::all_of(button.vector_int.begin(), button.vector_int.end(), [this](int mutex) {
        const TSpriteStates* dial = FindElementByMutex(mutex);
        return !dial || dial->currentState == dial->need_state;
    });
}

bool CPuzzleAround::UpdateGroups(bool keepLoaded)
{
    const auto putOut = [&](TSpriteStates& lamp) {
        if (!keepLoaded || lamp.currentState != 0)
            SetElementState(&lamp, TProgressLamps::kOut);
    };
    // Every lamp goes out first, including lamps that no button names; the loop below then lights
    // those that are earned.
    for (TSpriteStates& e : Elements())
        if (IsLamp(e))
            putOut(e);
    bool all = true;
    // The loop runs by index because m_Lamps takes a button's element index. When two buttons name
    // the same lamp, the later one in the list decides its look.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsButton(e))
            continue;
        const bool right = IsGroupRight(e);
        if (right)
            m_Lamps.Light(*this, i, false);
        else if (TSpriteStates* lamp = ElementAt(m_Lamps.LampOf(*this, i)))
            putOut(*lamp);
        // There is no early exit after a wrong group, as the lamps of the remaining buttons must
        // still be set.
        all = all && right;
    }
    return all;
}

void CPuzzleAround::Win()
{
    m_WinEffect.Make(m_Words.back_fx);
    if (!m_WinEffect.Exists())
        return;
    m_WinEffect.Start(m_Words.back_fx_pos);
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
}

bool CPuzzleAround::ShowSolved()
{
    for (TSpriteStates& e : Elements())
        if (IsDial(e))
            SetElementState(&e, e.need_state == 0 ? 1 : static_cast<unsigned>(std::max(e.need_state, 0)));
    // The lamps are worked out from the dials set just above. The result is not needed, since the
    // phase goes to kWon in any case, and Step then runs the effect to its end.
    UpdateGroups();
    m_Phase = kWon;
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
    m_WinEffect.Make(m_Words.back_fx);
    m_WinEffect.Start(m_Words.back_fx_pos);
    return false;
}

void CPuzzleAround::Step(const TMiniInput& input, float dt)
{
    // Press and turn sit in the two branches of one if, so they never happen in the same call and
    // the pressed look lasts until the next update.
    if (m_Phase == kWaiting && input.under && input.click)
    {
        SetElementState(input.under, kAroundPressed);
        PlayNamedSound(input.under->press_sound);
        m_Pressed = input.underIndex;
        m_Phase = kPressed;
    }
    else if (m_Phase == kPressed)
    {
        TSpriteStates* button = ElementAt(m_Pressed);
        if (button)
        {
            // The dials turn one after the other, so a number listed twice in vector_int turns its
            // dial two pictures.
            for (int mutex : button->vector_int)
                if (TSpriteStates* dial = FindElementByMutex(mutex))
                {
                    // With 4 pictures the looks go 1, 2, 3 and then 4, which is past the end and
                    // becomes 1. Look 0 is never reached by turning.
                    int next = dial->currentState + 1;
                    if (next >= static_cast<int>(dial->statesSprites.size()))
                        next = 1;
                    SetElementState(dial, static_cast<unsigned>(next));
                }
            SetElementState(button, kAroundIdle);
            m_Pressed = -1;
        }
        // Judged once the whole group has turned, so a match that exists only halfway through does
        // not win. Without a button UpdateGroups is not called and the game goes back to waiting.
        m_Phase = button && UpdateGroups() ? kWon : kWaiting;
        if (m_Phase == kWon)
            Win();
    }
    // This is a separate if, so a win found just above already counts here; with no effect to wait
    // for, the game is solved in the same call.
    if (m_Phase == kWon)
    {
        m_WinEffect.Advance(dt);
        if (m_WinEffect.HasEnded())
            m_Solved = true;
    }
    // Mirrors are copied after the press and the turn, so they show this update's look. The self
    // check leaves out a button whose sequence is its own mutex.
    for (TSpriteStates& e : Elements())
        if (IsButton(e))
            if (TSpriteStates* mirror = FindElementByMutex(e.sequence); mirror && mirror != &e)
                SetElementState(mirror, static_cast<unsigned>(std::max(e.currentState, 0)));
    m_Movies.Update(dt);
}

void CPuzzleAround::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        int look = e.currentState;
        // An element without pictures would give -1 here; the max keeps the allowed range at 0 to
        // 0. With 5 pictures, looks 0 to 4 are accepted.
        const int last = std::max(static_cast<int>(e.statesSprites.size()) - 1, 0);
        // A saved 0 shows look 1 and stays 0, as the element was before its first look.
        if (item.Int(look, 0, last, "look") && keep.Reading())
        {
            SetElementState(&e, look == 0 ? 1 : static_cast<unsigned>(look));
            // Written back after look 1 is shown, so UpdateGroups(true) still recognises a lamp
            // that stands as loaded, and the next save writes 0 again.
            e.currentState = look;
        }
    });
    // Every group right: the game was won or ending; it ends without its effect.
    if (keep.Reading() && UpdateGroups(true))
        m_Phase = kWon;
}

void CPuzzleAround::DrawElement(int index)
{
    // The chosen look is drawn first, so the element's movie, if it has one, lies on top of it.
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (e && m_Movies.Of(static_cast<size_t>(index)))
        m_Movies.Draw(static_cast<size_t>(index), m_Puzzle.field_data.position + e->position, m_Alpha);
}

void CPuzzleAround::DrawExtras()
{
    m_WinEffect.Draw(m_Alpha);
}

void CPuzzleAround::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto pictures = [](int, const TSpriteStates& e) { return std::to_string(e.statesSprites.size()); };
    const auto group = [](int, const TSpriteStates& e) {
        std::string out;
        // The slash is added only when something already stands in the text: {3, 7, 12} gives
        // "3/7/12".
        for (int mutex : e.vector_int)
            (out += out.empty() ? "" : "/") += std::to_string(mutex);
        return out.empty() ? std::string("-") : out;
    };
    sheet.Pieces("dials", [this] { return m_Phase != kWaiting; },
                 [](const TSpriteStates& e) { return IsDial(e) && e.currentState == e.need_state; });
    sheet.Answer("steps")
        .Kind("dials")
        .Ready()
        .Int("phase", m_Phase)
        .Joined("dials", IsDial, {Index(), Mutex(), Look(), Field(&TSpriteStates::need_state), Of(pictures)})
        .Joined("buttons", IsButton, {Index(), Of(group)});
}

DEFINE_GAME_CREATOR(CPuzzleAround)
