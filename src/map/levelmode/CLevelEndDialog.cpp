/*
 * Fills and draws the summary of a finished level. The opener writes the points, bonus and time
 * first, because OpenDialog turns them into texts once and later changes to the fields do not
 * reach the screen. OpenDialog also derives the circle count from g_Levels.m_CurrentLevel, which
 * must therefore still be the level just finished; Render only draws that count.
 */
#include "map/levelmode/CLevelEndDialog.h"

#include "map/CLevelList.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "data/TGameParams.h"
#include "engine/engDrawHelpers.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"

#include <cmath>
#include <limits>

namespace
{
// The parameters are 64 bits wide, so three int values add up without overflow before the limits
// are applied.
int SaturatingSum(long long a, long long b, long long c)
{
    const long long sum = a + b + c;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void SetChildText(CBaseGui* dialog, const char* name, const std::wstring& text)
{
    if (CBaseGui* child = dialog->FindChild(name))
        child->SetText(text);
}
} // namespace

void CLevelEndDialog::Init()
{
    CXDialog::Init();
    m_CircleSprite = g_MainResources ? g_MainResources->ObtainSprite("spt_circle") : nullptr;
}

void CLevelEndDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBaseGui* ok = FindChild("button_ok");
    if (!ok)
        return;
    CBaseGui* bonus = FindChild("button_bonus");
    ok->SetPos(bonus && bonus->visible ? g_GameParams.default_continue_pos : g_GameParams.bonus_continue_pos);
}

void CLevelEndDialog::Render()
{
    CXDialog::Render();
    // The row is drawn at full size only: not while the dialog scales in or out.
    if (!m_CircleSprite || !IsFullyOpen())
        return;
    for (int i = 0; i < m_Circles && i < 14; ++i)
        DrawSpriteTinted(m_CircleSprite, pos.x + 30.0f * static_cast<float>(i) + 148.0f, pos.y + 125.0f, 0.0f, 1.0f,
                         1.0f);
}

// The + 1 counts the level just played as done. With 10 levels a part and index 23, if LevelPartOf
// gives 2, that is 4 / 10, and 0.4 x 14 = 5.6 is cut to 5 circles; index 29 gives 10 / 10 and the
// full 14.
int CLevelEndDialog::CirclesFor(int levelIndex, int perPart)
{
    if (perPart <= 0)
        return -1;
    const int part = LevelPartOf(levelIndex, perPart);
    const float progress = static_cast<float>(levelIndex - perPart * part + 1) / static_cast<float>(perPart);
    const int circles = static_cast<int>(progress * 100.0f * 0.14f);
    // The levels past five full parts show a full row.
    return circles > 14 ? 14 : circles;
}

void CLevelEndDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // The profile's score does not hold this level's points yet: the controller adds them in
        // GoToNextLevel, after this dialog has closed. That is why they are added here for
        // display.
        SetChildText(this, "game_score", FormatGroupedNumber(SaturatingSum(m_LevelScore, m_Bonus, profile->m_Score)));
        SetChildText(this, "bonus", FormatGroupedNumber(m_Bonus));
        SetChildText(this, "scores", FormatGroupedNumber(m_LevelScore));
        std::wstring rank;
        Utf8ToWide(profile->m_RankName, &rank);
        SetChildText(this, "rank", rank);
        SetChildText(this, "time_btn_int", FormatTimeMs(WholeSeconds(m_Time)));
    }
    if (!g_Levels.m_CurrentLevel)
        return;
    const int circles = CirclesFor(g_Levels.GetLevelIndex(g_Levels.m_CurrentLevel, true), LevelsPerPart());
    m_Circles = circles < 0 ? 0 : circles;
}
