// The rate-the-game slideshow on screen 2: pictures changing after their time and the
// cross-fade, the last of several slideshows kept, the zoom out of the control along a straight
// line and back by a click inside the large picture, clicks held in the first second, the
// dialog's own controls held while zoomed, and broken files.
#include "JournalFixture.h"

#include "journal/dialogs/CRateGameDialog.h"
#include "games/hidden/CFindObject.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"

#include <string>

namespace slideshow_test {

namespace
{
// The least a world object needs to exist in a field. It is never hit by the mouse, so the board
// test passes it to ClickObject directly.
class BoardObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// Builds one picture entry. The letter completes the small sprite's name, so 'a' gives spt_a; x
// and y are where the top left corner of the large picture ends up.
std::string Image(char small, const char* big, int x, int y)
{
    return std::string("<image><spt_name>spt_") + small + "</spt_name><zoomed_spt_name>" + big +
           "</zoomed_spt_name><zoomed_spt_pos x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\"/></image>";
}
} // namespace

class SlideshowTest : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        // The small sprites start at x 0, 64 and 128 of the texture, so the region's x tells which
        // one is shown. The big sprite is 128 wide against 64, which makes a zoom start at scale
        // 0.5.
        sprites = sandbox.folder.Write("slides.res",
                                       "Texture \"tex_a\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                                       "Sprite \"spt_a\" { texture = \"tex_a\" rect = 0, 0, 64, 64 }\n"
                                       "Sprite \"spt_b\" { texture = \"tex_a\" rect = 64, 0, 64, 64 }\n"
                                       "Sprite \"spt_c\" { texture = \"tex_a\" rect = 128, 0, 64, 64 }\n"
                                       "Sprite \"spt_big\" { texture = \"tex_a\" rect = 0, 64, 128, 128 }\n");
    }
    // The ok_id of 2 matches the id given to button_ok, so that button closes the dialog. The
    // slide button is the control the slideshow draws in.
    CRateGameDialog* Load(const std::string& params)
    {
        const std::string file = sandbox.folder.Write("slides.xml", params);
        const std::string inner = Inner("rate", Ctrl("Button", "slide", 1, 40, 40, 64, 64) +
                                                    Ctrl("Button", "button_ok", 2, 300, 300, 64, 32));
        LoadScreen(Dialog("CRateGameDialog", "ingame_rate_dialog", inner,
                          "<data_file>" + file + "</data_file><ok_id>2</ok_id>"));
        return Find<CRateGameDialog>("ingame_rate_dialog");
    }
    static std::string Show(const std::string& images, const char* control = "slide", int seconds = 2)
    {
        return "<params><zoomable_image><images_switch_time>" + std::to_string(seconds) +
               "</images_switch_time><zoom_speed>100</zoom_speed><parent_gui_ctrl_name>" + control +
               "</parent_gui_ctrl_name>" + images + "</zoomable_image></params>";
    }
    // Returns -1 when the control has no sprite, which cannot be mistaken for the first picture's
    // 0.
    static float ShownX(CRateGameDialog* dialog)
    {
        CSprite* sprite = dialog->slideshow->control->GetCurrentSprite();
        return sprite ? sprite->regionX : -1.0f;
    }
    // Runs whole frames of 0.05 s. The small margin absorbs rounding in the sum, so 2 seconds give
    // 40 frames and not 41.
    void Seconds(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            driver->Frame(0.05f);
    }
    void ClickAt(float x, float y) { driver->Click(static_cast<int>(x), static_cast<int>(y)); }
};

TEST_F(SlideshowTest, PicturesChangeAfterTheirTimeAndTheCrossFadeThenLoop)
{
    CRateGameDialog* dialog = Load(Show(Image('a', "spt_big", 500, 300) + Image('b', "spt_big", 0, 0) +
                                        Image('c', "spt_big", 0, 0)));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->slideshow, nullptr) << sandbox.Log();
    CZoomableImage& show = *dialog->slideshow;
    ASSERT_EQ(show.images.size(), 3u);
    EXPECT_EQ(show.current, 0);
    EXPECT_EQ(ShownX(dialog), 0.0f);
    dialog->OpenDialog();
    Seconds(2.0f);
    EXPECT_EQ(show.current, 0);
    // After exactly 2 seconds the time is up but no fading has been done yet; 0.3 s later the fade
    // is under way and the old picture is still current, and by 0.7 s the next one has taken over.
    EXPECT_EQ(show.fade, 0.0f) << "the cross-fade starts when the time is up";
    Seconds(0.3f);
    EXPECT_EQ(show.current, 0);
    EXPECT_GT(show.fade, 0.0f);
    Seconds(0.4f);
    EXPECT_EQ(show.current, 1);
    EXPECT_EQ(ShownX(dialog), 64.0f);
    // Two more rounds of at most 2.7 s, 2 s of showing plus the fade, lead from picture 1 through
    // 2 back to 0.
    Seconds(2.0f * 2.7f);
    EXPECT_EQ(show.current, 0) << "after the last picture the first";

    // Reopening keeps the picture and restarts its time.
    Seconds(1.0f);
    dialog->CloseNow(1);
    driver->Frames(2);
    dialog->OpenDialog();
    EXPECT_EQ(show.current, 0);
    // No frame runs between opening and this check, so the time must be reset by OpenDialog
    // itself.
    EXPECT_EQ(show.elapsed, 0.0f);
}

TEST_F(SlideshowTest, TheLastSlideshowOfTheFileIsKept)
{
    CRateGameDialog* dialog = Load(Show(Image('a', "spt_big", 0, 0)));
    ASSERT_NE(dialog, nullptr);
    const std::string two = "<params><zoomable_image><parent_gui_ctrl_name>slide</parent_gui_ctrl_name>" +
                            Image('a', "spt_big", 0, 0) + "</zoomable_image><zoomable_image>"
                            "<images_switch_time>5</images_switch_time><parent_gui_ctrl_name>slide"
                            "</parent_gui_ctrl_name>" + Image('b', "spt_big", 0, 0) + Image('c', "", 0, 0) +
                            "</zoomable_image></params>";
    // Loads over the slideshow already in place. The first entry has one picture and the second
    // has two and a time of 5, so the checks below can be met only by the second. An empty big
    // sprite name leaves that picture without a large version.
    dialog->LoadParamsFromText(two.c_str(), two.size(), "two.xml");
    ASSERT_NE(dialog->slideshow, nullptr);
    EXPECT_EQ(dialog->slideshow->images.size(), 2u);
    EXPECT_EQ(dialog->slideshow->switchTime, 5);
    EXPECT_EQ(dialog->slideshow->images[1].zoomed_sprite, nullptr);
}

TEST_F(SlideshowTest, APictureZoomsAlongAStraightLineAndBackByAClickInsideIt)
{
    // A switch time of 100 seconds keeps the first picture current for the whole test.
    CRateGameDialog* dialog = Load(Show(Image('a', "spt_big", 500, 300) + Image('b', "spt_big", 0, 0), "slide", 100));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->slideshow, nullptr);
    CZoomableImage& show = *dialog->slideshow;
    const engVector home = show.home;
    // The control sits at 40, 40 in its layout, so a home of 140, 90 is a screen position that
    // includes the offset of 100, 50 from what holds it.
    EXPECT_FLOAT_EQ(home.x, 140.0f);
    EXPECT_FLOAT_EQ(home.y, 90.0f);
    dialog->OpenDialog();
    driver->Frames(3);
    ClickAt(home.x + 10, home.y + 10);
    EXPECT_EQ(show.state, CZoomableImage::kSlideshow) << "no zoom in the first second";
    Seconds(1.0f);
    ClickAt(home.x + 10, home.y + 10);
    ASSERT_EQ(show.state, CZoomableImage::kZoomingIn);
    EXPECT_FALSE(show.control->IsVisible());

    // Halfway in scale, halfway along the line.
    for (int frame = 0; frame < 200 && show.scale.x < 0.75f; ++frame)
        driver->Frame(0.01f);
    // The scale runs from 0.5 to 1, so 0.75 means a progress of 0.5 and a position of about 320,
    // 195, midway between 140, 90 and 500, 300. Progress is taken from the scale actually reached,
    // since a frame may step past 0.75. The limit of 200 frames stops the loop if the scale never
    // grows.
    const float progress = (show.scale.x - 0.5f) / 0.5f;
    EXPECT_NEAR(show.position.x, home.x + (500.0f - home.x) * progress, 0.01f);
    EXPECT_NEAR(show.position.y, home.y + (300.0f - home.y) * progress, 0.01f);
    Seconds(1.0f);
    ASSERT_EQ(show.state, CZoomableImage::kZoomed);
    EXPECT_FLOAT_EQ(show.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(show.position.x, 500.0f);

    // Clicks outside the large picture, and on the dialog's OK, change nothing while zoomed.
    ClickAt(499, 299);
    ClickAt(629, 429);
    CBaseGui* ok = dialog->FindChild("button_ok");
    const engVector okAt = ok->GetPosition(true);
    ClickAt(okAt.x + 5, okAt.y + 5);
    driver->Frames(2);
    EXPECT_EQ(show.state, CZoomableImage::kZoomed);
    EXPECT_TRUE(dialog->IsVisible());

    ClickAt(600, 400);
    EXPECT_EQ(show.state, CZoomableImage::kZoomingOut);
    Seconds(1.0f);
    EXPECT_EQ(show.state, CZoomableImage::kSlideshow);
    EXPECT_TRUE(show.control->IsVisible());
    // Zooming out ends with the large sprite dropped and the position back at home, ready for the
    // next zoom.
    EXPECT_EQ(show.zoomedSprite, nullptr);
    EXPECT_FLOAT_EQ(show.position.x, home.x);
}

TEST_F(SlideshowTest, BrokenFilesGiveALogLineAndADialogThatStillCloses)
{
    struct Case
    {
        std::string text;
        bool slideshow;
    };
    // The first three texts give no slideshow at all. The last two give one that cannot work, for
    // want of its control or its sprites, and must still log a line and leave the dialog usable.
    const Case cases[] = {{"", false},
                          {"<params><zoomable_image>", false},
                          {"<other/>", false},
                          {Show(Image('a', "spt_big", 0, 0), "nothing_here"), true},
                          {Show(Image('q', "spt_none", 0, 0)), true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const size_t logged = sandbox.Log().size();
        CRateGameDialog* dialog = Load(c.text);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->slideshow != nullptr, c.slideshow);
        EXPECT_NE(sandbox.Log().find("[slideshow]", logged), std::string::npos) << sandbox.Log();
        dialog->OpenDialog();
        // Longer than the first second in which clicks are held, so OK can respond. StartZoom is
        // then called directly because a slideshow without a control offers nothing to click.
        Seconds(1.5f);
        if (dialog->slideshow)
            dialog->slideshow->StartZoom();
        driver->Frames(2);
        CBaseGui* ok = dialog->FindChild("button_ok");
        const engVector okAt = ok->GetPosition(true);
        ClickAt(okAt.x + 5, okAt.y + 5);
        driver->Frames(3);
        EXPECT_FALSE(dialog->IsVisible()) << "OK closes it";
        g_GuiManager.ReleaseCurrentScreen();
    }
    // A zoom speed that would never arrive keeps the default.
    CRateGameDialog* dialog = Load("<params><zoomable_image><zoom_speed>0</zoom_speed></zoomable_image></params>");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->slideshow, nullptr);
    // Here 100 is the built-in default, as the file asks for 0. The entry names no control and no
    // pictures either, yet the slideshow is still created.
    EXPECT_FLOAT_EQ(dialog->slideshow->zoomSpeed, 100.0f);
}

// The notice board's state action opens the slideshow until the profile records that the game
// was rated, which closing the slideshow does; the record is kept in the saved game.
TEST_F(SlideshowTest, TheBoardOpensTheSlideshowUntilClosingItRecordsTheRating)
{
    CRateGameDialog* dialog = Load(Show(Image('a', "spt_big", 0, 0)));
    ASSERT_NE(dialog, nullptr);
    // Installed before the board's state is entered and removed at the end of the test, so the
    // link does not outlast it.
    CSceneWorldLink::Install();
    TGame desc;
    CFindObject game;
    game.SetDescription(&desc);
    TObjectField* field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, &game);
    ASSERT_NE(field, nullptr);
    THidingObjectDesc board;
    board.name = board.type = "board";
    board.states.resize(1);
    // This mode is what makes a click on the board open the dialog. The jump leads back to state
    // 0, the only one, so the same board can be clicked a second time.
    board.states[0].mode = "RateGame";
    board.states[0].jump_to_state = 0;
    auto* object = new BoardObject();
    // The object keeps a pointer to the local board, so the fields must be released before this
    // function returns.
    object->desc = &board;
    object->Init(&board);
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
    object->EnterCurrentState();
    // Looks the flag up anew at each call, so it still reads the right data after the save
    // location is replaced below.
    const auto rated = [&] { return profile->m_SaveLocation.m_FlagsByName[kGameRatedFlag]; };

    // Closing a dialog that never opened records nothing.
    dialog->CloseNow(1);
    EXPECT_FALSE(rated());
    game.ClickObject(object);
    driver->Frames(3);
    ASSERT_TRUE(dialog->IsVisible());
    EXPECT_FALSE(rated()) << "only closing the slideshow records the rating";
    // Closed with 0 and not with the OK button's 2, so the record depends on closing an open
    // dialog and not on how it was closed.
    dialog->CloseNow(0);
    driver->Frames(3);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_TRUE(rated());
    game.ClickObject(object);
    driver->Frames(3);
    EXPECT_FALSE(dialog->IsVisible()) << "a rated game's board opens nothing";

    ASSERT_TRUE(profile->SaveGame());
    // Wiping the location in memory first proves that the flag read below comes from the saved
    // game.
    profile->m_SaveLocation = TSaveLocation();
    ASSERT_TRUE(profile->LoadGame());
    EXPECT_TRUE(rated());

    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
    CSceneWorldLink::Uninstall();
}

} // namespace slideshow_test
