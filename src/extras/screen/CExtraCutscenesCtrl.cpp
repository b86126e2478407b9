/*
 * Plays one movie in the parent's screen and gives the controls their states back afterwards.
 * PlayCutscene creates the movie and disables the controls, Update advances it, and
 * DrawPlayingMovie paints it after the video control. StopCutscene ends it when it finishes, on a
 * skip click, when the content is cleared or before another one starts. All of this rests on
 * static state that the viewers share.
 */
#include "extras/screen/CExtraCutscenesCtrl.h"

#include "extras/CExtrasManager.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CInterface.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CEventDispatcher.h"
#include "engine/EngineRef.h"
#include "gui/GuiIds.h"

#include <algorithm>

CLayeredMovie* CExtraCutscenesCtrl::s_Movie = nullptr;
CBaseGui* CExtraCutscenesCtrl::s_SkipControl = nullptr;
std::vector<std::pair<CBaseGui*, bool>> CExtraCutscenesCtrl::s_SavedStates;
CInterface* CExtraCutscenesCtrl::s_SavedScreen = nullptr;

namespace
{
// The callback gets only the control, so it reaches the movie through the static accessor; with
// none playing it draws nothing.
void DrawPlayingMovie(CBaseGui*)
{
    if (CLayeredMovie* movie = CExtraCutscenesCtrl::PlayingMovie())
        CLayeredMovie::Render(movie, nullptr, nullptr);
}
} // namespace

CExtraCutscenesCtrl::CExtraCutscenesCtrl()
    : CExtraViewerCtrl(TViewerKind{ET_CUTSCENES, true, "btn_play_cutscene_name", true})
{
}

CBaseGui* CExtraCutscenesCtrl::ParentScreenControl(const std::string& childName) const
{
    if (!parent || childName.empty())
        return nullptr;
    return parent->FindChild(childName);
}

void CExtraCutscenesCtrl::Init()
{
    CExtraViewerCtrl::Init();
    if (!parent)
        return;
    videoControl = ParentScreenControl(GetParam("video_render_ctrl_name"));
    if (videoControl)
        videoControl->SetAfterRenderCallback(&DrawPlayingMovie);
    if (CBaseGui* skip = ParentScreenControl(GetParam("video_skip_ctrl_name")))
    {
        s_SkipControl = skip;
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(skip), this,
                                    [](uintptr_t, void* l) { static_cast<CExtraCutscenesCtrl*>(l)->StopCutscene(); },
                                    false);
    }
}

void CExtraCutscenesCtrl::FillContent(int value)
{
    CBaseGui::FillContent(value);
    CExtraViewerCtrl::FillContent(value);
}

void CExtraCutscenesCtrl::ClearContent(int value)
{
    CBaseGui::ClearContent(value);
    StopCutscene();
}

void CExtraCutscenesCtrl::Render()
{
    CBaseGui::Render();
    RenderTextBoxes();
}

void CExtraCutscenesCtrl::Update(float dt)
{
    CBaseGui::Update(dt);
    if (!s_Movie)
        return;
    CLayeredMovie::Update(s_Movie, dt);
    // The pointer is tested again because it is static, and anything run by the update could have
    // stopped the movie.
    if (s_Movie && s_Movie->IsFinished())
        StopCutscene();
}

void CExtraCutscenesCtrl::PlayCutscene()
{
    TExtraElement* element = ExtraElementById(Group(), current);
    if (!element)
        return;
    const std::string* movieName = element->GetParam("movie_name");
    if (!movieName)
        return;
    // Stopping comes before the states are recorded: it restores the controls of a movie still
    // running. Otherwise they would be recorded as disabled and stay so after the second movie. An
    // element without "movie_name" has already returned and interrupts nothing.
    StopCutscene();
    s_Movie = g_MovieManager.CreateMovie(movieName->c_str());
    if (!s_Movie)
    {
        EngineLog("The cut-scene extras: element %d names the movie \"%s\", which is not declared", element->id,
                  movieName->c_str());
        return;
    }
    CLayeredMovie::LoadLayers(s_Movie, false);
    CInterface* screen = parent ? parent->GetChildInterface() : nullptr;
    if (!screen)
        return;
    s_SavedScreen = screen;
    s_SavedStates.clear();
    for (CBaseGui* control : screen->controls)
    {
        if (!control)
            continue;
        // The skip control stays out of the saved states, since StopCutscene hides it instead of
        // restoring it.
        if (control == s_SkipControl)
        {
            control->SetVisible(true);
            continue;
        }
        // The state is read before disabling, so a control that was already disabled is still
        // disabled after the movie.
        s_SavedStates.emplace_back(control, control->IsEnabled());
        control->SetEnabled(false);
    }
}

void CExtraCutscenesCtrl::StopCutscene()
{
    if (s_Movie)
        g_MovieManager.ReleaseMovie(s_Movie);
    s_Movie = nullptr;
    CInterface* screen = parent ? parent->GetChildInterface() : nullptr;
    if (!screen)
        return;
    // The shared skip control may have been found by a viewer of another screen, so its pointer is
    // looked for among this screen's controls before it is used.
    if (s_SkipControl && std::find(screen->controls.begin(), screen->controls.end(), s_SkipControl) !=
                             screen->controls.end())
        s_SkipControl->SetVisible(false);
    // The saved states belong to the screen where the movie started. After a full stop
    // s_SavedScreen is null, so a repeated call ends here and does not undo later changes to the
    // controls.
    if (screen != s_SavedScreen)
        return;
    // Only controls still on the screen get their state back.
    for (const auto& [control, wasEnabled] : s_SavedStates)
        if (std::find(screen->controls.begin(), screen->controls.end(), control) != screen->controls.end())
            control->SetEnabled(wasEnabled);
    s_SavedStates.clear();
    s_SavedScreen = nullptr;
}
