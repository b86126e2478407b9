/*
 * Clones one panel per music track and plays one track at a time on a single sound channel. Build
 * stores the element's id in each button, and GetTrackElement reads it back when a click arrives.
 * Play, Stop and UpdateProgress share channel and playingId, which are set and cleared together
 * and decide whether a track counts as playing. The background music keeps its own channel, paused
 * by Play and resumed by Stop or StopAndRestoreMusic. A playing track has to be stopped before
 * Destroy, which leaves channel and playingId untouched.
 */
#include "extras/screen/CExtraTrackPlayer.h"

#include "extras/CExtrasManager.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CBaseGui.h"
#include "gui/CInterface.h"
#include "gui/CStatusCheck.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* kIdParam = "extra_element_id_param";

CBaseGui* Child(CBaseGui* panel, const char* childName)
{
    return panel ? panel->FindDescendantByName(childName) : nullptr;
}

void ShowButton(CBaseGui* panel, const char* childName, bool show)
{
    if (CBaseGui* button = Child(panel, childName))
        button->SetVisible(show);
}

void SetProgress(CBaseGui* panel, float percent)
{
    // A missing panel or child arrives as null, and dynamic_cast of null is null, so a template
    // without the bar is simply skipped.
    if (auto* bar = dynamic_cast<CStatusCheck*>(Child(panel, "music_progress_status_check")))
        bar->SetPercent(percent);
}

void SubscribeClick(CBaseGui* button, void* listener, EventCallback callback)
{
    if (button && listener && callback)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), listener,
                                    callback, false);
}

void UnsubscribeClick(CBaseGui* button, void* listener, EventCallback callback)
{
    // Mirrors the conditions and arguments of SubscribeClick; both must stay alike, or a
    // subscription would outlive its button.
    if (button && listener && callback)
        g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), listener,
                                      callback);
}

// A copy of the template under the new name, with its own child screen of cloned children.
CBaseGui* ClonePanel(CBaseGui* panelTemplate, const std::string& panelName)
{
    CBaseGui* copy = panelTemplate->CreateCopy();
    if (!copy)
        return nullptr;
    // CreateCopy gives only the control itself; its children are cloned in this second step, and
    // Build looks for the buttons among them.
    panelTemplate->CloneControl(panelName, copy);
    copy->name = panelName;
    return copy;
}
} // namespace

TExtraElement* GetTrackElement(CBaseGui* button)
{
    if (!button)
        return nullptr;
    const std::string id = button->GetParam(kIdParam);
    if (id.empty())
        return nullptr;
    return ExtraElementById(ExtraStateGroup(ET_MUSIC), engParseInt<int>(id.c_str()));
}

CExtraTrackPlayer::~CExtraTrackPlayer()
{
    // Handles panels that Destroy has not taken; after Destroy the list is empty and nothing
    // happens. Children go before the panel that holds them.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
    {
        (*it)->DestroyChildren();
        delete *it;
    }
}

void CExtraTrackPlayer::Build(CBaseGui* panelTemplate, const TClicks& clicks, CInterface* screen)
{
    TExtraGroup* group = ExtraStateGroup(ET_MUSIC);
    if (!group || !panelTemplate)
        return;
    LogExtraIdsUnlikePositions(ET_MUSIC);
    for (TExtraElement& element : group->elements)
    {
        const std::string id = std::to_string(element.id);
        // The id ends the name because FindPanel searches by it: template "music_element_panel"
        // and id 3 give "music_element_panel_3".
        CBaseGui* panel = ClonePanel(panelTemplate, panelTemplate->name + "_" + id);
        if (!panel)
        {
            EngineLog("The music extras: the panel of track %d cannot be made", element.id);
            continue;
        }
        const std::string* x = element.GetParam("pos_x");
        const std::string* y = element.GetParam("pos_y");
        // Both coordinates are needed; with one missing the panel stays where the copy was made.
        if (x && y)
            panel->SetPos(static_cast<float>(engParseInt<int>(x->c_str())), static_cast<float>(engParseInt<int>(y->c_str())));
        const std::string* title = element.GetParam("title");
        if (CBaseGui* text = Child(panel, "Title"); text && title)
            text->SetText(g_LocalizationTable.GetText(title->c_str()));
        struct Row
        {
            const char* name;
            bool visible;
            EventCallback callback;
        };
        // Each panel starts in the stopped state, with play shown and stop hidden. The buttons of
        // an unopened track stay visible but are disabled.
        for (const Row& row : {Row{"ButtonPlay", true, clicks.play}, Row{"ButtonStop", false, clicks.stop},
                               Row{"ButtonSave", true, clicks.save}})
            if (CBaseGui* button = Child(panel, row.name))
            {
                button->SetVisible(row.visible);
                button->SetEnabled(element.opened);
                button->SetParam(kIdParam, id.c_str());
                SubscribeClick(button, clicks.listener, row.callback);
            }
        SetProgress(panel, 0.0f);
        panel->SetVisible(true);
        // The player owns the panel and the screen merely lists it, so Destroy must take it off
        // that list before deleting it.
        panels.push_back(panel);
        if (screen)
            screen->controls.push_back(panel);
    }
}

void CExtraTrackPlayer::Destroy(const TClicks& clicks, CInterface* screen)
{
    while (!panels.empty())
    {
        CBaseGui* panel = panels.back();
        panels.pop_back();
        if (screen)
            screen->controls.erase(std::remove(screen->controls.begin(), screen->controls.end(), panel),
                                   screen->controls.end());
        // The buttons are found through the panel, so unsubscribing comes before DestroyChildren.
        // The clicks must equal those given to Build.
        UnsubscribeClick(Child(panel, "ButtonPlay"), clicks.listener, clicks.play);
        UnsubscribeClick(Child(panel, "ButtonStop"), clicks.listener, clicks.stop);
        UnsubscribeClick(Child(panel, "ButtonSave"), clicks.listener, clicks.save);
        // Compared while the children still exist; otherwise saveButton would point at a deleted
        // button when the save confirmation arrives.
        if (saveButton && Child(panel, "ButtonSave") == saveButton)
            saveButton = nullptr;
        panel->DestroyChildren();
        delete panel;
    }
}

CBaseGui* CExtraTrackPlayer::FindPanel(int id) const
{
    // Appended, not "_" + text: gcc 12 warns falsely about the concatenation at -O2.
    std::string suffix = "_";
    // The underscore keeps ids apart: for id 1 the suffix "_1" does not match
    // "music_element_panel_11", whose last two characters are "11".
    suffix += std::to_string(id);
    for (CBaseGui* panel : panels)
        if (panel->name.size() >= suffix.size() &&
            panel->name.compare(panel->name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return panel;
    return nullptr;
}

void CExtraTrackPlayer::ResetPanel(CBaseGui* panel)
{
    SetProgress(panel, 0.0f);
    ShowButton(panel, "ButtonPlay", true);
    ShowButton(panel, "ButtonStop", false);
}

void CExtraTrackPlayer::StopPlaying()
{
    if (!IsPlaying())
        return;
    g_SoundManager.Stop(channel);
    channel = 0;
    // The panel is found by playingId, so the id is cleared only after the reset. A missing panel
    // is harmless, as the helpers accept null.
    ResetPanel(FindPanel(playingId));
    playingId = -1;
}

bool CExtraTrackPlayer::Play(CBaseGui* button)
{
    StopPlaying();
    TExtraElement* element = GetTrackElement(button);
    const std::string* music = element ? element->GetParam("music_name") : nullptr;
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!music || !profile)
        return false;
    // The result is signed, and zero or less means that nothing plays. Only a positive value is
    // stored, so channel 0 can stand for "no track" in IsPlaying.
    const int32_t played = g_SoundManager.PlayWithVolume(*music, false, profile->m_Settings.music_volume, false);
    if (played <= 0)
    {
        EngineLog("The music extras: track %d, sound \"%s\", does not play", element->id, music->c_str());
        return false;
    }
    channel = static_cast<uint32_t>(played);
    // Paused only once the new track is known to play, so a failed start does not itself pause the
    // background music. A channel of 0 means there is none.
    if (const uint32_t back = g_SoundManager.GetMusicChannel())
        g_SoundManager.PauseChannel(back);
    CBaseGui* panel = FindPanel(element->id);
    if (button)
        button->SetVisible(false);
    ShowButton(panel, "ButtonStop", true);
    playingId = element->id;
    ReportExtras("track=%d playing", playingId);
    return true;
}

bool CExtraTrackPlayer::Stop(CBaseGui* button)
{
    if (!IsPlaying())
        return false;
    g_SoundManager.Stop(channel);
    // Reported before playingId is cleared, since the message needs it.
    ReportExtras("track=%d stopped", playingId);
    channel = 0;
    playingId = -1;
    if (const uint32_t back = g_SoundManager.GetMusicChannel())
        g_SoundManager.ResumeChannel(back);
    // The sound has stopped by now whatever the button is; the element only decides which panel
    // returns to its play button.
    if (TExtraElement* element = GetTrackElement(button))
    {
        CBaseGui* panel = FindPanel(element->id);
        if (button)
            button->SetVisible(false);
        ShowButton(panel, "ButtonPlay", true);
        SetProgress(panel, 0.0f);
    }
    return true;
}

bool CExtraTrackPlayer::UpdateProgress()
{
    if (!IsPlaying())
        return false;
    CBaseGui* panel = FindPanel(playingId);
    auto* bar = dynamic_cast<CStatusCheck*>(Child(panel, "music_progress_status_check"));
    // The end of a track is noticed only past this test, so the panel template needs its progress
    // bar.
    if (!bar)
        return false;
    float percent = g_SoundManager.GetChannelProgressPercent(channel);
    bool ended = false;
    // Clearing channel and playingId makes IsPlaying false, so the end is returned as true just
    // once. The bar goes back to 0 instead of staying at 100.
    if (percent >= 100.0f)
    {
        ShowButton(panel, "ButtonPlay", true);
        ShowButton(panel, "ButtonStop", false);
        channel = 0;
        playingId = -1;
        percent = 0.0f;
        ended = true;
    }
    bar->SetPercent(std::clamp(percent, 0.0f, 100.0f));
    return ended;
}

void CExtraTrackPlayer::StopAndRestoreMusic()
{
    // With no track playing the background music is left alone, so repeated calls change nothing.
    if (!IsPlaying())
        return;
    StopPlaying();
    if (const uint32_t back = g_SoundManager.GetMusicChannel())
    {
        g_SoundManager.SwitchMusicChannel(back);
        g_SoundManager.ResumeChannel(back);
    }
}
