// The main menu on the demo screen, in whole frames with injected input: the phases of the
// first creation and of a later one, Play without a profile through the new-profile dialog
// into the hidden-object scene, refused names, the companion without owner, the difficulty
// offer and custom difficulty, continuing a saved game, the new-game movie and the developer
// key into the scene editor.
#include "app/UpperControlClasses.h"
#include "data/TGameParams.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/Engine_Impl.h"
#include "flow/CAuthorizeScene.h"
#include "flow/CGameControlCenter.h"
#include "flow/SceneTypes.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/dialogs/CNewProfileDialog.h"
#include "media/CAnimationManager.h"
#include "profiles/CProfileManager.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"
#include "shell/ShellFlags.h"
#include "engine/EngineKeys.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace menu_test {

namespace
{
int g_HidingScenesMade = 0;
int g_MenuShownEvents = 0;

// Stands in for the hidden-object scene: the menu only requests it.
class StandInHidingScene : public CBaseScene
{
public:
    bool Create(const char*) override
    {
        ++g_HidingScenesMade;
        return true;
    }
};

CBaseScene* MakeStandIn()
{
    return new StandInHidingScene();
}

void OnMenuShown(uintptr_t, void*)
{
    ++g_MenuShownEvents;
}

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedParams = g_GameParams;
        const char* old = std::getenv("XDG_DATA_HOME");
        hadData = old != nullptr;
        oldData = old ? old : "";
        setenv("XDG_DATA_HOME", folder.File("data").c_str(), 1);
        ResetGamePath();
        g_GameParams.game_tech_name = "menu_test";
        g_GameParams.publisher.clear();
        g_GameParams.company.clear();
        g_GameParams.default_player_name = "Player";
        g_GameParams.hint_charge_time = 60.0f;
        g_GameParams.branding_folder = folder.File("no_branding");
        g_GameParams.movie_name_first.clear();
        g_GameParams.movie_name = "demo_cutscene";
        g_GameParams.play_logo = false;
        g_GameParams.hard_level_dialog = false;
        g_GameParams.delay_skip = 0.5f;
        g_GameParams.advertiser_type = 0;

        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        g_Vfs = CreateVfs();
        g_MainResources = new CResourceManager("Data/main.res");
        g_AnimationManager.LoadDeclarations();
        g_MovieManager.LoadDeclarations();
        InstallUpperControlClasses();
        RegisterSceneTypes();
        SetSceneMaker(3, MakeStandIn);
        g_HidingScenesMade = 0;
        g_MenuShownEvents = 0;
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 25, EVENT_ANY_SOURCE, &g_MenuShownEvents, OnMenuShown, false);
        g_MenuShownOnce = true;
        g_NewProfileNeeded = g_FirstProfileNeeded = false;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        driver->afterGuiUpdate = [](float dt) {
            g_SceneManager.Update(dt);
            g_SceneManager.RenderBase();
            g_SceneManager.RenderBack();
            g_SceneManager.RenderAfterGui();
            g_SceneManager.RenderFront();
            g_SceneManager.RenderOverlay();
            g_SceneManager.RenderLast();
        };
    }
    void TearDown() override
    {
        g_SceneManager.Release();
        g_SceneManager.m_SceneType = 0;
        g_SceneManager.m_State = 0;
        g_EventDispatcher.RemoveListener(&g_MenuShownEvents);
        SetSceneMaker(3, nullptr);
        UninstallUpperControlClasses();
        g_MovieManager.DestroyAll();
        g_AnimationManager.UnloadAll();
        g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, nullptr);
        g_SceneDrawQueue.background.SetTileTexture(nullptr);
        delete g_MainResources;
        g_MainResources = nullptr;
        delete g_Vfs;
        g_Vfs = nullptr;
        g_GuiManager.currentScreen = -1;
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_MenuShownOnce = false;
        g_SavingDisabled = false;
        driver->Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        driver.reset();
        g_GameParams = savedParams;
        if (hadData)
            setenv("XDG_DATA_HOME", oldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePath();
    }

    CAuthorizeScene* MakeMenu()
    {
        auto* menu = dynamic_cast<CAuthorizeScene*>(g_SceneManager.SetScene(1, true));
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // A press on Play of a new menu with no profile: the name dialog it opens, offering
    // "Player"; null (with the failure added) when it does not open so.
    CNewProfileDialog* PressPlayWithoutAProfile(CAuthorizeScene* menu)
    {
        if (!menu)
            return nullptr;
        driver->Frames(3);
        ClickOn(FindMenuControl("Play"));
        if (!RunUntil([] { return IsOpen("new_profile_dialog"); }, 100))
        {
            ADD_FAILURE() << "Play opened no name dialog";
            return nullptr;
        }
        auto* dialog = dynamic_cast<CNewProfileDialog*>(Dialog("new_profile_dialog"));
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_EQ(dialog->GetEnteredName(), L"Player");
        }
        return dialog;
    }
    CProfile* AddProfile(const wchar_t* name)
    {
        return g_ProfileManager.CreateProfile(name, "Recruit");
    }
    // Frames until the condition holds; false after `limit` frames.
    template <class Condition>
    bool RunUntil(Condition done, int limit = 400)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            driver->Frame(0.02f);
        }
        return done();
    }
    static CXDialog* Dialog(const char* name)
    {
        return dynamic_cast<CXDialog*>(FindMenuControl(name));
    }
    static bool IsOpen(const char* name)
    {
        CXDialog* dialog = Dialog(name);
        return dialog && dialog->IsVisible() && dialog->IsFullyOpen();
    }
    // A click at the middle of a control as last drawn. Pictures do not load on the null
    // device, so buttons are hit by their shape (a circle in their rectangle) instead of
    // the opaque pixels of their look.
    void ClickOn(CBaseGui* control)
    {
        ASSERT_NE(control, nullptr);
        if (auto* button = dynamic_cast<CButton*>(control))
        {
            button->standard = true;
            button->hitShape = 1;
        }
        const engVector at = control->GetPosition(true);
        driver->Click(static_cast<int>(at.x + control->width / 2), static_cast<int>(at.y + control->height / 2));
    }
    void ClickChild(const char* dialog, const char* child)
    {
        CXDialog* d = Dialog(dialog);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(RunUntil([d] { return d->IsFullyOpen(); })) << dialog;
        ClickOn(d->FindChild(child));
    }
    // Backspaces over the field's text, then the name typed.
    void TypeName(const std::wstring& name)
    {
        for (int i = 0; i < 12; ++i)
        {
            driver->PressKey(8, 8);
            driver->Frame();
        }
        for (wchar_t c : name)
        {
            driver->PressKey(static_cast<int>(std::towupper(c)), static_cast<uint32_t>(c));
            driver->Frame();
        }
    }
    bool HidingSceneRequested() const { return g_HidingScenesMade > 0; }

    ScratchFolder folder;
    std::unique_ptr<GuiFrameDriver> driver;
    TGameParams savedParams;
    std::string oldData;
    bool hadData = false;
};

TEST_F(MenuTest, LaterCreationGoesStraightToTheMenu)
{
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_Phase, 2);
    EXPECT_EQ(g_GuiManager.currentScreen, 1);
    EXPECT_EQ(g_MenuShownEvents, 1);
    EXPECT_EQ(menu->m_Movie, nullptr);
    EXPECT_FALSE(FindMenuControl("ButtonSkip")->IsVisible());
}

// A place refused on the way back (its scene does not read) is said once by the menu it comes
// back to, and OK closes the word; the next menu says nothing.
TEST_F(MenuTest, AGameRefusedOnTheWayBackIsSaidOnceByTheMenu)
{
    AddProfile(L"Ann");
    g_ProfileManager.m_CurrentName = L"Ann";
    g_MenuSaysGameRefused = true;
    ASSERT_NE(MakeMenu(), nullptr);
    EXPECT_FALSE(g_MenuSaysGameRefused);
    ASSERT_TRUE(RunUntil([] { return IsOpen("game_refused_dialog"); })) << "the menu did not say the game was refused";
    ClickChild("game_refused_dialog", "button_ok");
    EXPECT_TRUE(RunUntil([] { return !Dialog("game_refused_dialog")->IsVisible(); }));

    ASSERT_NE(MakeMenu(), nullptr);
    driver->Frames(20);
    EXPECT_FALSE(Dialog("game_refused_dialog")->IsVisible()) << "said a second time";
}

TEST_F(MenuTest, FirstCreationShowsTheSlidesThenTheFirstMovieThenTheMenu)
{
    namespace fs = std::filesystem;
    const fs::path branding = folder.Path() / "branding";
    fs::create_directories(branding / "sub");
    fs::copy_file("Data/Textures/button_normal.png", branding / "a.png");
    fs::copy_file("Data/Textures/dialog_panel.png", branding / "b.png");
    { std::FILE* f = std::fopen((branding / "c.txt").c_str(), "w"); std::fputs("not a picture", f); std::fclose(f); }
    g_GameParams.branding_folder = branding.string();
    g_GameParams.movie_name_first = "demo_cutscene";
    g_MenuShownOnce = false;

    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(g_MenuShownOnce);
    EXPECT_EQ(menu->m_Phase, 0);
    EXPECT_EQ(menu->m_Slides.size(), 2u); // the folder and the text file are no slides
    EXPECT_EQ(g_GuiManager.currentScreen, 4);
    EXPECT_EQ(g_MenuShownEvents, 0);

    // The first slide fades in at 500 a second and holds; a click fades it out at once.
    ASSERT_TRUE(RunUntil([menu] { return menu->m_SlideStep == 2; }));
    EXPECT_EQ(menu->m_SlideAlpha, 255.0f);
    driver->Frames(10);
    EXPECT_EQ(menu->m_SlideStep, 2);
    driver->Click(500, 400);
    EXPECT_EQ(menu->m_SlideStep, 1);
    ASSERT_TRUE(RunUntil([menu] { return menu->m_Slides.size() == 1; }, 60));
    // The second slide runs its whole course (about four seconds), then the first movie.
    ASSERT_TRUE(RunUntil([menu] { return menu->m_Phase == 1; }, 300));
    ASSERT_NE(menu->m_Movie, nullptr);
    EXPECT_EQ(menu->m_Movie->GetName(), "demo_cutscene");

    // After "delay_skip" only "ButtonSkip" shows; its click ends the movie and shows the menu.
    CBaseGui* skip = FindMenuControl("ButtonSkip");
    CBaseGui* skipToContinue = FindMenuControl("ButtonSkipToContinue");
    ASSERT_TRUE(RunUntil([menu] { return menu->m_SkipShown; }, 60));
    EXPECT_TRUE(skip->IsVisible());
    EXPECT_FALSE(skipToContinue->IsVisible());
    driver->Frame();
    ClickOn(skip);
    ASSERT_TRUE(RunUntil([menu] { return menu->m_Phase == 2; }, 5));
    EXPECT_EQ(menu->m_Movie, nullptr);
    EXPECT_EQ(g_GuiManager.currentScreen, 1);
    EXPECT_EQ(g_MenuShownEvents, 1);
    EXPECT_FALSE(skip->IsVisible());
}

TEST_F(MenuTest, FirstCreationWithoutSlidesOrMovieReachesTheMenuAtTheNextUpdate)
{
    g_MenuShownOnce = false;
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_Phase, 1);
    EXPECT_EQ(menu->m_Movie, nullptr);
    driver->Frame();
    EXPECT_EQ(menu->m_Phase, 2);
    EXPECT_EQ(g_GuiManager.currentScreen, 1);
    EXPECT_EQ(g_MenuShownEvents, 1);
}

TEST_F(MenuTest, ReleasedDuringTheFirstMovieTheMenuScreenGoesToo)
{
    g_MenuShownOnce = false;
    g_GameParams.movie_name_first = "demo_cutscene";
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    driver->Frames(2);
    ASSERT_EQ(menu->m_Phase, 1);
    ASSERT_NE(FindMenuControl("Play"), nullptr);
    g_SceneManager.Release();
    EXPECT_EQ(FindMenuControl("Play"), nullptr);
}

TEST_F(MenuTest, PlayWithoutAProfileAsksForANameAndThenPlays)
{
    CAuthorizeScene* menu = MakeMenu();
    CNewProfileDialog* dialog = PressPlayWithoutAProfile(menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->GetNameField()->IsEditing());

    TypeName(L"Ann");
    EXPECT_EQ(dialog->GetEnteredName(), L"Ann");
    ClickChild("new_profile_dialog", "button_ok");
    CProfile* ann = g_ProfileManager.FindProfile(L"Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Ann");

    // The dialog's close plays: a new game with the profile's difficulty, toward black,
    // then the hidden-object scene.
    ASSERT_TRUE(RunUntil([menu] { return menu->m_PendingAction == 0; }, 100));
    EXPECT_TRUE(menu->m_DifficultyPending);
    EXPECT_TRUE(FindMenuControl("Play")->IsEnabled() == false);
    ASSERT_TRUE(RunUntil([this] { return HidingSceneRequested(); }));
    EXPECT_EQ(g_SceneManager.GetSceneType(), 3);
    EXPECT_TRUE(g_ProfileManager.FindProfile(L"Ann")->m_Settings.relax_mode);
}

// A new player types a name at once, without clearing the offered one: the name replaces it.
TEST_F(MenuTest, ANameTypedAtOnceReplacesTheOfferedName)
{
    CNewProfileDialog* dialog = PressPlayWithoutAProfile(MakeMenu());
    ASSERT_NE(dialog, nullptr);
    for (wchar_t c : std::wstring(L"Bea"))
    {
        driver->PressKey(static_cast<int>(std::towupper(c)), static_cast<uint32_t>(c));
        driver->Frame();
    }
    EXPECT_EQ(dialog->GetEnteredName(), L"Bea");
}

// The name field takes sixteen characters: the seventeenth key is refused where the player
// sees it, the field in its refusal look and the dialog's line naming the limit, until
// Backspace frees a place.
TEST_F(MenuTest, TheNameLimitIsShownAsItStopsTheTyping)
{
    g_LocalizationTable.Load("Data/Scripts/System/Localization.xml");
    CNewProfileDialog* dialog = PressPlayWithoutAProfile(MakeMenu());
    ASSERT_NE(dialog, nullptr);
    CEditField* field = dialog->GetNameField();
    ASSERT_NE(field, nullptr);
    CBaseGui* line = dialog->FindChild("text_error");
    ASSERT_NE(line, nullptr);
    const std::wstring limit = CNewProfileDialog::LimitText(field->maxCount);
    EXPECT_EQ(limit, L"A name has at most 16 characters.");
    TypeName(L"Abcdefghijklmnop");
    EXPECT_EQ(dialog->GetEnteredName(), L"Abcdefghijklmnop");
    EXPECT_TRUE(line->GetText().empty()) << "the limit is only said once a key is refused";
    for (int i = 0; i < 16; ++i)
    {
        driver->PressKey(8, 8);
        driver->Frame();
    }
    for (wchar_t c : std::wstring(L"Abcdefghijklmnopq"))
    {
        driver->PressKey(static_cast<int>(std::towupper(c)), static_cast<uint32_t>(c));
        driver->Frame();
    }
    EXPECT_EQ(dialog->GetEnteredName(), L"Abcdefghijklmnop");
    EXPECT_TRUE(field->ShowsRefusal());
    EXPECT_EQ(line->GetText(), limit);
    driver->PressKey(8, 8);
    driver->Frame();
    EXPECT_EQ(dialog->GetEnteredName(), L"Abcdefghijklmno");
    EXPECT_TRUE(line->GetText().empty());
}

// The Play button's tool tip names where the profile's game goes on.
TEST_F(MenuTest, ThePlayTipNamesTheProfilesLocation)
{
    g_LocalizationTable.Load("Data/Scripts/System/Localization.xml");
    struct Case
    {
        const char* location; // null: no profile
        const wchar_t* text;
    };
    const Case cases[] = {
        {nullptr, L"Off to the harbour!"}, {"", L"Off to the harbour!"},     {"Harbour", L"Off to the harbour!"},
        {"Cove", L"Off to the cove!"},     {"Gallery", L"Off to the gallery!"}, {"Tower", L"Off to the harbour!"},
    };
    CProfile* profile = AddProfile(L"Ann");
    ASSERT_NE(profile, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.location ? c.location : "no profile");
        if (c.location)
            profile->m_SaveLocation.m_LocationName = c.location;
        EXPECT_EQ(CAuthorizeScene::PlayTipText(c.location ? profile : nullptr), c.text);
    }
}

TEST_F(MenuTest, ANameThatAProfileHasIsRefused)
{
    AddProfile(L"Bob");
    AddProfile(L"Carl");
    g_ProfileManager.SetCurrentProfile(L"Carl");
    for (int advertiser : {0, 1})
    {
        SCOPED_TRACE(advertiser);
        g_GameParams.advertiser_type = advertiser; // 1: the menu's own OK handler as well
        CAuthorizeScene* menu = MakeMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->OpenNewProfileDialog());
        auto* dialog = dynamic_cast<CNewProfileDialog*>(Dialog("new_profile_dialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(RunUntil([] { return IsOpen("new_profile_dialog"); }, 100));
        TypeName(L"bob");
        ClickChild("new_profile_dialog", "button_ok");
        driver->Frames(30);
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_FALSE(dialog->m_Refusal.empty());
        EXPECT_FALSE(dialog->FindChild("text_error")->GetText().empty());
        EXPECT_EQ(g_ProfileManager.m_Profiles.size(), 2u);
        EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Carl");

        // The menu's handler on its own refuses the name too and keeps the dialog open.
        menu->OnNewProfileOk();
        EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Carl");
        EXPECT_NE(dialog->state, CXDialog::kClosing);
        EXPECT_NE(dialog->state, CXDialog::kClosed);
    }
}

TEST_F(MenuTest, TheProfileMadeAtTheFirstStartIsKeptUnderItsName)
{
    AddProfile(L"Player");
    g_ProfileManager.SetCurrentProfile(L"Player");
    g_FirstProfileNeeded = true;
    ASSERT_NE(MakeMenu(), nullptr);
    ASSERT_TRUE(RunUntil([] { return IsOpen("new_profile_dialog"); }, 100)); // asked at creation
    ClickChild("new_profile_dialog", "button_ok");
    ASSERT_TRUE(RunUntil([] { return !Dialog("new_profile_dialog")->IsVisible(); }, 100));
    EXPECT_FALSE(g_FirstProfileNeeded);
    EXPECT_EQ(g_ProfileManager.m_Profiles.size(), 1u);
    EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Player");
}

TEST_F(MenuTest, ACompanionWithoutOwnerGivesWayToAnotherProfile)
{
    AddProfile(L"Amy");
    CProfile& lone = g_ProfileManager.m_Profiles[L"Zed.extra"];
    lone.m_Name = L"Zed.extra";
    g_ProfileManager.m_CurrentName = L"Zed.extra";
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(g_SceneManager.GetSceneType(), 1);
    EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Amy");
}

TEST_F(MenuTest, ACompanionWithItsOwnerHandsOverSettingsTheLargerValuesAndItsOpenings)
{
    CProfile* owner = AddProfile(L"Eve");
    owner->m_SaveLocation.m_Achievements = {{"finder", 3}, {"keeper", 5}};
    CProfile& extra = g_ProfileManager.m_Profiles[L"Eve.extra"];
    extra.m_Name = L"Eve.extra";
    extra.m_Settings.music_volume = 17;
    extra.m_SaveLocation.m_Achievements = {{"finder", 7}, {"keeper", 1}, {"bonus", 2}};
    // The player opened wallpaper 1 after the companion was made; the companion opened 2.
    const auto wallpapers = [](const char* first, const char* second) {
        return std::string("<Group type=\"ET_WALLPAPERS\" enabled=\"1\"><element id=\"1\" enabled=\"") + first +
               "\" /><element id=\"2\" enabled=\"" + second + "\" /></Group>";
    };
    owner->m_SaveLocation.m_ExtrasRecords = {wallpapers("1", "0")};
    extra.m_SaveLocation.m_ExtrasRecords = {wallpapers("0", "1")};
    g_ProfileManager.m_CurrentName = L"Eve.extra";
    ASSERT_NE(MakeMenu(), nullptr);
    EXPECT_EQ(g_ProfileManager.m_CurrentName, L"Eve");
    const CProfile* eve = g_ProfileManager.FindProfile(L"Eve");
    EXPECT_EQ(eve->m_Settings.music_volume, 17);
    const std::map<std::string, int32_t> merged = {{"bonus", 2}, {"finder", 7}, {"keeper", 5}};
    EXPECT_EQ(eve->m_SaveLocation.m_Achievements, merged);
    ASSERT_EQ(eve->m_SaveLocation.m_ExtrasRecords.size(), 1u);
    const std::string text = eve->m_SaveLocation.m_ExtrasRecords[0];
    EXPECT_NE(text.find("<element id=\"1\" enabled=\"1\" />"), std::string::npos) << text;
    EXPECT_NE(text.find("<element id=\"2\" enabled=\"1\" />"), std::string::npos) << text;

    // Back in the menu with the player current, the merge keeps both again.
    ASSERT_NE(MakeMenu(), nullptr);
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Eve")->m_SaveLocation.m_ExtrasRecords[0], text);
}

class MenuDifficultyTest : public MenuTest
{
protected:
    CAuthorizeScene* OfferOnPlay()
    {
        g_GameParams.hard_level_dialog = true;
        AddProfile(L"Dana");
        g_ProfileManager.SetCurrentProfile(L"Dana");
        CAuthorizeScene* menu = MakeMenu();
        if (!menu)
            return nullptr;
        driver->Frames(3);
        ClickOn(FindMenuControl("Play"));
        EXPECT_TRUE(RunUntil([] { return IsOpen("offer_dialog"); }, 100));
        EXPECT_TRUE(menu->m_DifficultyPending);
        EXPECT_EQ(menu->m_PendingAction, -1);
        return menu;
    }
    const TProfileSettings& Settings() { return g_ProfileManager.FindProfile(L"Dana")->m_Settings; }
};

TEST_F(MenuDifficultyTest, ACheckedDifficultyAppliesOnOk)
{
    CAuthorizeScene* menu = OfferOnPlay();
    ASSERT_NE(menu, nullptr);
    auto* easy = dynamic_cast<CCheckBox*>(menu->m_OfferDialog->FindChild("button_easy"));
    ASSERT_NE(easy, nullptr);
    EXPECT_TRUE(easy->IsChecked()); // the profile's difficulty 0

    ClickChild("offer_dialog", "button_hard");
    EXPECT_EQ(menu->m_DifficultyChoice, 2);
    EXPECT_EQ(menu->m_PendingAction, -1); // selecting only
    EXPECT_TRUE(Settings().hints_on);

    ClickChild("offer_dialog", "button_ok");
    EXPECT_EQ(Settings().difficulty, 2);
    EXPECT_FALSE(Settings().hints_on);
    EXPECT_FALSE(Settings().skip_puzzle);
    EXPECT_FALSE(Settings().sparkles_on_active_areas);
    EXPECT_TRUE(Settings().relax_mode);
    EXPECT_EQ(menu->m_PendingAction, 0);
    ASSERT_TRUE(RunUntil([this] { return HidingSceneRequested(); }));
}

TEST_F(MenuDifficultyTest, TheCustomDifficultyReturnsToTheOfferAndAppliesItsValues)
{
    CAuthorizeScene* menu = OfferOnPlay();
    ASSERT_NE(menu, nullptr);
    ClickChild("offer_dialog", "button_custom_difficulty");
    ASSERT_TRUE(RunUntil([] { return IsOpen("CustomDifficlutyDialog"); }, 100));
    EXPECT_FALSE(Dialog("offer_dialog")->IsVisible() && Dialog("offer_dialog")->state == CXDialog::kOpen);
    EXPECT_EQ(menu->m_PendingAction, -1); // closing the offer with 1 starts nothing

    ClickChild("CustomDifficlutyDialog", "button_hint");
    ClickChild("CustomDifficlutyDialog", "button_ok");
    ASSERT_TRUE(RunUntil([] { return IsOpen("offer_dialog"); }, 100));
    EXPECT_EQ(menu->m_CustomDifficulty.hintEnabled, 0);
    EXPECT_EQ(menu->m_DifficultyChoice, 3);
    auto* custom = dynamic_cast<CCheckBox*>(menu->m_OfferDialog->FindChild("button_custom_difficulty"));
    EXPECT_TRUE(custom->IsChecked());

    ClickChild("offer_dialog", "button_ok");
    EXPECT_EQ(Settings().difficulty, 3);
    EXPECT_FALSE(Settings().hints_on);
    EXPECT_EQ(Settings().hint_recharge_time, 90.0f);
    EXPECT_EQ(Settings().skip_recharge_time, 90.0f);
    EXPECT_TRUE(Settings().tutorial_on);
    EXPECT_EQ(menu->m_PendingAction, 0);
}

TEST_F(MenuDifficultyTest, APlainDifficultyButtonAppliesAtOnce)
{
    CAuthorizeScene* menu = OfferOnPlay();
    ASSERT_NE(menu, nullptr);
    CButton plain;
    menu->OnDifficultyClicked(&plain, 1);
    EXPECT_EQ(Settings().difficulty, 1);
    EXPECT_EQ(Settings().hint_recharge_time, 120.0f); // twice "hint_charge_time"
    EXPECT_FALSE(Settings().sparkles_on_hidden_objects);
    EXPECT_TRUE(Settings().hints_on);
    EXPECT_EQ(menu->m_PendingAction, 0);
    ASSERT_TRUE(RunUntil([this] { return HidingSceneRequested(); }));
}

TEST_F(MenuTest, ASavedGameContinuesWithoutTheDifficultyAndANewGameStartsAnew)
{
    g_GameParams.hard_level_dialog = true;
    CProfile* fay = AddProfile(L"Fay");
    g_ProfileManager.SetCurrentProfile(L"Fay");
    fay->m_SaveLocation.m_LocationName = "Cottage";
    fay->m_SaveLocation.m_SubLocations[0];
    fay->m_SaveLocation.m_Achievements = {{"finder", 4}};
    ASSERT_TRUE(fay->SaveGame());

    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    driver->Frames(3);
    ClickOn(FindMenuControl("Play"));
    ClickChild("play_game_confirm_dialog", "button_new_game");
    ASSERT_TRUE(RunUntil([] { return IsOpen("new_game_query"); }, 100));
    ClickChild("new_game_query", "button_ok");
    const CProfile* fresh = g_ProfileManager.FindProfile(L"Fay");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->m_SaveLocation.m_LocationName.empty());
    EXPECT_EQ(fresh->m_SaveLocation.m_Achievements.at("finder"), 4);
    EXPECT_TRUE(RunUntil([] { return IsOpen("offer_dialog"); }, 100)); // a new game asks

    // The same saved game, continued: no difficulty, straight toward black.
    CProfile* again = g_ProfileManager.FindProfile(L"Fay");
    again->m_SaveLocation.m_LocationName = "Cottage";
    again->m_SaveLocation.m_SubLocations[0];
    ASSERT_TRUE(again->SaveGame());
    menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    driver->Frames(3);
    ClickOn(FindMenuControl("Play"));
    ClickChild("play_game_confirm_dialog", "button_continue_game");
    EXPECT_FALSE(menu->m_DifficultyPending);
    EXPECT_EQ(menu->m_PendingAction, 0);
    ASSERT_TRUE(RunUntil([this] { return HidingSceneRequested(); }));
}

TEST_F(MenuTest, TheNewGameMovieCoversTheMenuUntilSkippedAndThenPlays)
{
    g_GameParams.play_logo = true;
    AddProfile(L"Gus");
    g_ProfileManager.SetCurrentProfile(L"Gus");
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    driver->Frames(3);
    ClickOn(FindMenuControl("Play"));
    ASSERT_TRUE(RunUntil([menu] { return menu->m_MoviePlaying; }, 200));
    ASSERT_NE(menu->m_Movie, nullptr);
    EXPECT_EQ(g_GuiManager.currentScreen, 5);
    EXPECT_FALSE(HidingSceneRequested());

    // Escape skips as "ButtonSkip" does: the menu stays black and the scene is requested.
    EXPECT_TRUE(menu->SkipMovie());
    EXPECT_EQ(menu->m_Movie, nullptr);
    EXPECT_TRUE(menu->m_HideMenu);
    EXPECT_EQ(g_GuiManager.currentScreen, 1);
    ASSERT_TRUE(RunUntil([this] { return HidingSceneRequested(); }, 20));
}

TEST_F(MenuTest, PlayingWithoutSavingAsksNoDifficultyAndShowsNoMovie)
{
    g_GameParams.play_logo = true;
    g_GameParams.hard_level_dialog = true;
    AddProfile(L"Hal");
    g_ProfileManager.SetCurrentProfile(L"Hal");
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    CastPlayWithoutSaving(menu);
    EXPECT_TRUE(g_SavingDisabled);
    EXPECT_FALSE(menu->m_DifficultyPending);
    EXPECT_EQ(menu->m_PendingAction, 0);
    ASSERT_TRUE(RunUntil([menu, this] { return HidingSceneRequested() || menu->m_MoviePlaying; }));
    EXPECT_TRUE(HidingSceneRequested()); // no new-game movie first
}

// The developer key F9 of the cheat mode: a profile's game starts at once, with no difficulty
// offer and no new-game movie, and the game flow is asked for the scene editor. Without the
// cheat mode, without a profile or under a dialog the key does nothing.
TEST_F(MenuTest, CheatKeyF9StartsTheGameInTheSceneEditorWithoutOfferOrMovie)
{
    g_GameParams.play_logo = true;
    g_GameParams.hard_level_dialog = true;
    const bool cheats = IsCheatModeOn();
    CAuthorizeScene* menu = MakeMenu();
    ASSERT_NE(menu, nullptr);
    driver->Frames(3);
    auto pressF9 = [this] {
        driver->PressKey(VK_F9);
        driver->Frames(40);
    };
    SetCheatMode(true);
    pressF9(); // no profile
    EXPECT_EQ(menu->m_PendingAction, -1);

    AddProfile(L"Ivy");
    g_ProfileManager.SetCurrentProfile(L"Ivy");
    SetCheatMode(false);
    pressF9();
    EXPECT_EQ(menu->m_PendingAction, -1);

    SetCheatMode(true);
    auto* exitDialog = dynamic_cast<CXDialog*>(FindMenuControl("exit_dialog"));
    ASSERT_NE(exitDialog, nullptr);
    exitDialog->OpenDialog();
    ASSERT_TRUE(RunUntil([] { return IsOpen("exit_dialog"); }));
    pressF9();
    EXPECT_EQ(menu->m_PendingAction, -1);
    exitDialog->CloseNow(0);
    ASSERT_TRUE(RunUntil([] { return g_ModalDialogs.empty(); }));
    EXPECT_FALSE(HidingSceneRequested());
    EXPECT_FALSE(CGameControlCenter::TakeSceneEditorRequest());

    driver->PressKey(VK_F9);
    driver->Frame();
    EXPECT_FALSE(menu->m_DifficultyPending);
    // The hidden-object scene replaces the menu (a new-game movie would have come first).
    ASSERT_TRUE(RunUntil([this] { return HidingSceneRequested(); }));
    EXPECT_TRUE(CGameControlCenter::TakeSceneEditorRequest());
    SetCheatMode(cheats);
}
} // namespace

} // namespace menu_test
