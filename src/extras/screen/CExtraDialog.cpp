/*
 * Runs the extras dialog with its tabbed pages. Init finds the controls by name and subscribes to
 * their clicks, to the confirmation dialogs and to the blender's black event; the callbacks get
 * the dialog back as their listener. OpenDialog picks the first page from the layout's marker,
 * UpdateInput advances the movie, the blender and the music panels, and CloseNow leaves the page
 * and unlocks the menu. The sprite handles it clears on release live in the extras manager's
 * groups, not in the dialog.
 */
#include "extras/screen/CExtraDialog.h"

#include "extras/CExtrasManager.h"
#include "extras/ExtrasSaving.h"
#include "extras/screen/ExtraGroupAccess.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/GuiIds.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"

#include <cstdint>
#include <string>
#include <utility>

namespace
{
void (*g_MenuUnlock)() = nullptr;

// The cast from void* must name the class whose `this` was subscribed. With two base classes,
// casting straight to a base could give a wrong address.
CExtraDialog* AsExtraDialog(void* listener)
{
    return static_cast<CExtraDialog*>(listener);
}

CBaseGui* Source(uintptr_t source)
{
    return reinterpret_cast<CBaseGui*>(source);
}

// A callback receives only the source and the listener, so the page number is fixed at compile
// time: SwitchTo<3> opens the music page.
template <int Kind>
void SwitchTo(uintptr_t, void* listener)
{
    AsExtraDialog(listener)->SwitchPage(Kind);
}

template <const char* const* Name>
void OpenMenuDialog(uintptr_t, void*)
{
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_MENU, *Name)))
        dialog->OpenDialog();
}

// A string literal can't be a template argument, so the names are constants whose addresses are
// passed to OpenMenuDialog.
const char* const kPets = "PetsDialog";
const char* const kShop = "GameShopDialog";
const char* const kAchievements = "achievements_dialog";

// The page of the layout's "marker"; wallpapers for any other text.
int MarkerKind(const std::string& marker)
{
    static const std::pair<const char*, int> kMarkers[] = {
        {"WALLPAPERS", 1}, {"CONCEPT_ART", 2},    {"MUSIC", 3},        {"FREE_SEARCH", 4},
        {"PUZZLES", 5},    {"EXTRA_GAMEPLAY", 0}, {"MOSAIC_IMAGE", 6}, {"OBJECTS", 7},
    };
    // The comparison is exact: "MUSIC" gives 3, but "music" falls through to 1.
    for (const auto& [text, kind] : kMarkers)
        if (marker == text)
            return kind;
    return 1;
}
} // namespace

void CExtraDialog::SetMenuUnlock(void (*unlock)())
{
    g_MenuUnlock = unlock;
}

CExtraDialog::CExtraDialog()
{
    renderPriority = 50;
    fadeToBlackscreen = false;
    renderBeforeBlackBlender = true;
}

CExtraDialog::~CExtraDialog()
{
    // The subscriptions hold this object's address; an event sent after its destruction would
    // otherwise call into freed memory.
    g_EventDispatcher.RemoveListener(this);
    music.StopPlaying();
    ReleasePageMovie();
}

// Only the bases are copied. The control pointers would lead to the original's children, and a
// shared pageMovie would be released by both destructors. The copy needs its own Init to find its
// controls and subscribe.
CExtraDialog::CExtraDialog(const CExtraDialog& other) : CXDialog(other), CBlackBlender(other)
{
}

// Each call gives the same listener and functions; ReleaseResources hands such a set to
// music.Destroy.
CExtraTrackPlayer::TClicks CExtraDialog::MusicClicks()
{
    CExtraTrackPlayer::TClicks clicks;
    clicks.listener = this;
    clicks.play = [](uintptr_t source, void* l) { AsExtraDialog(l)->PlayTrack(Source(source)); };
    clicks.stop = [](uintptr_t source, void* l) { AsExtraDialog(l)->StopTrack(Source(source)); };
    clicks.save = [](uintptr_t source, void* l) { AsExtraDialog(l)->OnSaveTrackClicked(Source(source)); };
    return clicks;
}

void CExtraDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    if (CInterface* child = GetChildInterface())
        resources = child->resources;
    btnLeft = FindChild("btn_left");
    btnRight = FindChild("btn_right");
    btnSet = FindChild("btn_set");
    btnSave = FindChild("btn_save");
    btnPlayGameplay = FindChild("btn_play_extraGameplay");
    btnPlayGameplay2 = FindChild("btn_play_extraGameplay2");
    btnPlayFreeSearch = FindChild("btn_play_freeSearch");
    btnPlayPuzzle = FindChild("btn_play_puzzle");
    btnPlayMosaic = FindChild("btn_play_mosaic");
    wallpapersCount = FindChild("wallpapers_text_count");
    conceptCount = FindChild("concept_text_count");
    mosaicCount = FindChild("mosaica_text_count");
    objectsCount = FindChild("objects_text_count");
    image = FindChild("image");
    // The frame is a copy of the layout's place and size, so later changes to the control don't
    // alter it.
    if (image)
        imageFrame = TExtraFrame{image->homePos.x, image->homePos.y, static_cast<float>(image->width),
                                 static_cast<float>(image->height)};
    for (CBaseGui* counter : {wallpapersCount, conceptCount, mosaicCount, objectsCount})
        if (counter)
            counter->SetVisible(false);

    // A layout may leave controls out; a null one is skipped, so the list below may name more than
    // the layout has.
    auto onClick = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    const std::pair<const char*, EventCallback> tabs[] = {
        {"btn_extra_gameplay", SwitchTo<0>}, {"btn_wallpapers", SwitchTo<1>}, {"btn_concept_art", SwitchTo<2>},
        {"btn_music", SwitchTo<3>},          {"btn_free_search", SwitchTo<4>}, {"btn_puzzles", SwitchTo<5>},
        {"btn_mosaic_image", SwitchTo<6>},   {"btn_objects", SwitchTo<7>},
    };
    for (const auto& [tab, callback] : tabs)
        onClick(FindChild(tab), callback);
    onClick(btnPlayGameplay2, [](uintptr_t, void* l) { AsExtraDialog(l)->StartBonusChapter(); });
    onClick(btnLeft, [](uintptr_t, void* l) { AsExtraDialog(l)->ShowPrevious(); });
    onClick(btnRight, [](uintptr_t, void* l) { AsExtraDialog(l)->ShowNext(); });
    // The four buttons share one callback that ignores its source, so PlayCurrent can't tell which
    // of them was clicked and must go by the dialog's own state.
    for (CBaseGui* play : {btnPlayGameplay, btnPlayFreeSearch, btnPlayPuzzle, btnPlayMosaic})
        onClick(play, [](uintptr_t, void* l) { AsExtraDialog(l)->PlayCurrent(); });
    onClick(btnSet, [](uintptr_t, void* l) { AsExtraDialog(l)->OnSetClicked(); });
    onClick(btnSave, [](uintptr_t, void* l) { AsExtraDialog(l)->OnSaveClicked(); });
    onClick(FindChild("Button_Pets"), OpenMenuDialog<&kPets>);
    onClick(FindChild("Button_Shop"), OpenMenuDialog<&kShop>);
    onClick(FindChild("Button_achievements"), OpenMenuDialog<&kAchievements>);
    onClick(FindChild("Button_collection"), [](uintptr_t, void*) {
        if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_MENU, "CollectionDialog")))
            dialog->OpenWithText("");
    });

    auto onConfirmed = [this](CBaseGui* dialog, EventCallback callback) {
        if (dialog)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(dialog), this,
                                        callback, false);
    };
    // Three confirmations are looked up on the screen current now and the restart one on the menu
    // screen. Init must therefore run while the screen that has the first three is current; a
    // dialog not found gets no subscription.
    const int screen = g_GuiManager.currentScreen;
    onConfirmed(g_GuiManager.FindControl(screen, "set_wallpaper_confirm_dialog"),
                [](uintptr_t, void* l) { AsExtraDialog(l)->SetCurrentAsWallpaper(); });
    onConfirmed(g_GuiManager.FindControl(screen, "save_concept_confirm_dialog"),
                [](uintptr_t, void* l) { AsExtraDialog(l)->SaveCurrentConcept(); });
    // The save button is read when the confirmation arrives, not when subscribing, so the track is
    // the one it belongs to at that time.
    onConfirmed(g_GuiManager.FindControl(screen, "save_music_confirm_dialog"),
                [](uintptr_t, void* l) { SaveExtraMusicToDocuments(GetTrackElement(AsExtraDialog(l)->music.saveButton)); });
    onConfirmed(g_GuiManager.FindControl(GUI_SCREEN_MENU, "restart_game_confirm_dialog_extra"),
                [](uintptr_t, void* l) { AsExtraDialog(l)->RestartBonusChapter(); });

    // The source is the address of the CBlackBlender base, which can differ from `this`, while the
    // listener stays the whole dialog for AsExtraDialog. The qualified call closes through the
    // base class and passes over this class's CloseNow.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK,
                                reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)), this,
                                [](uintptr_t, void* l) { AsExtraDialog(l)->CXDialog::CloseNow(1); }, false);
}

void CExtraDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    SwitchPage(MarkerKind(GetParam("marker")));
    const TExtraGroup* gameplay = ExtraStateGroup(ET_EXTRA_GAMEPLAY);
    // The button depends on the first gameplay element alone. The test for an empty list must come
    // first, as front() of an empty vector is undefined.
    if (btnPlayGameplay2 && gameplay)
        btnPlayGameplay2->SetEnabled(!gameplay->elements.empty() && gameplay->elements.front().opened);
}

// The argument is ignored and the base gets 1. The pages are numbered 0 to 7, so -1 selects none
// of them. The unlock runs only over the main menu, after the dialog has closed.
void CExtraDialog::CloseNow(int)
{
    SwitchPage(-1);
    CXDialog::CloseNow(1);
    if (g_MenuUnlock && g_SceneManager.GetScene() && g_SceneManager.GetSceneType() == SCENE_MAIN_MENU)
        g_MenuUnlock();
    ReleasePageMovie();
}

void CExtraDialog::UpdateInput(float dt)
{
    if (pageMovie)
        CLayeredMovie::Update(pageMovie, dt);
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    // A panel's position is relative to the dialog, so it is shifted for its input and then put
    // back. With the dialog at x 200 and a panel at 30, input is handled at 230 and the panel
    // returns to 30; without the return it would drift further at each update.
    for (CBaseGui* panel : music.panels)
        if (panel->IsEnabled() && panel->IsVisible())
        {
            const engVector saved = panel->pos;
            panel->MoveTo(saved.x + pos.x, saved.y + pos.y);
            panel->UpdateInput(dt);
            panel->MoveTo(saved.x, saved.y);
        }
    UpdateMusicProgress();
}

void CExtraDialog::ReleaseResources()
{
    CXDialog::ReleaseResources();
    // The groups outlive the screen's sprites, so the handles of every kind are cleared, not just
    // those of the page shown. A handle left behind would point to a released sprite at the next
    // drawing.
    for (auto& [kind, group] : g_ExtrasManager.GetStateGroups())
        for (TExtraElement& element : group.elements)
            for (TExtraSprite& sprite : element.sprites)
                ForgetExtraSpriteHandles(sprite);
    // Playback is stopped before the player's controls are destroyed.
    music.StopPlaying();
    music.Destroy(MusicClicks(), nullptr);
}

void CExtraDialog::ReleasePageMovie()
{
    if (pageMovie)
        g_MovieManager.ReleaseMovie(pageMovie);
    // The null lets CloseNow and the destructor both call this without a second release, and stops
    // UpdateInput from advancing a released movie.
    pageMovie = nullptr;
}
