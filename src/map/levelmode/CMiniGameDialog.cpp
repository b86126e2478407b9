/*
 * Offers the mini-game groups that the current profile has reached. Opening the dialog rebuilds
 * m_Groups from the profile's level and the level list, then sets buttons and captions from it; a
 * click looks its group up in the same map and hands the record on through the selection globals.
 * The map points into the level list, so that list must stay unchanged between opening and click.
 */
#include "map/levelmode/CMiniGameDialog.h"

#include "map/CLevelList.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "gui/CAnimObject.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"

#include <cstring>

namespace
{
constexpr int kGroupCount = 6;

int CountGroupLevels(int group)
{
    int count = 0;
    for (const TLevelDesc& level : g_Levels.GetLevels())
        if (level.mini_game && level.n == group)
            ++count;
    return count;
}
} // namespace

void CMiniGameDialog::Init()
{
    CXDialog::Init();
    for (int b = 1; b <= kGroupCount; ++b)
        if (CBaseGui* button = FindChild(FormatText("G%d", b)))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                        &CMiniGameDialog::OnGroupClickedEvent, true);
}

// Walks the list in order up to the current level: with group 2 at positions 3, 4 and 8 and the
// current level at 4, group 2 gets position 3. A null or unlisted current level leaves the six
// entries null.
void CMiniGameDialog::CollectGroups(const TLevelDesc* current)
{
    m_Groups.clear();
    for (int b = 1; b <= kGroupCount; ++b)
        m_Groups[b] = nullptr;
    if (!current || g_Levels.GetLevelIndex(current, false) < 0)
        return;
    for (TLevelDesc& level : g_Levels.GetLevels())
    {
        if (level.mini_game)
        {
            auto found = m_Groups.find(level.n);
            if (found == m_Groups.end())
                m_Groups[level.n] = &level;
            else if (!found->second)
                found->second = &level;
        }
        // Tested after the recording above, so a current level that is the first of its group
        // already makes that group available.
        if (&level == current)
            break;
    }
}

void CMiniGameDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    LoadLevelListWhenEmpty();
    const TLevelDesc* current = nullptr;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        current = profile->GetLevelModeLevel(g_Levels.GetLevels());
    CollectGroups(current);
    for (int b = 1; b <= kGroupCount; ++b)
    {
        const TLevelDesc* record = m_Groups[b];
        const int value = record ? record->level : -1;
        if (CBaseGui* button = FindChild(FormatText("G%d", b)))
        {
            button->SetAnimation(value == -1 ? 1 : 0);
            button->SetEnabled(value != -1);
        }
        CBaseGui* caption = FindChild(FormatText("GT%d", b));
        if (!caption)
            continue;
        if (value == -1)
        {
            caption->SetText(L"");
            continue;
        }
        std::wstring name;
        Utf8ToWide(record->LevelName, &name);
        // The total covers the whole list, reached or not: a record with level 3 in a group of 8
        // shows "(3/8)".
        caption->SetText(FormatWideText(L"%ls (%d/%d)", name.c_str(), value, CountGroupLevels(record->n)));
    }
}

void CMiniGameDialog::OnGroupClicked(CBaseGui* sender)
{
    int group = -1;
    if (sender && sender->name.size() == 2 && sender->name[0] == 'G' && sender->name[1] >= '1' && sender->name[1] <= '6')
        group = sender->name[1] - '0';
    // Another sender leaves the group at -1, for which operator[] inserts a null entry, so the
    // call ends at the next test.
    TLevelDesc* record = m_Groups[group];
    if (!record)
        return;
    g_SceneManager.SetScene(SCENE_LEVEL_MODE, false);
    SelectedMiniGameGroup = group;
    SelectedMiniGameLevel = record;
    CloseNow(1);
}

void CMiniGameDialog::OnGroupClickedEvent(uintptr_t source, void* listener)
{
    static_cast<CMiniGameDialog*>(listener)->OnGroupClicked(reinterpret_cast<CBaseGui*>(source));
}
