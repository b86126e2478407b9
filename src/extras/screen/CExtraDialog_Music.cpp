// The extras screen's music page: the track panels kept in the dialog's own list, the page
// movie of the music group while no track plays and the track's own movie while it does.
#include "extras/screen/CExtraDialog.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasSaving.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "engine/engParse.h"


// Overwrites pageMovie without releasing it, so the previous movie must be gone already.
// PlayTrack, StopTrack and UpdateMusicProgress release it themselves; ShowMusicPage(true) relies
// on the hiding pass that SwitchPage makes first. The offset is applied only when both coordinates
// are given.
void CExtraDialog::StartPageMovie(const std::string& movieName, const std::string* x, const std::string* y)
{
    pageMovie = g_MovieManager.CreateMovie(movieName.c_str());
    if (!pageMovie)
        return;
    // Drawn at (0, 0) plus this offset.
    if (x && y)
        pageMovie->SetDrawOffset(
            engVector(static_cast<float>(engParseInt<int>(x->c_str())), static_cast<float>(engParseInt<int>(y->c_str()))));
    CLayeredMovie::Update(pageMovie, 0.0f);
}

void CExtraDialog::StartPageAnimation()
{
    TExtraGroup* group = g_ExtrasManager.GetGroup(ET_MUSIC, true);
    // A group without a movie name leaves the page with no movie, which Render accepts.
    const std::string* movieName = group ? group->GetParam("anim_name") : nullptr;
    if (movieName && !movieName->empty())
        StartPageMovie(*movieName, group->GetParam("anim_pos_x"), group->GetParam("anim_pos_y"));
}

void CExtraDialog::ShowMusicPage(bool show)
{
    // Runs when showing as well as when hiding, so Build starts with no panels left from an
    // earlier visit.
    music.Destroy(MusicClicks(), nullptr);
    ShowTitle("title_music", show);
    if (!show)
    {
        ReleasePageMovie();
        music.StopAndRestoreMusic();
        return;
    }
    music.playingId = -1;
    StartPageAnimation();
    TExtraGroup* group = ExtraStateGroup(ET_MUSIC);
    // A disabled group gets its picture in place of the track list; no panels are built, though
    // the group's movie has been started above.
    if (group && !group->enabled)
        ShowImage(group->disabled_image_spt_name);
    else if (group)
        music.Build(FindDescendantByName("music_element_panel"), MusicClicks(), nullptr);
    SetTabChecked("btn_music");
}

void CExtraDialog::PlayTrack(CBaseGui* button)
{
    ReleasePageMovie();
    // The player stops the playing track, starts this one and pauses the background music.
    if (!music.Play(button))
        return;
    // A track without its own movie plays with none, since the group's movie was released above.
    TExtraElement* element = GetTrackElement(button);
    const std::string* movieName = element ? element->GetParam("anim_name") : nullptr;
    if (movieName && !movieName->empty())
        StartPageMovie(*movieName, element->GetParam("anim_pos_x"), element->GetParam("anim_pos_y"));
}

void CExtraDialog::StopTrack(CBaseGui* button)
{
    // With no track playing the group's movie is already on the page, and going on would only
    // restart it from the beginning.
    if (!music.IsPlaying())
        return;
    ReleasePageMovie();
    music.Stop(button);
    StartPageAnimation();
}

void CExtraDialog::UpdateMusicProgress()
{
    // A true result means the page goes back to the group's movie, just as after StopTrack.
    if (music.UpdateProgress())
    {
        ReleasePageMovie();
        StartPageAnimation();
    }
}

void CExtraDialog::OnSaveTrackClicked(CBaseGui* button)
{
    // Remembered before the dialog opens, because the confirmation arrives later and needs to know
    // which track was meant.
    music.saveButton = button;
    auto* dialog =
        dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, "save_music_confirm_dialog"));
    if (!dialog)
    {
        SaveExtraMusicToDocuments(GetTrackElement(button));
        return;
    }
    // The path is filled in before opening, so the dialog does not appear with the text of an
    // earlier track.
    ShowMusicSavePath(dialog, button);
    dialog->OpenDialog();
}
