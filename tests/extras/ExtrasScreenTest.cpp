// The extras screen and its viewer controls on the main-menu screen: paging through a page's
// elements (opened ones first), the counters, arrows and action buttons, the picture fitted to
// its frame, the cut-scene that gives every control back its own enabled state, and a picture
// the screen does not declare (a log line, the screen without it).
#include "ExtrasScreenFixture.h"

#include "extras/screen/CExtraConceptArtCtrl.h"
#include "extras/screen/CExtraCutscenesCtrl.h"
#include "extras/screen/CExtraDialog.h"
#include "extras/screen/CExtraHiddenObjectsCtrl.h"
#include "engine/CSprite.h"
#include "gui/CInterface.h"
#include "gui/CMovieManager.h"

#include <string>

namespace extras_screen_test {

namespace
{
// Writes small XML layouts into the sandbox folder, loads them as screen 1 and drives the extras
// controls by calling their methods directly, with no mouse input. A test first puts its groups
// into the global extras manager with SetGroup and only then opens or fills a page, because the
// pages take their elements from those groups. It then steps with ShowNext and ShowPrevious and
// reads the child controls. The fixture restores the groups and releases the screen, but it does
// not touch the movie declarations, so the test that loads them clears up itself.
std::string TextOf(CBaseGui* control)
{
    // A missing control becomes a text that matches no counter, so the comparison fails with a
    // readable message instead of a crash.
    if (!control)
        return "<none>";
    const std::wstring& text = control->GetText();
    // Narrows character by character, which is right only for ASCII texts such as "1 / 3".
    return std::string(text.begin(), text.end());
}

// The extras screen with the controls of the picture pages.
class ExtraDialogTest : public ExtrasScreenTest
{
protected:
    // Returns void because ASSERT_NE can only leave a void function; the dialog reaches the test
    // through the member. Call SetGroup before this, since opening already fills the page.
    void Open(const char* marker)
    {
        // The image frame, 560 x 420 at (232, 150), has its centre at (512, 360), and the fitting
        // test computes with these numbers. The two counters lie at the same place, so their
        // visibility decides which one the player sees.
        const std::string inner =
            Inner("extras", Ctrl("BackGround", "image", 1, 232, 150, 560, 420) + Button("btn_left", 2, 100, 300) +
                                Button("btn_right", 3, 900, 300) + Button("btn_set", 4, 400, 600) +
                                Button("btn_save", 5, 500, 600) + Ctrl("TextBox", "wallpapers_text_count", 6, 400, 640, 200, 30) +
                                Ctrl("TextBox", "concept_text_count", 7, 400, 640, 200, 30) +
                                Button("btn_play_freeSearch", 8, 600, 600) + Button("btn_wallpapers", 9, 0, 0) +
                                Button("btn_free_search", 10, 40, 0));
        LoadScreen(Owner("CExtraDialog", "Dialog", "extra_dialog", inner, std::string("<marker>") + marker + "</marker>"));
        dialog = Find<CExtraDialog>("extra_dialog");
        ASSERT_NE(dialog, nullptr);
        // Owner writes a Dialog as hidden and disabled, so the page has to be opened explicitly
        // before its controls can be checked.
        dialog->OpenDialog();
    }
    CBaseGui* Child(const char* name) { return dialog->FindChild(name); }
    CExtraDialog* dialog = nullptr;
};

TEST_F(ExtraDialogTest, WallpaperPagePagesThroughTheOpenedElementsFirst)
{
    // Ids 0 to 2; 1 and 2 are opened, so the page shows 1, 2, then 0.
    SetGroup(ET_WALLPAPERS, true, {Element(0, false, "spt_a"), Element(1, true, "spt_b"), Element(2, true, "spt_c")});
    Open("");
    ASSERT_EQ(dialog->currentKind, ET_WALLPAPERS);
    struct Step
    {
        const char* click; // null: the state after opening
        int index;
        int id;
        const char* counter;
        bool left, right, set;
    };
    // With three elements the left arrow is on above index 0 and the right one below index 2,
    // while the set button follows the opened flag of the element shown. In the third row index 2
    // holds id 0, which is not opened, so both the right arrow and the set button are off.
    const Step steps[] = {
        {nullptr, 0, 1, "1 / 3", false, true, true},
        {"btn_right", 1, 2, "2 / 3", true, true, true},
        {"btn_right", 2, 0, "3 / 3", true, false, false},
        {"btn_right", 2, 0, "3 / 3", true, false, false}, // at the end nothing changes
        {"btn_left", 1, 2, "2 / 3", true, true, true},
        {"btn_left", 0, 1, "1 / 3", false, true, true},
        {"btn_left", 0, 1, "1 / 3", false, true, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.click ? step.click : "open");
        // The null of the first row must not reach std::string, hence the empty text in its place.
        // ShowNext and ShowPrevious are called even when their arrow is disabled, so the repeated
        // rows test the bounds inside the methods and not the buttons.
        if (std::string(step.click ? step.click : "") == "btn_right")
            dialog->ShowNext();
        else if (step.click)
            dialog->ShowPrevious();
        EXPECT_EQ(dialog->currentIndex, step.index);
        // The id is read from the manager's own group by the dialog's index: the page reorders the
        // elements there, not in a private copy, and the index counts in that new order.
        EXPECT_EQ(g_ExtrasManager.GetGroup(ET_WALLPAPERS, false)->elements[static_cast<size_t>(step.index)].id, step.id);
        EXPECT_EQ(TextOf(Child("wallpapers_text_count")), step.counter);
        EXPECT_TRUE(Child("wallpapers_text_count")->IsVisible());
        EXPECT_EQ(Child("btn_left")->IsEnabled(), step.left);
        EXPECT_EQ(Child("btn_right")->IsEnabled(), step.right);
        EXPECT_EQ(Child("btn_set")->IsEnabled(), step.set);
    }
    // The same tab again refills nothing.
    dialog->ShowNext();
    dialog->SwitchPage(ET_WALLPAPERS);
    // ShowNext had moved from 0 to 1. A refill would start again at index 0, as opening does.
    EXPECT_EQ(dialog->currentIndex, 1);
}

// The two pages have different arrow rules for a single element, and this test pins the
// difference. Merging them into one index comparison would break one of the two halves.
TEST_F(ExtraDialogTest, OneElementGivesTheWallpaperArrowButNotTheReplayArrow)
{
    SetGroup(ET_WALLPAPERS, true, {Element(0, true)});
    SetGroup(ET_FREE_SEARCH, true, {Element(0, true)});
    Open("WALLPAPERS");
    EXPECT_TRUE(Child("btn_right")->IsEnabled());
    dialog->SwitchPage(ET_FREE_SEARCH);
    EXPECT_FALSE(Child("btn_right")->IsEnabled());
    EXPECT_TRUE(Child("btn_play_freeSearch")->IsEnabled());
    // Switching must also hide what belongs only to the wallpaper page, its set button and its
    // counter.
    EXPECT_FALSE(Child("btn_set")->IsVisible());
    EXPECT_FALSE(Child("wallpapers_text_count")->IsVisible());
}

// Both pictures are scaled by the frame's height of 420, whatever their own shape. The wide one
// ends up with its left edge at 512 - 840 = -328, far outside the frame; fitting by width would
// have given a scale of 560 / 400 = 1.4.
TEST_F(ExtraDialogTest, PictureIsFittedToTheFramesShorterSideAndCentred)
{
    SetGroup(ET_WALLPAPERS, true, {Element(0, true, "spt_wide"), Element(1, true, "spt_tall")});
    Open("WALLPAPERS");
    CBaseGui* image = Child("image");
    // 400 x 100 in 560 x 420: the height fits, scale 4.2, 1680 wide, centred at 512.
    EXPECT_FLOAT_EQ(image->pos.x, 232.0f + 280.0f - 840.0f);
    EXPECT_FLOAT_EQ(image->pos.y, 150.0f);
    // The sprite is dereferenced next, so a null has to end the test here. The scale sits on the
    // sprite, while the position sits on the control.
    ASSERT_NE(image->GetCurrentSprite(), nullptr);
    EXPECT_FLOAT_EQ(image->GetCurrentSprite()->scaleX, 4.2f);
    EXPECT_FLOAT_EQ(image->GetCurrentSprite()->scaleY, 4.2f);
    // The first picture has moved the control to x = -328, yet the next one is expected relative
    // to the layout's frame. The dialog therefore has to work from the original frame, not from
    // the control's present position. Here the scale is 1.05, which gives x = 512 - 52.5 = 459.5
    // and y = 360 - 210 = 150.
    dialog->ShowNext();
    // 100 x 400: scale 420 / 400, centred.
    const float s = 420.0f / 400.0f;
    EXPECT_FLOAT_EQ(image->pos.x, 232.0f + 280.0f - 50.0f * s);
    EXPECT_FLOAT_EQ(image->pos.y, 150.0f + 210.0f - 200.0f * s);
}

TEST_F(ExtraDialogTest, MarkerChoosesThePageAndUnknownTextsGiveWallpapers)
{
    // Only wallpapers get a group. The other markers must still select their kind, although there
    // is nothing to show on those pages.
    SetGroup(ET_WALLPAPERS, true, {Element(0, true)});
    for (const auto& [marker, kind] : {std::pair{"", 1}, std::pair{"wallpapers", 1}, std::pair{"FREE_SEARCH", 4},
                                       std::pair{"EXTRA_GAMEPLAY", 0}, std::pair{"OBJECTS", 7}})
    {
        SCOPED_TRACE(marker);
        Open(marker);
        EXPECT_EQ(dialog->currentKind, kind);
        // Closing resets the kind to -1, so no page counts as current and the next opening has to
        // choose one anew.
        dialog->CloseNow(0);
        EXPECT_EQ(dialog->currentKind, -1);
        // Each round loads the screen again, so the old one and its entry in the modal list have
        // to go first.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(ExtraDialogTest, UndeclaredPictureIsLoggedAndLeavesThePictureEmpty)
{
    SetGroup(ET_WALLPAPERS, true, {Element(0, true, "spt_never_declared"), Element(1, true, "spt_b")});
    SetGroup(ET_CONCEPT_ART, false, {});
    Open("WALLPAPERS");
    EXPECT_EQ(Child("image")->GetCurrentSprite(), nullptr);
    EXPECT_NE(sandbox.Log().find("spt_never_declared"), std::string::npos) << sandbox.Log();
    // The set button depends on the opened flag alone; a picture that could not be found does not
    // disable it.
    EXPECT_TRUE(Child("btn_set")->IsEnabled());
    dialog->ShowNext();
    // The failed picture leaves no lasting effect: the next declared one is shown as usual.
    EXPECT_NE(Child("image")->GetCurrentSprite(), nullptr);
    // A kind without a group: an empty page, both arrows off; nothing breaks.
    dialog->SwitchPage(ET_FREE_SEARCH);
    EXPECT_EQ(Child("image")->GetCurrentSprite(), nullptr);
    EXPECT_FALSE(Child("btn_left")->IsEnabled());
    EXPECT_FALSE(Child("btn_right")->IsEnabled());
    // Stepping on an empty page and then running frames covers the paths that would otherwise
    // index an empty list or use a null sprite.
    dialog->ShowNext();
    driver->Frames(3);
}

// A viewer control with its children.
class ViewerCtrlTest : public ExtrasScreenTest
{
protected:
    // Returns a pointer, so it can only use EXPECT; each caller has to assert that the result is
    // not null before using it.
    template <class T>
    T* Load(const char* cls, const std::string& params, const std::string& extraChildren = "")
    {
        const std::string inner = Inner("viewer", Ctrl("BackGround", "pic", 1, 10, 10, 200, 100) + Button("left", 2, 0, 0) +
                                                      Button("right", 3, 40, 0) + Button("act", 4, 80, 0) +
                                                      Ctrl("TextBox", "count", 5, 0, 40, 100, 20) + extraChildren);
        // These four names are common to the viewers. The action button goes by a different tag in
        // each class, so it comes in through params.
        LoadScreen(Owner(cls, "BackGround", "viewer", inner,
                         "<main_image_ctrl_name>pic</main_image_ctrl_name><btn_scroll_left_name>left</btn_scroll_left_name>"
                         "<btn_scroll_right_name>right</btn_scroll_right_name><text_counter_name>count</text_counter_name>" +
                             params));
        T* viewer = Find<T>("viewer");
        EXPECT_NE(viewer, nullptr);
        return viewer;
    }
};

TEST_F(ViewerCtrlTest, ConceptArtOfOneOpenedElementCountsOneOfOneAndCanBeSaved)
{
    SetGroup(ET_CONCEPT_ART, true, {Element(0, true, "spt_b")});
    auto* viewer = Load<CExtraConceptArtCtrl>("CExtraConceptArtCtrl", "<btn_save_concept_name>act</btn_save_concept_name>");
    ASSERT_NE(viewer, nullptr);
    viewer->FillContent(0);
    EXPECT_EQ(TextOf(viewer->counter), "1 / 1");
    EXPECT_TRUE(viewer->actionButton->IsEnabled());
    // With one element both arrows are off, unlike the dialog's wallpaper page.
    EXPECT_FALSE(viewer->left->IsEnabled());
    EXPECT_FALSE(viewer->right->IsEnabled());
    // Stretched to the frame: 64 x 64 in 200 x 100.
    ASSERT_NE(viewer->picture->GetCurrentSprite(), nullptr);
    // The two axes scale separately, 3.125 and 1.5625, so proportions are not kept here as they
    // are in the dialog.
    EXPECT_FLOAT_EQ(viewer->picture->GetCurrentSprite()->scaleX, 200.0f / 64.0f);
    EXPECT_FLOAT_EQ(viewer->picture->GetCurrentSprite()->scaleY, 100.0f / 64.0f);
}

TEST_F(ViewerCtrlTest, NextOnTheLastElementShowsNothingAndSetsTheArrows)
{
    SetGroup(ET_CONCEPT_ART, true, {Element(0, true), Element(1, false)});
    auto* viewer = Load<CExtraConceptArtCtrl>("CExtraConceptArtCtrl", "<btn_save_concept_name>act</btn_save_concept_name>");
    ASSERT_NE(viewer, nullptr);
    viewer->FillContent(0);
    viewer->ShowNext();
    EXPECT_EQ(viewer->current, 1);
    EXPECT_EQ(TextOf(viewer->counter), "2 / 2");
    // The second element is not opened, so it can be looked at but not saved.
    EXPECT_FALSE(viewer->actionButton->IsEnabled());
    viewer->ShowNext();
    EXPECT_EQ(viewer->current, 1);
    EXPECT_TRUE(viewer->left->IsEnabled());
    EXPECT_FALSE(viewer->right->IsEnabled());
}

TEST_F(ViewerCtrlTest, ReplayGroupNotEnabledShowsItsPictureAndStillPagesById)
{
    SetGroup(ET_FREE_SEARCH, false, {Element(0, true), Element(1, true), Element(2, true)});
    auto* viewer = Load<CExtraHiddenObjectsCtrl>("CExtraHiddenObjectsCtrl", "<btn_play_name>act</btn_play_name>");
    ASSERT_NE(viewer, nullptr);
    viewer->FillContent(0);
    // The group's enabled flag is false, yet the page is not emptied: the first of three elements
    // is current and the right arrow leads on.
    EXPECT_EQ(viewer->current, 0);
    EXPECT_FALSE(viewer->left->IsEnabled());
    EXPECT_TRUE(viewer->right->IsEnabled());
    // The layout has a "count" text box and names it, but this class leaves the pointer null. Code
    // that handles several viewer classes must expect that.
    EXPECT_EQ(viewer->counter, nullptr); // the replay controls have no counter
}

TEST_F(ViewerCtrlTest, CutsceneGivesEachControlItsOwnEnabledStateBack)
{
    const std::string movie = sandbox.folder.Write(
        "clip.xml", "<Scene><life_time>0.3</life_time><fast_stop>1</fast_stop><Layers><Layer><life_time>0.3</life_time></Layer></Layers></Scene>");
    const std::string declared = sandbox.folder.Write(
        "Declared.xml", "<Movies><Movies_array><Movie><Name>extras_clip</Name><Dir>" + movie + "</Dir></Movie></Movies_array></Movies>");
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
    // Both elements are opened, so they keep their order: index 0 has a declared movie, index 1 a
    // name that no declaration knows.
    SetGroup(ET_CUTSCENES, true, {Element(0, true, "spt_a", {{"movie_name", "extras_clip"}}),
                                  Element(1, true, "spt_b", {{"movie_name", "undeclared_clip"}})});
    // The viewer inside a page whose other controls are on and off.
    const std::string viewer = Inner("viewer", Ctrl("BackGround", "pic", 1, 10, 10, 200, 100) + Button("left", 2, 0, 0) +
                                                   Button("right", 3, 40, 0) + Button("act", 4, 80, 0));
    // The video area and the skip button are siblings of the viewer inside the page, not its
    // children, so the viewer has to find them through its owner. "off" starts disabled and "skip"
    // hidden, the two states that must come back after a movie.
    const std::string page =
        Inner("page", std::string("<ctrl><class_name>CExtraCutscenesCtrl</class_name><type>BackGround</type>"
                                  "<name>cuts</name><id>1</id><pos x=\"0\" y=\"0\"/><size x=\"300\" y=\"200\"/><ext_path>") +
                          viewer +
                          "</ext_path><main_image_ctrl_name>pic</main_image_ctrl_name>"
                          "<btn_scroll_left_name>left</btn_scroll_left_name><btn_scroll_right_name>right</btn_scroll_right_name>"
                          "<btn_play_cutscene_name>act</btn_play_cutscene_name><video_render_ctrl_name>video</video_render_ctrl_name>"
                          "<video_skip_ctrl_name>skip</video_skip_ctrl_name></ctrl>" +
                          Button("on", 2, 400, 0) + Button("off", 3, 440, 0, "<enable>0</enable>") +
                          Ctrl("BackGround", "video", 4, 0, 0, 100, 100) + Button("skip", 5, 480, 0, "<visible>0</visible>"));
    LoadScreen(Owner("CXDialog", "Dialog", "page", page, ""));
    auto* holder = Find<CXDialog>("page");
    ASSERT_NE(holder, nullptr);
    auto* cuts = dynamic_cast<CExtraCutscenesCtrl*>(holder->FindChild("cuts"));
    ASSERT_NE(cuts, nullptr);
    cuts->FillContent(0);
    CBaseGui* on = holder->FindChild("on");
    CBaseGui* off = holder->FindChild("off");
    CBaseGui* skip = holder->FindChild("skip");
    ASSERT_TRUE(on && off && skip);

    cuts->PlayCutscene();
    // PlayingMovie is static, so the playing movie is shared by the class and not kept for one
    // viewer.
    ASSERT_NE(CExtraCutscenesCtrl::PlayingMovie(), nullptr);
    EXPECT_FALSE(on->IsEnabled());
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_TRUE(skip->IsVisible());
    cuts->StopCutscene(); // the skip
    EXPECT_EQ(CExtraCutscenesCtrl::PlayingMovie(), nullptr);
    // "on" alone would pass if everything were simply enabled again; "off" shows that each
    // control's earlier state was remembered.
    EXPECT_TRUE(on->IsEnabled());
    EXPECT_FALSE(off->IsEnabled()) << "a control disabled before the movie came back enabled";
    EXPECT_FALSE(skip->IsVisible());

    // The movie that ends by itself does the same.
    cuts->PlayCutscene();
    // Sixty steps of 0.05 make 3 seconds for a movie of 0.3. The limit turns a movie that never
    // ends into a failed check instead of an endless loop.
    for (int i = 0; i < 60 && CExtraCutscenesCtrl::PlayingMovie(); ++i)
        cuts->Update(0.05f);
    EXPECT_EQ(CExtraCutscenesCtrl::PlayingMovie(), nullptr);
    EXPECT_TRUE(on->IsEnabled());
    EXPECT_FALSE(off->IsEnabled());

    // An undeclared movie plays nothing and changes nothing.
    cuts->ShowNext();
    EXPECT_EQ(cuts->current, 1);
    cuts->PlayCutscene();
    EXPECT_EQ(CExtraCutscenesCtrl::PlayingMovie(), nullptr);
    // The movie has to be looked up before the page is disabled; otherwise a failed lookup would
    // leave the controls off with no movie whose end restores them.
    EXPECT_TRUE(on->IsEnabled());
    EXPECT_NE(sandbox.Log().find("undeclared_clip"), std::string::npos) << sandbox.Log();
    g_MovieManager.LoadDeclarationsFrom(nullptr);
}
} // namespace

} // namespace extras_screen_test
