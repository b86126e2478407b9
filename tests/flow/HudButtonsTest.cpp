// The controller's HUD on a screen read from a layout: the HUD lock and what it gives back, the
// mini-game buttons, the buttons that follow the game's state, the pause dialogs, the cached
// control lookup, the player switch, the global-object finds, and the earthquake and game
// questions of the drawing helpers.
#include "flow/CGameControlCenter.h"
#include "flow/CGameHud.h"
#include "flow/CPlaySettings.h"
#include "flow/TGlobalObjectFind.h"
#include "games/CBaseGame.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/GlobalMapRoom.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "data/CVisibleGameGui.h"
#include "data/TGame.h"
#include "data/TGlobalMapSub.h"
#include "data/TSaveLocation.h"
#include "data/TGameParams.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace hud_buttons_test {

namespace
{
// A game with a description and nothing of its own.
class ScriptedGame : public CBaseGame
{
};

// The tests drive the controller through global state, so the fixture builds that state and puts
// it back. Load writes a layout into the scratch folder and makes it screen 2, Find asks the HUD's
// cached lookup, and Record collects event ids. A test that changes a global TearDown leaves out,
// such as g_SkipCharge, g_HintCharge or g_BackSoundPause, resets it itself.
class HudButtonsTest : public ::testing::Test
{
protected:
    // The game parameters are copied before a test can change them, and the lookup cache is
    // emptied so that no control found or missed by an earlier test answers here.
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        savedParams = g_GameParams;
        resources = folder.Write("screen.res", "; nothing\n");
        g_ProfileManager.m_Profiles.clear();
        // The index operator creates the profile. The pointer stays good for the whole test
        // because a std::map does not move its elements, even when its content is swapped away and
        // back.
        profile = &g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
        CGameHud::ClearGameGuiCache();
    }
    void TearDown() override
    {
        // The game pointers go first: g_MainGame may point at a local of the test body, which has
        // ended by now, while the releases below still run.
        g_MainGame = nullptr;
        g_RightMenu = nullptr;
        g_HudLocked = false;
        g_StaticInventoryShown = true;
        g_MiniWindowOpen = false;
        g_PlayerChangePending = false;
        g_CurrentPlayer = 0;
        g_EarthquakeActive = false;
        g_SceneCamera.offsetX = 0.0f;
        g_SceneCamera.offsetY = 0.0f;
        g_EventDispatcher.RemoveListener(this);
        controller.Hud().ReleaseHud();
        CGameHud::ClearGameGuiCache();
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_GameParams = savedParams;
        if (engine->Timer_IsPaused(0))
            engine->Timer_Unpause(0);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // Leaves the gui element open: the caller adds the ctrls element and the closing tag. The
    // resource script it names declares nothing.
    std::string Head() const
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }
    // The controls share one box, since the tests reach them by name and not by position. The
    // extra text lands inside the ctrl element.
    static std::string Control(const char* type, const char* name, const std::string& extra = std::string())
    {
        return std::string("<ctrl><type>") + type + "</type><name>" + name +
               "</name><pos x=\"10\" y=\"10\"/><size x=\"40\" y=\"40\"/>" + extra + "</ctrl>\n";
    }
    // Screen 2 with the right-hand menu (its mini-game buttons inside), the top window's skip
    // button, the state-enabled button and the four pause dialogs.
    void Load(bool withRightMenu)
    {
        std::string controls = Control("Button", "SkipMiniWindowBtn") + Control("Button", "ShowMoveLocation") +
                               Control("Dialog", "menu_dialog") + Control("Dialog", "setting_dialog") +
                               Control("Dialog", "exit_dialog") + Control("Dialog", "offer_dialog") +
                               Control("Button", "hint_splash");
        if (withRightMenu)
        {
            // The menu's content is a layout file of its own, tied in through ext_path, which
            // makes the two buttons children of right_menu. It is written first because the outer
            // layout needs its path.
            const std::string menu = folder.Write(
                "menu.xml", Head() + "<ctrls>" + Control("Button", "MiniGameInfo") + Control("Button", "MiniGameReset") +
                                "</ctrls></gui>\n");
            controls += Control("BackGround", "right_menu", "<ext_path>" + menu + "</ext_path>");
        }
        const std::string layout = folder.Write("layout.xml", Head() + "<ctrls>" + controls + "</ctrls></gui>\n");
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        g_GuiManager.currentScreen = 2;
        g_RightMenu = g_GuiManager.FindControl(2, "right_menu");
        for (const char* name : {"menu_dialog", "setting_dialog", "exit_dialog", "offer_dialog", "hint_splash"})
        {
            CBaseGui* dialog = g_GuiManager.FindControl(2, name);
            ASSERT_NE(dialog, nullptr) << name;
            // IsPauseDialogShown goes by the enabled flag and OnPauseDialogClosed by visibility,
            // so both are cleared. A dialog left on would count as an open pause, and a visible
            // hint_splash would make OnHintButton do nothing.
            dialog->SetVisible(false);
            dialog->SetEnabled(false);
        }
    }
    CBaseGui* Find(const char* name) { return CGameHud::FindGameGui(name); }

    // The id is a template argument because the callback's own arguments are not used to tell
    // events apart. The listener must be the fixture itself, as the cast turns it back into one.
    template <int Id>
    static void Record(uintptr_t, void* listener)
    {
        static_cast<HudButtonsTest*>(listener)->events.push_back(Id);
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    TGameParams savedParams;
    std::string resources;
    CProfile* profile = nullptr;
    CGameControlCenter controller;
    std::vector<int> events;
};

// The event list is compared after both calls, so a repeated, missing or swapped event fails the
// test. On unlocking, the menu gets both flags back while the skip button stays hidden.
TEST_F(HudButtonsTest, LockingTheHudHidesItsPartsAndUnlockingGivesThemBack)
{
    Load(true);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 26, reinterpret_cast<uintptr_t>(&controller), this, &Record<26>, false);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 27, reinterpret_cast<uintptr_t>(&controller), this, &Record<27>, false);
    CBaseGui* skip = Find("SkipMiniWindowBtn");
    ASSERT_NE(skip, nullptr);

    controller.SetHudLocked(true);
    EXPECT_TRUE(g_HudLocked);
    EXPECT_FALSE(g_StaticInventoryShown);
    EXPECT_FALSE(g_RightMenu->IsVisible(false)) << "a menu without a slide offset is hidden";
    EXPECT_FALSE(g_RightMenu->IsEnabled());
    EXPECT_FALSE(skip->IsVisible(false));
    EXPECT_FALSE(skip->IsEnabled());

    controller.SetHudLocked(false);
    EXPECT_FALSE(g_HudLocked);
    EXPECT_TRUE(g_StaticInventoryShown);
    EXPECT_TRUE(g_RightMenu->IsVisible(false));
    EXPECT_TRUE(g_RightMenu->IsEnabled());
    EXPECT_FALSE(skip->IsVisible(false)) << "the skip button comes back with its window, not with the HUD";
    EXPECT_EQ(events, (std::vector<int>{26, 27}));
}

TEST_F(HudButtonsTest, MiniGameButtonsAreEnabledTogetherAndOnlyWithTheRightMenu)
{
    Load(true);
    CBaseGui* info = Find("MiniGameInfo");
    CBaseGui* reset = Find("MiniGameReset");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(info->parent, g_RightMenu) << "found among the menu's children first";

    CGameHud::EnableMiniGameButtons(false);
    EXPECT_FALSE(info->IsEnabled());
    EXPECT_FALSE(reset->IsEnabled());
    EXPECT_FALSE(CGameHud::AreMiniGameButtonsEnabled());
    reset->SetEnabled(true);
    EXPECT_TRUE(CGameHud::AreMiniGameButtonsEnabled()) << "one enabled button is enough";
    CGameHud::EnableMiniGameButtons(true);
    EXPECT_TRUE(info->IsEnabled());

    // The info button is enabled at this point, so a disabling call that went through without the
    // menu would show.
    CBaseGui* menu = g_RightMenu;
    g_RightMenu = nullptr;
    EXPECT_FALSE(CGameHud::AreMiniGameButtonsEnabled());
    CGameHud::EnableMiniGameButtons(false);
    EXPECT_TRUE(info->IsEnabled()) << "nothing happens without the right-hand menu";
    g_RightMenu = menu;
}

TEST_F(HudButtonsTest, ShowMoveLocationStaysDisabledWithoutAPassageToShow)
{
    Load(false);
    CBaseGui* button = Find("ShowMoveLocation");
    ASSERT_NE(button, nullptr);
    ScriptedGame game;
    TGame desc;
    desc.game_type = 0; // a hidden-object game keeps a find list
    game.SetDescription(&desc);
    // A game with no find list and no sub-game entries. In the fourth row, where no window is
    // open, the missing entries are the reason left for the button to be off.
    TGame location;
    location.game_type = 77;
    location.Location = true;
    ScriptedGame plain;
    plain.SetDescription(&location);
    const struct
    {
        const char* what;
        CBaseGame* main;
        bool windowOpen;
    } cases[] = {
        {"no main game", nullptr, false},
        {"a mini window is open", &plain, true},
        {"the main game keeps a find list", &game, false},
        {"no sub-game entry leads anywhere", &plain, false},
    };
    for (const auto& c : cases)
    {
        // Switched on before each row, so that a disabled button afterwards is the work of this
        // update and not left from the row before.
        button->SetEnabled(true);
        g_MainGame = c.main;
        g_MiniWindowOpen = c.windowOpen;
        CGameHud::UpdateShowMoveLocation();
        EXPECT_FALSE(button->IsEnabled()) << c.what;
    }
}

// Two different flags are at work: IsPauseDialogShown reads the enabled flag, while closing a
// dialog looks at whether another one is visible. The offer dialog stays enabled but hidden to the
// end, and the last close still lets timer 0 run, so an enabled flag alone does not hold the
// pause.
TEST_F(HudButtonsTest, PauseLastsUntilTheLastPauseDialogCloses)
{
    Load(false);
    CBaseGui* menu = Find("menu_dialog");
    CBaseGui* settings = Find("setting_dialog");
    EXPECT_FALSE(CPlaySettings::IsPauseDialogShown());
    menu->SetEnabled(true);
    EXPECT_TRUE(CPlaySettings::IsPauseDialogShown()) << "the enabled flag counts, not the visibility";
    menu->SetEnabled(false);
    Find("offer_dialog")->SetEnabled(true);
    EXPECT_FALSE(CPlaySettings::IsPauseDialogShown()) << "the offer pauses but is not asked for";

    CPlaySettings::OnPauseDialogOpened(menu);
    EXPECT_TRUE(engine->Timer_IsPaused(0));
    settings->SetVisible(true);
    CPlaySettings::OnPauseDialogClosed(menu);
    EXPECT_TRUE(engine->Timer_IsPaused(0)) << "the settings opened from the menu still show";
    settings->SetVisible(false);
    CPlaySettings::OnPauseDialogClosed(settings);
    EXPECT_FALSE(engine->Timer_IsPaused(0));
}

// A control that takes on a name already missed on this screen is not found until
// ClearGameGuiCache runs, so code that renames controls on a live screen has to empty the cache.
TEST_F(HudButtonsTest, TheLookupRemembersMissesUntilTheCacheIsEmptied)
{
    Load(false);
    EXPECT_EQ(Find(""), nullptr);
    EXPECT_EQ(Find("later_control"), nullptr);
    CBaseGui* skip = Find("SkipMiniWindowBtn");
    ASSERT_NE(skip, nullptr);
    const std::string name = skip->name;
    skip->name = "later_control";
    EXPECT_EQ(Find("later_control"), nullptr) << "a miss is kept";
    CGameHud::ClearGameGuiCache();
    EXPECT_EQ(Find("later_control"), skip);
    skip->name = name;
}

// Unlike the test above, this one does not call ClearGameGuiCache: loading or releasing a screen
// must by itself make old entries invalid, misses as well as hits.
TEST_F(HudButtonsTest, TheLookupForgetsControlsOfAReleasedOrReloadedScreen)
{
    EXPECT_EQ(Find("SkipMiniWindowBtn"), nullptr) << "no screen yet";
    Load(false);
    ASSERT_NE(Find("SkipMiniWindowBtn"), nullptr) << "a miss while the screen was empty is looked up again";
    EXPECT_EQ(Find("SkipMiniWindowBtn"), g_GuiManager.FindControl(2, "SkipMiniWindowBtn"));

    // Loaded over itself: the old controls are gone, the lookup gives the new ones.
    Load(false);
    // Compared with the manager's present answer and not with the old pointer, because a new
    // control may be allocated at the address of the freed one.
    CBaseGui* reloaded = Find("SkipMiniWindowBtn");
    ASSERT_EQ(reloaded, g_GuiManager.FindControl(2, "SkipMiniWindowBtn"));
    EXPECT_EQ(reloaded->name, "SkipMiniWindowBtn");

    // Released: nothing of it is handed out (under ASan a freed control would be read here).
    g_GuiManager.ReleaseCurrentScreen();
    CBaseGui* released = Find("SkipMiniWindowBtn");
    EXPECT_EQ(released, nullptr);
    if (released)
    {
        EXPECT_EQ(released->name, "SkipMiniWindowBtn");
    }
}

TEST_F(HudButtonsTest, TheSkipBarForgetsItsSpritesWithTheLocationResources)
{
    Load(false);
    CBaseGui* skip = Find("SkipMiniWindowBtn");
    ASSERT_NE(skip, nullptr);
    skip->SetParam("fill_back_spt", "bar_back");
    skip->SetParam("fill_line_spt", "bar_line");
    const std::string script = folder.Write("location.res", "Sprite \"bar_back\" { texture = \"bar\" rect = 0, 0, 40, 8 }\n"
                                                            "Sprite \"bar_line\" { texture = \"bar\" rect = 0, 8, 40, 8 }\n");
    // The controller takes the manager over and frees it when the location goes, so the test must
    // not delete it.
    controller.AdoptLocationResources(new CResourceManager(script.c_str()));
    ASSERT_NE(controller.LocationResources()->ObtainSprite("bar_line"), nullptr);
    ScriptedGame window;
    g_AddlyGame = &window;
    const float charge = g_SkipCharge;
    g_SkipCharge = 50.0f;

    controller.Hud().RenderSkipChargeBar(controller.LocationResources());
    // Another location is asked for (a name that is refused): the old resources go, and a bar
    // drawn now from the sprites found before would read freed memory (ASan).
    EXPECT_FALSE(controller.OpenLocation("../outside"));
    EXPECT_EQ(controller.LocationResources(), nullptr);
    // With the params gone the sprites can no longer be looked up by name, so only pointers kept
    // from the first draw could still reach them.
    skip->params.clear();
    g_AddlyGame = &window;
    controller.Hud().RenderSkipChargeBar(controller.LocationResources());
    g_AddlyGame = nullptr;
    g_SkipCharge = charge;
}

// The map's room as its panel loaded it, a place whose box stands at its look's hotspot.
TEST_F(HudButtonsTest, TheMapRoomForgetsItsSpritesWithTheLocationResources)
{
    const std::string script = folder.Write("location.res", "Sprite \"spt_place\" { texture = \"map\" rect = 0, 0, 100, 80 "
                                                            "hotspot = 10, 20 }\n");
    controller.AdoptLocationResources(new CResourceManager(script.c_str()));
    TGlobalMapSub place;
    place.n = 1;
    // The box starts at position minus hotspot: 200 - 10 = 190 across and 200 - 20 = 180 down,
    // reaching 290 and 260. The point 195, 185 lies inside, but would miss a box that started at
    // 200, 200.
    place.position = engVector(200.0f, 200.0f);
    place.rect.right = 100;
    place.rect.bottom = 80;
    place.state_general.sprite = "spt_place";
    place.state_general.runtimeSprite = controller.LocationResources()->ObtainSprite("spt_place");
    ASSERT_NE(place.state_general.runtimeSprite, nullptr);
    // The room holds a copy of place, but the copied runtimeSprite still points into the
    // controller's manager. g_GlobalMapRoomResources records which manager that is: the room is
    // emptied with that one and stays when it belongs to another.
    g_GlobalMapRoom.location = {place};
    g_GlobalMapRoomResources = controller.LocationResources();
    ASSERT_NE(CGlobalMapHidingDialog::FindPlaceAt(195.0f, 185.0f), nullptr) << "the box starts at the hotspot";

    // Another location is asked for (a name that is refused): the old resources go, and a hit
    // test on the room found before would read the freed look (ASan).
    EXPECT_FALSE(controller.OpenLocation("../outside"));
    EXPECT_EQ(CGlobalMapHidingDialog::FindPlaceAt(195.0f, 185.0f), nullptr);
    EXPECT_TRUE(g_GlobalMapRoom.location.empty());
    EXPECT_EQ(g_GlobalMapRoomResources, nullptr);

    // A room of other resources (the map of all locations) stays.
    CResourceManager other(script.c_str());
    g_GlobalMapRoom.location = {place};
    // The variable place still carries the sprite pointer freed in the first half, so the room's
    // copy gets a live one before the hit test reads it.
    g_GlobalMapRoom.location[0].state_general.runtimeSprite = other.ObtainSprite("spt_place");
    g_GlobalMapRoomResources = &other;
    EXPECT_FALSE(controller.OpenLocation("../outside"));
    EXPECT_NE(CGlobalMapHidingDialog::FindPlaceAt(195.0f, 185.0f), nullptr);
    // The room now points at a sprite of the local manager and TearDown does not touch the room,
    // so it is emptied before that manager goes.
    ResetGlobalMapRoom();
}

TEST_F(HudButtonsTest, TheHintButtonDoesNothingWhileTheHintSplashShows)
{
    Load(false);
    g_HintCharge = 25.0f;
    Find("hint_splash")->SetVisible(true);
    controller.OnHintButton();
    EXPECT_EQ(g_HintCharge, 25.0f);
    Find("hint_splash")->SetVisible(false);
    controller.OnHintButton();
    EXPECT_EQ(g_HintCharge, 0.0f) << "the recharge starts over";
    g_HintCharge = 0.0f;
}

TEST_F(HudButtonsTest, TheStrategyGuideButtonClosesTheHintPopupFirst)
{
    const std::string layout = folder.Write("guide.xml", Head() + "<ctrls>" + Control("Dialog", "hint_obj_dialog") +
                                                           Control("Dialog", "strategy_guide") + "</ctrls></gui>\n");
    ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
    g_GuiManager.currentScreen = 2;
    auto* hint = dynamic_cast<CXDialog*>(Find("hint_obj_dialog"));
    auto* guide = dynamic_cast<CXDialog*>(Find("strategy_guide"));
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(guide, nullptr);
    // Both dialogs are closed and the list emptied, so whatever loading left open does not count
    // and OpenDialog alone decides the top dialog.
    for (CXDialog* dialog : {hint, guide})
        dialog->CloseNow(0);
    g_ModalDialogs.clear();
    hint->OpenDialog();
    ASSERT_EQ(g_GuiManager.GetTopModalDialog(), hint);
    controller.OnStrategyGuideButton();
    EXPECT_EQ(g_GuiManager.GetTopModalDialog(), guide);
    EXPECT_EQ(std::count(g_ModalDialogs.begin(), g_ModalDialogs.end(), hint), 0) << "the hint popup stays open under the guide";
}

// Player 1 has two games waiting: 9 in m_PlayerValue1 and 4 in m_PlayerGame1. The first switch
// takes 9 and sets its field to -1, so after going to player 0 and back, 4 is taken.
TEST_F(HudButtonsTest, SwitchingPlayersEntersThePendingGameOnceAndSharesTheNotebook)
{
    ScriptedGame game;
    g_MainGame = &game;
    g_GameParams.common_notebook = true;
    TSaveLocation& save = profile->m_SaveLocation;
    save.m_CurrentPlayer = 0;
    save.m_PlayerGame1 = 4;
    save.m_PlayerValue1 = 9;
    // Sharing adds to each list the entries it lacks, behind its own and without duplicates: {1,
    // 2} gets 3 and {3, 1} gets 2. The contents become equal, the order does not.
    save.m_NotebookEntries[0] = {1, 2};
    save.m_NotebookEntries[1] = {3, 1};

    controller.SwitchPlayer(0);
    EXPECT_FALSE(g_PlayerChangePending) << "the current player is no switch";

    controller.SwitchPlayer(1);
    EXPECT_EQ(controller.NextGame(), 9);
    EXPECT_EQ(save.m_PlayerValue1, -1) << "the pending game is entered once";
    EXPECT_EQ(controller.FlowState(), 10);
    EXPECT_EQ(save.m_CurrentPlayer, 1);
    EXPECT_EQ(save.m_LastPlayer, 1);
    EXPECT_EQ(g_CurrentPlayer, 1);
    EXPECT_TRUE(g_PlayerChangePending);
    EXPECT_EQ(save.m_NotebookEntries[0], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(save.m_NotebookEntries[1], (std::vector<int32_t>{3, 1, 2}));

    controller.SwitchPlayer(0);
    controller.SwitchPlayer(1);
    EXPECT_EQ(controller.NextGame(), 4) << "then the player's stored game";
}

// A false answer does not mean that nothing was loaded: coin and key are kept, and gem alone is
// left out for its missing font.
TEST_F(HudButtonsTest, GlobalObjectFindsKeepTheCompleteObjectsAndTheirCounts)
{
    EXPECT_FALSE(controller.Hud().LoadGlobalObjectFinds(nullptr));
    EXPECT_FALSE(controller.Hud().LoadGlobalObjectFinds(folder.File("missing.xml").c_str()));
    EXPECT_FALSE(controller.Hud().LoadGlobalObjectFinds(folder.Write("other.xml", "<Other/>").c_str()));
    // Counts are text with a bar behind each number. Here only the 3 is closed by a bar, so coin
    // gets 3 and the 1 is dropped, which leaves key at 0.
    profile->m_SaveLocation.m_TextC = "3|1";
    const std::string path = folder.Write(
        "finds.xml", "<Global_Objects>"
                     "<Object><name>coin</name><name_render>Coins</name_render><font>f.fnt</font><pos_x>5.5</pos_x>"
                     "<pos_y>7</pos_y></Object>"
                     "<Object><name>gem</name><name_render>Gems</name_render></Object>"
                     "<Object><name>key</name><name_render>Keys</name_render><font>f.fnt</font></Object>"
                     "</Global_Objects>");
    EXPECT_FALSE(controller.Hud().LoadGlobalObjectFinds(path.c_str())) << "an object without a font";
    ASSERT_EQ(controller.Hud().GlobalObjectFinds().size(), 2u) << "the objects after it are still read";
    EXPECT_EQ(controller.Hud().GlobalObjectFinds()[0]->name, "coin");
    EXPECT_EQ(controller.Hud().GlobalObjectFinds()[0]->text, L"Coins");
    EXPECT_EQ(controller.Hud().GlobalObjectFinds()[0]->x, 5.5f);
    EXPECT_EQ(controller.Hud().GlobalObjectFinds()[0]->count, 3);
    EXPECT_EQ(controller.Hud().GlobalObjectFinds()[1]->name, "key");
    EXPECT_EQ(controller.Hud().GlobalObjectFinds()[1]->count, 0) << "text after the last bar is not read";

    // Only the whole name matches: key goes from 0 to 1, and ke changes nothing. Storing writes a
    // bar behind the last count too, so that one can be read back as well.
    controller.Hud().CountGlobalObjectFind("key");
    controller.Hud().CountGlobalObjectFind("ke");
    EXPECT_TRUE(controller.Hud().StoreGlobalObjectCounts());
    EXPECT_EQ(profile->m_SaveLocation.m_TextC, "3|1|");
    controller.Hud().ReleaseHud();
    EXPECT_TRUE(controller.Hud().StoreGlobalObjectCounts());
    EXPECT_EQ(profile->m_SaveLocation.m_TextC, "");
}

// The offset is saved at the first start only. Had the second start been accepted, it would have
// saved 40 in place of 12 and raised the strength to 5.
TEST_F(HudButtonsTest, AnEarthquakeOfNoStrengthEndsAtTheNextUpdate)
{
    g_SceneCamera.offsetX = 12.0f;
    g_SceneCamera.offsetY = -3.0f;
    controller.StartEarthquake(0.0f);
    EXPECT_TRUE(g_EarthquakeActive);
    g_SceneCamera.offsetX = 40.0f;
    controller.StartEarthquake(5.0f);
    EXPECT_EQ(controller.Shake().strength, 0.0f) << "a second start is ignored";
    controller.UpdateEarthquake(0.0f);
    EXPECT_FALSE(g_EarthquakeActive);
    EXPECT_EQ(g_SceneCamera.offsetX, 12.0f) << "the offset saved at the start comes back";
    EXPECT_EQ(g_SceneCamera.offsetY, -3.0f);
    EXPECT_TRUE(controller.Shake().restoreScale);
}

TEST_F(HudButtonsTest, AStrongEarthquakeSwingsTowardATargetOnTheSideOfItsDirection)
{
    controller.Shake().dirY = false;
    controller.StartEarthquake(5.0f);
    controller.UpdateEarthquake(0.0f);
    EXPECT_TRUE(g_EarthquakeActive);
    EXPECT_TRUE(controller.Shake().movingX);
    EXPECT_TRUE(controller.Shake().movingY);
    // For strength 5 the distance lies between 5 - 2.7 = 2.3 and 5 + 2.7 = 7.7 on both axes. With
    // dirY false the vertical target is negative, while the horizontal one is positive.
    EXPECT_GE(controller.Shake().targetX, 2.3f);
    EXPECT_LE(controller.Shake().targetX, 7.7f);
    EXPECT_LE(controller.Shake().targetY, -2.3f);
    EXPECT_GE(controller.Shake().targetY, -7.7f);
}

TEST_F(HudButtonsTest, ScrollWindowAndGameQuestions)
{
    // With no main game there is no description to read, and the questions must still answer. The
    // two board layout questions give opposite answers.
    EXPECT_TRUE(CGameControlCenter::CurrentGameHasNoBoardLayout());
    EXPECT_FALSE(CGameControlCenter::CurrentGameUsesBoardLayout());
    EXPECT_FALSE(CGameControlCenter::DoesCurrentGameConsumeClick());
    float snap = 0.0f;
    EXPECT_FALSE(CGameControlCenter::GetCurrentGameScrollSnap(&snap));
    EXPECT_FALSE(CGameControlCenter::IsObjectOnCurrentFindList(nullptr));
    EXPECT_FALSE(CGameHud::IsInScrollWindow(engVector(0.0f, 0.0f)));

    ScriptedGame game;
    TGame desc;
    desc.back_width = 1500.0f;
    game.SetDescription(&desc);
    g_MainGame = &game;
    g_GameParams.default_window_width = 1024;
    g_SceneCamera.offsetX = 100.0f;
    // The window is half the back width when the screen is narrower: 100 .. 850.
    const struct
    {
        float x;
        bool inside;
    } cases[] = {{99.9f, false}, {100.0f, true}, {850.0f, true}, {850.1f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CGameHud::IsInScrollWindow(engVector(c.x, 0.0f)), c.inside) << c.x;
    // A screen of 1600 is not narrower than the back width of 1500, so the width is no longer
    // halved: x = 1600, which is 100 + 1500, is inside, far past the earlier limit of 850.
    g_GameParams.default_window_width = 1600;
    EXPECT_TRUE(CGameHud::IsInScrollWindow(engVector(1600.0f, 0.0f)));
}
} // namespace

namespace
{
// The settings keep the address of the description, so the list that grows after PlayBackSoundsOf
// is seen without another call. One update chooses the sound and its pause, the next one starts
// it.
TEST_F(HudButtonsTest, ABackgroundSoundIsChosenWithItsPauseAndStartsInALaterFrame)
{
    TGame desc;
    controller.PlaySettings().PlayBackSoundsOf(&desc);
    controller.PlaySettings().UpdateBackSounds(0.1f);
    EXPECT_EQ(controller.PlaySettings().BackSoundIndex(), -1) << "an empty list chooses nothing";

    desc.SoundsBack.sounds.resize(1);
    // The sound is still marked as started further down, so this bookkeeping does not depend on
    // the name being a real sound.
    desc.SoundsBack.sounds[0].name = "no_such_sound";
    g_BackSoundPause = 0.0f;
    g_BackSoundPlaying = false;
    controller.PlaySettings().UpdateBackSounds(0.1f);
    EXPECT_EQ(controller.PlaySettings().BackSoundIndex(), 0);
    EXPECT_EQ(g_BackSoundPause, 0.0f) << "a pause between 0 and 0";
    EXPECT_FALSE(g_BackSoundPlaying) << "not in the frame it was chosen in";
    controller.PlaySettings().UpdateBackSounds(0.1f);
    EXPECT_TRUE(g_BackSoundPlaying);
    EXPECT_TRUE(desc.SoundsBack.sounds[0].started);

    // The settings point at a local description and have to let go of it before the test ends.
    // TearDown leaves the two globals alone, so they are reset here.
    controller.PlaySettings().StopBackSounds();
    EXPECT_EQ(controller.PlaySettings().BackSoundsGame(), nullptr);
    EXPECT_EQ(controller.PlaySettings().BackSoundIndex(), -1);
    g_BackSoundPlaying = false;
    g_BackSoundPause = 0.0f;
}

TEST_F(HudButtonsTest, ABackSoundIndexPastAShortenedListIsDroppedBeforeUse)
{
    // The settings on their own: the description's list lost sounds while one was chosen.
    CPlaySettings settings;
    TGame desc;
    desc.SoundsBack.sounds.resize(2);
    for (TSoundDesc& sound : desc.SoundsBack.sounds)
        sound.name = "no_such_sound";
    g_BackSoundPlaying = false;
    // Which of the two sounds is chosen is not fixed, so the loop stops and starts again until
    // index 1 comes up. The limit lets the assertion below fail instead of looping forever.
    for (int tries = 0; tries < 64 && settings.BackSoundIndex() != 1; ++tries)
    {
        settings.StopBackSounds();
        settings.PlayBackSoundsOf(&desc);
        g_BackSoundPause = 0.0f;
        settings.UpdateBackSounds(0.1f);
    }
    ASSERT_EQ(settings.BackSoundIndex(), 1) << "the last sound of the list was chosen";
    // Index 1 now lies past the end of a list of one. The update has to notice that before using
    // the index; it sets the choice to -1 and starts nothing in that frame, so sound 0 stays
    // unmarked.
    desc.SoundsBack.sounds.resize(1);
    g_BackSoundPlaying = true;
    g_BackSoundPause = 0.0f;
    settings.UpdateBackSounds(0.1f);
    EXPECT_EQ(settings.BackSoundIndex(), -1);
    EXPECT_FALSE(g_BackSoundPlaying) << "the sound that played is gone";
    EXPECT_FALSE(desc.SoundsBack.sounds[0].started);

    settings.UpdateBackSounds(0.1f);
    EXPECT_EQ(settings.BackSoundIndex(), 0) << "the next frame chooses from the list as it is";
    settings.StopBackSounds();
    EXPECT_EQ(settings.BackSoundsGame(), nullptr);
    EXPECT_EQ(controller.PlaySettings().BackSoundIndex(), -1) << "the controller's own settings are another's";
    g_BackSoundPlaying = false;
    g_BackSoundPause = 0.0f;
}

TEST_F(HudButtonsTest, ControlStatesApplyTheFirstRecordOfTheLocationAndGameAndSpareSavedControls)
{
    Load(false);
    CBaseGui* move = Find("ShowMoveLocation");
    CBaseGui* skip = Find("SkipMiniWindowBtn");
    ASSERT_NE(move, nullptr);
    ASSERT_NE(skip, nullptr);
    auto control = [](const char* name, bool visible, bool enable) {
        CPropertyGuiControl entry;
        entry.name = name;
        entry.visible = visible;
        entry.enable = enable;
        return entry;
    };
    auto record = [](const char* location, int game, std::vector<CPropertyGuiControl> controls) {
        CVisibleGameGui states;
        states.Location = location;
        states.n = game;
        states.ctrls = std::move(controls);
        return states;
    };
    auto show = [&] {
        for (CBaseGui* c : {move, skip})
        {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
    };
    CGameHud hud;
    // Records are tried in list order and the first that fits wins. For Harbour and game 4 the
    // first row fails on the location and the second on the game. The third applies, so the
    // fourth, which would leave the button shown, is not reached.
    hud.KeepGameGuiStates({
        record("Other", 4, {control("ShowMoveLocation", false, false)}),
        record("Harbour", 5, {control("ShowMoveLocation", false, false)}),
        record("", 4,
               {control("ShowMoveLocation", false, false), control("SkipMiniWindowBtn", false, false),
                control("no_such_control", false, false)}),
        record("Harbour", 4, {control("ShowMoveLocation", true, true)}),
    });
    profile->m_SaveLocation.m_LocationName = "Harbour";
    // Being spared takes two things: the name is in save_gui_objects and the profile holds a state
    // for it. Further down only the saved state is removed, and the record then hides the button.
    g_GameParams.save_gui_objects = {"SkipMiniWindowBtn"};
    profile->m_SaveLocation.m_ControlStates["SkipMiniWindowBtn"] = TControlState();

    show();
    hud.ApplyGameGuiStates(4);
    EXPECT_FALSE(move->IsVisible(false)) << "the first record of any location for game 4";
    EXPECT_FALSE(move->IsEnabled());
    EXPECT_TRUE(skip->IsVisible(false)) << "a control whose state the save keeps is spared";
    EXPECT_TRUE(skip->IsEnabled());

    profile->m_SaveLocation.m_ControlStates.clear();
    show();
    hud.ApplyGameGuiStates(4);
    EXPECT_FALSE(skip->IsVisible(false)) << "without a saved state the record applies";

    show();
    hud.ApplyGameGuiStates(6);
    EXPECT_TRUE(move->IsVisible(false)) << "no record of game 6";
    std::map<std::wstring, CProfile> profiles;
    // Takes the profile away while the current name stays set. Swapping instead of clearing keeps
    // the element alive, so the fixture's pointer is valid again after the swap back.
    profiles.swap(g_ProfileManager.m_Profiles);
    hud.ApplyGameGuiStates(4);
    EXPECT_TRUE(move->IsVisible(false)) << "nothing without a profile";
    profiles.swap(g_ProfileManager.m_Profiles);
}
} // namespace

} // namespace hud_buttons_test
