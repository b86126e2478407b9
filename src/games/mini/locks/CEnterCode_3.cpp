/*
 * Step runs a press through three phases: in kTakingKeys the key's id goes into m_Code and the
 * clip starts, in kMoviePlays nothing more is entered until the clip is over, and kCodeRight sets
 * the solved flag on the call after the verdict. The entry in m_Code outlasts ResetPlay, so digits
 * pressed before a reset still count toward the code. m_Screen and m_Over are element indexes,
 * resolved through ElementAt at every use.
 */
#include "games/mini/locks/CEnterCode_3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/mini/locks/LockReport.h"

#include <cmath>

namespace
{
// Keys on the press, from 700 ms after the load; under a dialog or the wait not even the hint
// button is set. Nothing is read back.
constexpr TMiniGameRow kMovieKeypadRow = {
    .name = "CEnterCode_3",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CEnterCode_3::CEnterCode_3() : CTemplateMiniGame(kMovieKeypadRow) {}

std::vector<int> CEnterCode_3::CodeOf(int number)
{
    std::vector<int> digits;
    // The body runs before the test so that 0 still gives one digit. C++ division cuts toward
    // zero, so -12 gives -2 and -1.
    do
    {
        digits.push_back(number % 10);
        number /= 10;
    } while (number != 0);
    return digits;
}

bool CEnterCode_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kTakingKeys;
    m_Over = -1;
    // A later load keeps the code already set, even if its own number differs.
    if (m_Code.Code().empty())
        m_Code.SetCode(CodeOf(m_Words.gun_default_strings));
    TLoadCheck check(*this, loaded);
    m_Screen = check.RequireId(kScreenId, "the screen (id 501)");
    check.RequireRole(kKeyMutex, kKeyMutex, "keys (mutex 100)");
    const TSpriteStates* screen = ElementAt(m_Screen);
    if (screen && !m_Movie.Holds())
    {
        // The clip and its place are taken together, so a later load changes neither once a clip
        // is held.
        m_Movie.Take(screen->neighbors);
        m_MovieAt = screen->position;
        if (!m_Movie.Holds() && loaded)
            GameLog("the screen's movie (neighbors \"%s\") is not declared; a key is judged at once",
                    screen->neighbors.c_str());
    }
    if (loaded && m_Words.gun_default_strings < 0)
        GameLog("the code (gun_default_strings %d) is below 0; no key enters its digits", m_Words.gun_default_strings);
    return loaded;
}

void CEnterCode_3::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* hit = input.under;
    TSpriteStates* before = ElementAt(m_Over);
    // While the clip plays, the element last under the pointer drops back to look 1 and no new one
    // lights up.
    if (m_Phase == kTakingKeys)
        SetElementCursor(hit);
    else if (before && before->statesSprites.size() >= 2)
        SetElementState(before, 1);
    if (hit && m_Phase == kTakingKeys && hit->currentState < 2)
        SetElementState(hit, 2);
    // Looks of 3 and above are left alone here; hovering replaces only looks below 2.
    if (before && before != hit && before->currentState < 3)
        SetElementState(before, 1);
    m_Over = input.underIndex;

    TSpriteStates* screen = ElementAt(m_Screen);
    // Tested before the clip is advanced, so a code judged right in this call is solved in the
    // next one.
    if (m_Phase == kCodeRight)
        m_Solved = true;
    else if (m_Phase == kMoviePlays)
    {
        m_Movie.Advance(dt);
        // Without a movie the key is judged as though its movie had ended.
        if (!m_Movie.Holds() || m_Movie.Finished())
        {
            m_Phase = m_Code.IsComplete() ? kCodeRight : kTakingKeys;
            if (screen)
                screen->visible = true;
        }
    }
    else if (hit && input.click && hit->mutex == kKeyMutex)
    {
        PlayNamedSoundUnlessPlaying(hit->press_sound);
        // The result of the press is not used here; IsComplete gives the verdict after the clip.
        m_Code.Press(hit->id);
        m_Movie.Start();
        m_Movie.Advance(0.0f);
        m_Phase = kMoviePlays;
        if (screen)
            screen->visible = false;
    }
}

void CEnterCode_3::DrawBeneath()
{
    // The clip is drawn only until it finishes, the same span in which Step keeps the screen
    // hidden.
    if (m_Phase == kMoviePlays && m_Movie.Holds() && !m_Movie.Finished())
        m_Movie.Draw(m_MovieAt, std::floor(m_Alpha));
}

void CEnterCode_3::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("moviekeys", [this] { return !IsStartDelayOver() || m_Phase == kMoviePlays; })
        .Ints("code", m_Code.Code())
        .Ints("entry", m_Code.Entry())
        .Int("phase", m_Phase);
}

DEFINE_GAME_CREATOR(CEnterCode_3)
