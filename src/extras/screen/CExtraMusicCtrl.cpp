/*
 * Connects the layout of the music extras to a CExtraTrackPlayer, which holds the panels and the
 * playing state. Init looks up the picture and the save dialog, FillContent has the player build
 * its panels, and button clicks return through callbacks with this control as listener.
 * ClearContent and ReleaseResources take the panels down with the same clicks and child screen
 * that built them, so that screen must still exist then.
 */
#include "extras/screen/CExtraMusicCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasSaving.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

namespace
{
CExtraMusicCtrl* AsExtraMusicCtrl(void* listener)
{
    return static_cast<CExtraMusicCtrl*>(listener);
}

CBaseGui* Source(uintptr_t source)
{
    return reinterpret_cast<CBaseGui*>(source);
}
} // namespace

CExtraMusicCtrl::~CExtraMusicCtrl()
{
    // The player's destructor deletes panels but does not stop the sound, so the track is stopped
    // here, while its panel can still be found.
    player.StopPlaying();
}

// Only the base part is copied: the player owns its panels and cannot be copied, and the looked-up
// pointers start as null, so a copy needs its own Init.
CExtraMusicCtrl::CExtraMusicCtrl(const CExtraMusicCtrl& other) : CBaseGui(other)
{
}

CExtraTrackPlayer::TClicks CExtraMusicCtrl::Clicks()
{
    // The lambdas capture nothing and so convert to plain function pointers, the same ones on each
    // call; this lets Destroy unsubscribe what Build subscribed.
    CExtraTrackPlayer::TClicks clicks;
    clicks.listener = this;
    clicks.play = [](uintptr_t source, void* l) { AsExtraMusicCtrl(l)->PlayTrack(Source(source)); };
    clicks.stop = [](uintptr_t source, void* l) { AsExtraMusicCtrl(l)->StopTrack(Source(source)); };
    clicks.save = [](uintptr_t source, void* l) { AsExtraMusicCtrl(l)->OnSaveClicked(Source(source)); };
    return clicks;
}

void CExtraMusicCtrl::Init()
{
    CBaseGui::Init();
    if (CInterface* child = GetChildInterface())
        resources = child->resources;
    const std::string pictureName = GetParam("main_image_ctrl_name");
    picture = pictureName.empty() ? nullptr : FindChild(pictureName);
    // Taken before FillContent places any sprite, so the disabled picture is fitted to the
    // layout's rectangle.
    if (picture)
        frame = TExtraFrame{picture->homePos.x, picture->homePos.y, static_cast<float>(picture->width),
                            static_cast<float>(picture->height)};
    confirmDialog =
        dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, "save_music_confirm_dialog"));
    // The element is looked up when the dialog reports, not now: OnSaveClicked sets saveButton
    // later, and Destroy clears it with its panel.
    if (confirmDialog)
        g_EventDispatcher.Subscribe(
            EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(confirmDialog), this,
            [](uintptr_t, void* l) { SaveExtraMusicToDocuments(GetTrackElement(AsExtraMusicCtrl(l)->player.saveButton)); }, false);
}

void CExtraMusicCtrl::FillContent(int)
{
    TExtraGroup* group = ExtraStateGroup(ET_MUSIC);
    if (!group)
        return;
    if (!group->enabled)
    {
        if (picture)
        {
            if (CSprite* sprite = ObtainExtraSprite(resources, group->disabled_image_spt_name, "The music extras"))
                PlaceStretched(picture, sprite, frame);
            else
                picture->ClearAnimations();
        }
        return;
    }
    CBaseGui* panelTemplate = FindDescendantByName("music_element_panel");
    if (!panelTemplate)
        return;
    // Build appends to the panels already held, so a new fill belongs after ClearContent.
    player.Build(panelTemplate, Clicks(), GetChildInterface());
}

void CExtraMusicCtrl::ClearContent(int)
{
    // Stopping comes first because it resets the panel of the playing track, which Destroy then
    // deletes.
    player.StopAndRestoreMusic();
    player.Destroy(Clicks(), GetChildInterface());
}

void CExtraMusicCtrl::ReleaseResources()
{
    player.StopPlaying();
    player.Destroy(Clicks(), GetChildInterface());
    CBaseGui::ReleaseResources();
}

void CExtraMusicCtrl::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    UpdateProgress();
}

void CExtraMusicCtrl::PlayTrack(CBaseGui* button)
{
    player.Play(button);
}

void CExtraMusicCtrl::StopTrack(CBaseGui* button)
{
    player.Stop(button);
}

void CExtraMusicCtrl::UpdateProgress()
{
    player.UpdateProgress();
}

void CExtraMusicCtrl::OnSaveClicked(CBaseGui* button)
{
    player.saveButton = button;
    if (!confirmDialog)
    {
        SaveExtraMusicToDocuments(GetTrackElement(button));
        return;
    }
    ShowMusicSavePath(confirmDialog, button);
    confirmDialog->OpenDialog();
}
