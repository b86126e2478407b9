// The controller's mini windows, helper games, preloading, pending tasks and music on a location
// made in the test, with scripted games registered in the factory: windows nested two deep and
// closed again, the exit mask of a window that opens again, what a refused window leaves, the
// pictures preloaded for the games behind the main game's click objects, the level map's
// questions and the choice of the game's music.
#include "flow/CGameControlCenter.h"
#include "flow/CMiniWindowFlow.h"
#include "flow/FlowStates.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneScreen.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "flow/CGameHud.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/GuiIds.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TLocation.h"
#include "data/TSaveSubLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TWorldField.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"
#include "engine/Engine_Impl.h"
#include "platform/AudioDevice.h"
#include "platform/NullGfxDevice.h"

#include "audio/AudioFixtures.h"

#include "support/ProfileSandbox.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mini_window_test {

namespace
{
constexpr int kScriptedType = 9101;
constexpr int kUnknownType = 9199;

// A game whose saved state is a counter and whose win the test decides; it records what it was
// given back and the games whose results it received.
class ScriptedGame : public CBaseGame
{
public:
    void SaveState(TSaveSubLocation& record) override { record.m_TextA = "progress " + std::to_string(progress); }
    bool RestoreFromSave(TSaveSubLocation& record, bool) override
    {
        restored = record.m_TextA;
        return !restored.empty();
    }
    bool IsWon() override { return won; }
    bool IsLost() override { return lost; }
    void ApplyInventoryAfterGame(int game) override { handedOver.push_back(game); }
    void Render() override
    {
        if (onRender)
            onRender();
    }

    std::function<void()> onRender;
    void RotateField(bool left) override { turns.push_back(left ? "left" : "right"); }
    void Restart() override { turns.push_back("restart"); }

    std::vector<std::string> turns;
    int progress = 0;
    bool won = false;
    bool lost = false;
    std::string restored;
    std::vector<int> handedOver;
};

CBaseGame* MakeScripted()
{
    return new ScriptedGame();
}

ScriptedGame* Scripted(CBaseGame* game)
{
    return dynamic_cast<ScriptedGame*>(game);
}

class TestObject : public CWorldObject
{
public:
    explicit TestObject(THidingObjectDesc* description) { desc = description; }
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

TGame MakeGame(int n, int type)
{
    TGame game;
    game.n = n;
    game.game_type = type;
    return game;
}

TSubGameDesc WindowEntry(int game, const std::string& clickObject)
{
    TSubGameDesc entry;
    entry.game = game;
    entry.clk_object = clickObject;
    entry.mini_window = true;
    entry.sub_game_block.window_pos = engVector(100.0f, 50.0f);
    entry.sub_game_block.window_offset = engVector(5.0f, 7.0f);
    return entry;
}

// The engine's sound start-up and its timers' frame step, reached on the sandbox's engine.
struct EngineAccess : Engine_Impl
{
    static bool Start(Engine_Impl& e) { return (e.*(&EngineAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&EngineAccess::StopSound))(); }
    static void SetStep(Engine_Impl& e, float dt)
    {
        for (TEngineTimer& timer : e.*(&EngineAccess::m_timers))
            timer.step = dt;
    }
};

class MiniWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An engine another test left alive is shared; it gets the null device for the test.
        ASSERT_NO_FATAL_FAILURE(sandbox.Enter("Demo"));
        previousDevice = engine->Gfx_GetDevice();
        engine->Gfx_SetDevice(&device);
        SetGameCreator(kScriptedType, &MakeScripted);

        // Sub-location 0: the main game 0, window games 1 and 2, game 3 of a type no class has.
        TSubLocation sub;
        sub.n = 0;
        sub.Games = {MakeGame(0, kScriptedType), MakeGame(1, kScriptedType), MakeGame(2, kScriptedType),
                     MakeGame(3, kUnknownType)};
        sub.Games[0].subgames = {WindowEntry(1, "box_type"), WindowEntry(2, "lid_type"), WindowEntry(3, "none")};
        sub.Games[1].mask_exit_pos = engVector(10.0f, 20.0f);
        g_CurrentLocation = TLocation();
        g_CurrentLocation.Location = {sub};
        StartMainGame();
    }

    // Game 0 of sub-location 0 runs as the main game.
    void StartMainGame()
    {
        g_CurrentSubLocation = &g_CurrentLocation.Location[0];
        g_CurrentSubLocationNumber = 0;
        ann->m_SaveLocation.m_SubLocations[0].m_Number = 0;

        g_ActiveGameDesc = &Games()[0];
        g_CurrentGameDesc = g_ActiveGameDesc;
        g_MainGame = new ScriptedGame();
        g_MainGame->SetDescription(g_ActiveGameDesc);
        g_ActiveGameDesc->runtimeGame = g_MainGame;
    }

    void TearDown() override
    {
        while (g_ActiveGameDesc && !g_ActiveGameDesc->runtimeWindowDescs.empty())
            controller.CloseMiniWindow();
        controller.GameQueue().ReleaseGameSpriteCache();
        controller.ReleaseLocationResources();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_WorldObjectRegistry.m_LocationSprites.reset();
        ClearSharedSprites();
        delete g_MainGame;
        g_MainGame = nullptr;
        g_AddlyGame = nullptr;
        g_MiniWindowOpen = false;
        g_ActiveGameDesc = nullptr;
        g_CurrentGameDesc = nullptr;
        g_CurrentSubLocation = nullptr;
        g_CurrentSubLocationNumber = -1;
        g_CurrentLocation = TLocation();
        g_MusicTrackList.clear();
        g_LastGameMusic.clear();
        g_SoundManager.Release();
        if (soundStarted)
        {
            g_SoundManager.SetNextTrackChooser(nullptr);
            CSoundManager::SetVolumeSources(nullptr, nullptr);
            EngineAccess::SetStep(*soundEngine, 0.0f);
            EngineAccess::Stop(*soundEngine);
            UseNullAudioDevices(false);
            delete g_Vfs;
            g_Vfs = nullptr;
        }
        SetGameCreator(kScriptedType, nullptr);
        engine->Gfx_SetDevice(previousDevice);
        sandbox.Leave();
    }

    std::vector<TGame>& Games() { return g_CurrentLocation.Location[0].Games; }
    TSubGameDesc& Entry(int index) { return Games()[0].subgames[static_cast<size_t>(index)]; }
    std::vector<TGame*>& Windows() { return g_ActiveGameDesc->runtimeWindowDescs; }
    TSaveSubLocation& Record() { return ann->m_SaveLocation.m_SubLocations[0]; }
    std::string Log() const
    {
        std::ifstream in(folder.File("engine.log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A registered description with one state, named `name`, of type `name`_type.
    THidingObjectDesc* AddDescription(const std::string& name, const std::string& sprite)
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name + "_type";
        entry->m_Desc->sprite = sprite;
        entry->m_Desc->states.resize(2);
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(entry->m_Desc->type, entry);
        return entry->m_Desc;
    }

    // A live object of the description in the main game's field.
    CWorldObject* AddMainObject(THidingObjectDesc* desc, int state)
    {
        TObjectField* field = g_WorldObjectRegistry.GetGameField(g_MainGame);
        if (!field)
            field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, g_MainGame);
        auto* object = new TestObject(desc);
        object->currentState = state;
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    // The sound manager as the game runs it, over the engine's audio on null devices: the
    // tracks named (ten seconds each, files of the scratch folder, which must be the working
    // folder of the settings), the game's choice of the next track and the profile's volumes; the engine's
    // timers step 0.1 s a frame.
    void StartSound(const std::vector<std::string>& tracks)
    {
        soundEngine = dynamic_cast<Engine_Impl*>(engine);
        ASSERT_NE(soundEngine, nullptr);
        ASSERT_EQ(g_Vfs, nullptr);
        UseNullAudioDevices(true);
        soundStarted = true;
        ASSERT_TRUE(EngineAccess::Start(*soundEngine));
        EngineAccess::SetStep(*soundEngine, 0.1f);
        g_Vfs = CreateVfs();
        std::string settings = "<Settings>";
        for (const std::string& track : tracks)
        {
            folder.Write(track + ".wav", audiotest::MakeWav(audiotest::Constant(80000, 1, 3000), 1, 8000));
            settings += "<Item><Name>" + track + "</Name><Value>" + folder.File(track + ".wav") + "</Value></Item>";
        }
        folder.Write("sounds.xml", settings + "</Settings>");
        g_SoundManager.SetNextTrackChooser(&ChooseNextMusicTrack);
        CSoundManager::SetVolumeSources(&CurrentProfileSoundVolumes, &DefaultSoundVolumes);
        g_SoundManager.Init();
        ASSERT_TRUE(g_SoundManager.LoadSettings("sounds.xml"));
    }
    // The sound manager's frame passes, 0.1 s each.
    static void SoundFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            g_SoundManager.Update(0.1f);
    }
    // The track of the current music channel while it plays; empty otherwise.
    static std::string MusicPlaying()
    {
        const uint32_t channel = g_SoundManager.GetMusicChannel();
        return channel != 0 && g_SoundManager.IsChannelPlaying(channel) ? g_SoundManager.GetChannelSoundName(channel)
                                                                        : std::string();
    }
    // The location "Hall" of the scratch folder, whose description holds only `music`, opened by
    // the controller; the location of the test goes on with game 0 as the main game.
    bool OpenHallWithMusic(const std::string& music)
    {
        folder.Write("data/Maps/Hall/main.xml", "<Level><MusicArray size=\"1\"><action>" + music +
                                                    "</action></MusicArray></Level>");
        const std::vector<TSubLocation> subLocations = g_CurrentLocation.Location;
        if (!controller.OpenLocation("Hall"))
            return false;
        g_CurrentLocation.Location = subLocations;
        StartMainGame();
        return true;
    }

    // A picture file of the scratch folder that the shared sprite cache can load.
    std::string Picture(const std::string& name)
    {
        const std::string path = folder.File(name);
        std::filesystem::copy_file("Data/Textures/check_clear.png", path);
        return path;
    }

    ProfileSandbox sandbox;
    ScratchFolder& folder = sandbox.folder;
    Engine*& engine = sandbox.engine;
    CProfile*& ann = sandbox.ann;
    EngineDeviceHandle previousDevice = nullptr;
    NullGfxDevice device;
    CGameControlCenter controller;
    Engine_Impl* soundEngine = nullptr;
    bool soundStarted = false;
};

TEST_F(MiniWindowTest, WindowsNestTwoDeepAndTheParentResumesWhenTheTopCloses)
{
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    ScriptedGame* first = Scripted(g_AddlyGame);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameNumber(), 1);
    EXPECT_EQ(controller.MiniWindows().TopGame(), first);
    EXPECT_TRUE(g_MiniWindowOpen);
    EXPECT_EQ(Windows(), std::vector<TGame*>{&Games()[1]});
    EXPECT_EQ(Games()[1].runtimeGame, first);
    EXPECT_EQ(first->m_Pos.x, 105.0f);
    EXPECT_EQ(first->m_Alpha, 0.0f);
    // Opened for the first time without a top view: the stored stage starts at playing.
    EXPECT_EQ(Record().m_GameStages[1], 1);
    EXPECT_EQ(g_LastOpenedWindowGame, 1);

    first->progress = 3;
    ASSERT_TRUE(controller.PlayAddlyGame(2, &Entry(1), false));
    ScriptedGame* second = Scripted(g_AddlyGame);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Windows(), (std::vector<TGame*>{&Games()[1], &Games()[2]}));
    // Opening the second stored the first one's progress.
    EXPECT_EQ(Record().m_GameStates[1], "progress 3");
    // A number already open is refused, also below the top.
    EXPECT_FALSE(controller.PlayAddlyGame(1, &Entry(0), false));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_EQ(g_AddlyGame, second);

    second->progress = 7;
    second->won = true;
    controller.CloseMiniWindow();
    EXPECT_EQ(g_AddlyGame, first);
    EXPECT_EQ(controller.MiniWindows().TopGame(), first);
    EXPECT_TRUE(g_MiniWindowOpen);
    EXPECT_EQ(Windows(), std::vector<TGame*>{&Games()[1]});
    EXPECT_EQ(Games()[2].runtimeGame, nullptr);
    EXPECT_EQ(Record().m_GameStates[2], "progress 7");
    EXPECT_EQ(g_LastClosedWindowGame, 2);
    // The won window handed its results to the main game once.
    EXPECT_EQ(Scripted(g_MainGame)->handedOver, std::vector<int>{2});

    first->progress = 4;
    controller.CloseMiniWindow();
    EXPECT_EQ(g_AddlyGame, nullptr);
    EXPECT_EQ(controller.MiniWindows().TopGame(), nullptr);
    EXPECT_FALSE(g_MiniWindowOpen);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(Record().m_GameStates[1], "progress 4");
    EXPECT_EQ(Scripted(g_MainGame)->handedOver, std::vector<int>{2});

    // Opening again goes on from the stored state.
    ASSERT_TRUE(controller.PlayAddlyGame(2, &Entry(1), false));
    EXPECT_EQ(Scripted(g_AddlyGame)->restored, "progress 7");
}

TEST_F(MiniWindowTest, TheExitMaskIsTheSameEachTimeTheWindowOpens)
{
    for (int opening = 0; opening < 3; ++opening)
    {
        ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
        EXPECT_EQ(Games()[1].mask_exit_pos.x, 15.0f) << "opening " << opening;
        EXPECT_EQ(Games()[1].mask_exit_pos.y, 27.0f) << "opening " << opening;
        controller.CloseMiniWindow();
        EXPECT_EQ(Games()[1].mask_exit_pos.x, 10.0f);
        EXPECT_EQ(Games()[1].mask_exit_pos.y, 20.0f);
    }
}

TEST_F(MiniWindowTest, ARefusedWindowLogsAndLeavesNothingOpen)
{
    struct Case
    {
        const char* what;
        int game;
        int entry; // -1: no entry
        bool record;
    };
    const Case cases[] = {
        {"a number the sub-location lacks", 7, 0, true},
        {"a type the factory does not make", 3, 2, true},
        {"no window layout", 1, -1, true},
        {"no saved record of the sub-location", 1, 0, false},
    };
    for (const Case& c : cases)
    {
        if (!c.record)
        {
            // Nothing to store first, so nothing makes the record on the way.
            g_CurrentGameDesc = nullptr;
            ann->m_SaveLocation.m_SubLocations.clear();
        }
        const size_t logSize = Log().size();
        EXPECT_FALSE(controller.PlayAddlyGame(c.game, c.entry < 0 ? nullptr : &Entry(c.entry), false)) << c.what;
        EXPECT_GT(Log().size(), logSize) << c.what;
        EXPECT_TRUE(Windows().empty()) << c.what;
        EXPECT_EQ(g_AddlyGame, nullptr) << c.what;
        EXPECT_EQ(controller.MiniWindows().TopGame(), nullptr) << c.what;
        EXPECT_FALSE(g_MiniWindowOpen) << c.what;
        for (size_t i = 1; i < Games().size(); ++i)
            EXPECT_EQ(Games()[i].runtimeGame, nullptr) << c.what;
    }
    // Closing with no window open only resets the window state.
    controller.CloseMiniWindow();
    EXPECT_FALSE(g_MiniWindowOpen);
    EXPECT_EQ(Scripted(g_MainGame)->handedOver, std::vector<int>{});
}

// A window growing out of its point is drawn on the screen in a view scaled about that point:
// through the frame target a software rasteriser had to finish the frame so far in the middle
// of it. The screen's own view comes back after the window.
TEST_F(MiniWindowTest, AGrowingWindowIsDrawnOnTheScreenScaledAboutItsPoint)
{
    if (!controller.MiniWindows().FrameTarget())
        controller.MiniWindows().CreateFrameTarget();
    ASSERT_NE(controller.MiniWindows().FrameTarget(), nullptr);
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    ASSERT_TRUE(controller.MiniWindows().IsGrowing()) << "an opened window grows out of its point";
    CBaseGame* window = g_AddlyGame;
    window->m_OpenPoint = engVector(200.0f, 100.0f);
    window->m_Alpha = 127.5f;
    g_MiniWindowWait = 1.0f; // the alpha stays where it is
    const TScreenTransform screen = CurrentScreenTransform();
    const float sx = screen.scaleX != 0.0f ? screen.scaleX : 1.0f;
    const float sy = screen.scaleY != 0.0f ? screen.scaleY : 1.0f;
    std::vector<float> view;
    bool onScreen = false;
    Scripted(window)->onRender = [&] {
        view.assign(device.View(), device.View() + 16);
        onScreen = device.RenderTarget() == nullptr;
    };
    const uint64_t clears = device.Stats().clears;
    controller.MiniWindows().RenderMiniWindows();
    g_MiniWindowWait = 0.0f;
    ASSERT_EQ(view.size(), 16u);
    EXPECT_TRUE(onScreen);
    EXPECT_EQ(device.Stats().clears, clears);
    // Row vectors: a design point p lands at (origin + (p - origin) * 0.5) in the screen's view.
    for (const engVector p : {engVector(200.0f, 100.0f), engVector(0.0f, 0.0f), engVector(600.0f, 500.0f)}) {
        const float x = p.x * view[0] + p.y * view[4] + view[12];
        const float y = p.x * view[1] + p.y * view[5] + view[13];
        EXPECT_NEAR(x, (200.0f + (p.x - 200.0f) * 0.5f) * sx + screen.offsetX, 1e-3f);
        EXPECT_NEAR(y, (100.0f + (p.y - 100.0f) * 0.5f) * sy + screen.offsetY, 1e-3f);
    }
    const float* after = device.View();
    EXPECT_NEAR(after[0], sx, 1e-6f);
    EXPECT_NEAR(after[5], sy, 1e-6f);
    EXPECT_NEAR(after[12], screen.offsetX, 1e-6f);
    EXPECT_NEAR(after[13], screen.offsetY, 1e-6f);
    Scripted(window)->onRender = nullptr;
}

// The window's close button scales with a growing or shrinking window while it can be
// pressed; once the game is over its buttons are disabled, and the faded button is not drawn
// over the scene as the window shrinks away.
TEST_F(MiniWindowTest, AShrinkingWindowDrawsItsCloseButtonOnlyWhileItCanBePressed)
{
    class CountingButton : public CBaseGui
    {
    public:
        void Render() override { ++renders; }
        int renders = 0;
    };
    CountingButton close;
    close.name = "CloseMiniWindowBtn";
    CInterface playScreen;
    playScreen.controls.push_back(&close);
    CInterface* savedScreen = g_GuiManager.screens[GUI_SCREEN_PLAY];
    g_GuiManager.screens[GUI_SCREEN_PLAY] = &playScreen;
    CGameHud::ClearGameGuiCache();
    if (!controller.MiniWindows().FrameTarget())
        controller.MiniWindows().CreateFrameTarget();
    ASSERT_NE(controller.MiniWindows().FrameTarget(), nullptr);
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    ASSERT_TRUE(controller.MiniWindows().IsGrowing());
    struct
    {
        const char* what;
        bool enabled;
        int renders;
    } const cases[] = {{"a window that plays", true, 1}, {"a won window on its way out", false, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_AddlyGame->m_Alpha = 127.5f;
        g_MiniWindowWait = 1.0f; // the alpha stays where it is
        close.SetVisible(true);
        close.SetEnabled(c.enabled);
        close.renders = 0;
        controller.MiniWindows().RenderMiniWindows();
        EXPECT_EQ(close.renders, c.renders);
    }
    g_MiniWindowWait = 0.0f;
    playScreen.controls.clear();
    g_GuiManager.screens[GUI_SCREEN_PLAY] = savedScreen;
    CGameHud::ClearGameGuiCache();
}

TEST_F(MiniWindowTest, ACloseRequestFadesTheWindowOutAndThenClosesIt)
{
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    CBaseGame* window = g_AddlyGame;
    // A state movie holds the request back unless it is forced.
    int movieTag = 0;
    controller.SetObjectMovie(reinterpret_cast<CWorldObject*>(&movieTag), true);
    controller.MiniWindows().RequestCloseMiniWindow(false);
    EXPECT_FALSE(controller.MiniWindows().IsCloseRequested());
    controller.MiniWindows().RequestCloseMiniWindow(true);
    controller.SetObjectMovie(reinterpret_cast<CWorldObject*>(&movieTag), false);
    EXPECT_TRUE(controller.MiniWindows().IsCloseRequested());

    // The fade waits while the window's wait runs; then the faded window closes.
    window->m_Alpha = 0.5f;
    g_MiniWindowWait = 1.0f;
    controller.MiniWindows().RenderMiniWindows();
    EXPECT_EQ(g_AddlyGame, window);
    g_MiniWindowWait = 0.0f;
    controller.MiniWindows().RenderMiniWindows();
    EXPECT_EQ(g_AddlyGame, nullptr);
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(controller.MiniWindows().IsCloseRequested());

    // Closing a solved window whose inside view is complete counts as a skip.
    Games()[1].path_inside = "inside.xml";
    Record().m_GameStages[1] = 2;
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    THidingObjectDesc* box = AddDescription("box", std::string());
    auto* object = new TestObject(box);
    object->currentState = 1;
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(g_WorldObjectRegistry.AddField(TRECT{0, 0, 10, 10}, g_AddlyGame), object));
    controller.MiniWindows().RequestCloseMiniWindow(false);
    EXPECT_TRUE(controller.MiniWindows().IsSkipRequested());
    EXPECT_FALSE(controller.MiniWindows().IsCloseRequested());
}

// The window's Skip, without a question in the layout, skips the top window's game: it fades
// out and the flow accepts it as finished.
TEST_F(MiniWindowTest, TheWindowsSkipButtonSkipsItsGame)
{
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    EXPECT_FALSE(controller.MiniWindows().IsSkipRequested());
    CGameControlCenter::OnSkipMiniWindowClick(0, &controller);
    EXPECT_TRUE(controller.MiniWindows().IsSkipRequested());
    EXPECT_TRUE(controller.MiniWindows().IsFinishRequested());
    EXPECT_FALSE(controller.MiniWindows().IsCloseRequested()) << "a skip is no close";
}

// A lost window game is ended without being accepted: the window closes after a moment, the
// main game goes on, nothing is handed over, and the next opening starts the game afresh
// instead of restoring a board that is lost again at once.
TEST_F(MiniWindowTest, ALostWindowGameClosesItsWindowAndIsPlayedAfreshNextTime)
{
    controller.SetFlowState(FLOW_STATE_RUNNING);
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    ScriptedGame* window = Scripted(g_AddlyGame);
    ASSERT_NE(window, nullptr);
    window->progress = 5;
    CMiniWindowFlow::StoreMiniWindowStates(-1);
    ASSERT_EQ(Record().m_GameStates[1], "progress 5");
    window->lost = true;
    for (int frame = 0; frame < 600 && g_AddlyGame; ++frame)
    {
        controller.Update(0.02f);
        if (g_AddlyGame)
            g_AddlyGame->m_Alpha = 0.0f;
        controller.MiniWindows().RenderMiniWindows();
    }
    EXPECT_EQ(g_AddlyGame, nullptr) << "the lost window stays open";
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(controller.FlowState(), FLOW_STATE_RUNNING);
    EXPECT_FALSE(controller.MiniWindows().IsLost());
    EXPECT_EQ(Scripted(g_MainGame)->handedOver, std::vector<int>{}) << "a lost game hands nothing over";
    EXPECT_EQ(Record().m_GameStates[1], "") << "the lost board was kept for the next opening";
    EXPECT_EQ(Record().m_GameStages[1], 1) << "a lost game counts as solved";

    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    EXPECT_EQ(Scripted(g_AddlyGame)->restored, "");
}

// The rotate buttons and the close of the restart offer reach the board the player sees: the
// window's game while a window is open, the main game otherwise.
TEST_F(MiniWindowTest, TheBoardButtonsActOnTheTopWindowsGame)
{
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    controller.OnRotateLeft();
    controller.OnRotateRight();
    controller.OnRestartSplashClosed();
    EXPECT_EQ(Scripted(g_AddlyGame)->turns, (std::vector<std::string>{"left", "right", "restart"}));
    EXPECT_TRUE(Scripted(g_MainGame)->turns.empty());
    controller.CloseMiniWindow();
    controller.OnRotateLeft();
    EXPECT_EQ(Scripted(g_MainGame)->turns, std::vector<std::string>{"left"});
}

TEST_F(MiniWindowTest, StoringTheWindowStatesEmptiesTheTextsOfTheClearedGame)
{
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    Scripted(g_AddlyGame)->progress = 5;
    CMiniWindowFlow::StoreMiniWindowStates(-1);
    EXPECT_EQ(Record().m_GameStates[1], "progress 5");
    CMiniWindowFlow::StoreMiniWindowStates(1);
    EXPECT_EQ(Record().m_GameStates[1], "");
}

TEST_F(MiniWindowTest, TheHelperSwitchOpensTheHelperWindowAndAsksItToCloseAgain)
{
    Games()[0].helper_game_number = "2";
    controller.MiniWindows().SwitchToHelperGame();
    ASSERT_NE(g_AddlyGame, nullptr);
    EXPECT_EQ(g_AddlyGame->GetGameNumber(), 2);
    EXPECT_TRUE(g_AddlyGame->m_NoOutsideClose);
    // The window has grown to its full size.
    g_AddlyGame->m_Alpha = 255.0f;
    g_MiniWindowWait = 0.0f;
    controller.MiniWindows().RenderMiniWindows();
    ASSERT_FALSE(controller.MiniWindows().IsGrowing());
    // Without "right_menu" the switch only asks the window to close.
    controller.MiniWindows().OnSwitchToHiddenGame();
    EXPECT_TRUE(controller.MiniWindows().IsCloseRequested());
    EXPECT_FALSE(controller.MiniWindows().IsShrinking());
    EXPECT_FALSE(controller.MiniWindows().IsGrowing());
    // With it, for a game with a find list, the window also shrinks back into its point.
    CBaseGui rightMenu;
    g_RightMenu = &rightMenu;
    Games()[0].sub_game = true;
    g_AddlyGame->m_Alpha = 0.0f; // the asked-for close fades the window out and closes it
    controller.MiniWindows().RenderMiniWindows();
    ASSERT_TRUE(Windows().empty());
    ASSERT_FALSE(controller.MiniWindows().IsCloseRequested());
    controller.MiniWindows().SwitchToHelperGame();
    ASSERT_NE(g_AddlyGame, nullptr);
    controller.MiniWindows().OnSwitchToHiddenGame();
    g_RightMenu = nullptr;
    EXPECT_TRUE(controller.MiniWindows().IsCloseRequested());
    EXPECT_TRUE(controller.MiniWindows().IsShrinking());

    // A helper number that no entry opens does nothing.
    controller.CloseMiniWindow();
    Games()[0].helper_game_number = "9";
    controller.MiniWindows().SwitchToHelperGame();
    EXPECT_TRUE(Windows().empty());
}

TEST_F(MiniWindowTest, PicturesOfTheGamesBehindClickObjectsArePreloadedOnceAndGivenBack)
{
    g_WorldObjectRegistry.m_LocationSprites = std::make_unique<CResourceManager>(nullptr);
    const std::string lampPicture = Picture("lamp.png");
    const std::string cupPicture = Picture("cup.png");
    AddDescription("lamp", lampPicture);
    AddDescription("cup", cupPicture);
    THidingObjectDesc* box = AddDescription("box", std::string());
    THidingObjectDesc* lid = AddDescription("lid", std::string());
    // Game 1's scene holds the lamp, game 2's the cup, the main game's the lamp too.
    auto scene = [](const char* object) {
        THOScene lists;
        lists.fields.resize(1);
        lists.fields[0].objects.resize(1);
        lists.fields[0].objects[0].name = object;
        return lists;
    };
    ASSERT_EQ(g_CurrentSubLocationNumber, 0);
    controller.GameQueue().CacheObjectLists(0, scene("lamp"));
    controller.GameQueue().CacheObjectLists(1, scene("lamp"));
    controller.GameQueue().CacheObjectLists(2, scene("cup"));
    Entry(0).mini_window = false; // game 1 behind the box opens as a game
    CWorldObject* boxObject = AddMainObject(box, 0);
    AddMainObject(lid, 0); // game 2 opens in a window: not preloaded by default

    controller.GameQueue().UpdatePreloadRequests(nullptr);
    controller.GameQueue().LoadRequestedGames();
    controller.GameQueue().LoadRequestedGames();
    EXPECT_EQ(controller.GameQueue().PreloadedGames(), std::set<int>{1});
    EXPECT_EQ(SharedSpriteReferences(lampPicture), 1);
    EXPECT_EQ(SharedSpriteReferences(cupPicture), 0);

    g_GameParams.minigames_threaded_load = true;
    controller.GameQueue().UpdatePreloadRequests(nullptr);
    controller.GameQueue().LoadRequestedGames();
    EXPECT_EQ(controller.GameQueue().PreloadedGames(), (std::set<int>{1, 2}));
    EXPECT_EQ(SharedSpriteReferences(cupPicture), 1);

    // The box leaves the scene: game 1 is no longer reachable and goes at the next update.
    g_WorldObjectRegistry.DeleteObject(boxObject);
    controller.GameQueue().UpdatePreloadRequests(nullptr);
    EXPECT_EQ(controller.GameQueue().PreloadedGames(), std::set<int>{2});
    EXPECT_EQ(SharedSpriteReferences(lampPicture), 0);

    // The game the map dialog enters is kept while it is the active one.
    controller.GameQueue().UpdatePreloadRequests(&Games()[0]);
    controller.GameQueue().LoadRequestedGames();
    EXPECT_EQ(SharedSpriteReferences(lampPicture), 1);
    g_GameParams.minigames_threaded_load = false;
    controller.GameQueue().UpdatePreloadRequests(nullptr);
    EXPECT_EQ(controller.GameQueue().PreloadedGames(), std::set<int>{0});

    // Another sub-location's games share the numbers: what was loaded goes with the lists.
    g_CurrentSubLocationNumber = 4;
    controller.GameQueue().UpdatePreloadRequests(nullptr);
    EXPECT_TRUE(controller.GameQueue().PreloadedGames().empty());
    EXPECT_FALSE(controller.GameQueue().HoldsObjectLists());
    EXPECT_EQ(SharedSpriteReferences(lampPicture), 0);
    EXPECT_EQ(SharedSpriteReferences(cupPicture), 0);
}

TEST_F(MiniWindowTest, ASubGameOpensOnlyFromItsObjectInTheOpeningState)
{
    THidingObjectDesc* box = AddDescription("box", std::string());
    Entry(0).state = 1;
    CWorldObject* object = AddMainObject(box, 0);
    EXPECT_FALSE(controller.GameQueue().IsSubGameOpenable(1, 0));
    object->currentState = 1;
    EXPECT_TRUE(controller.GameQueue().IsSubGameOpenable(1, 0));
    EXPECT_FALSE(controller.GameQueue().IsSubGameOpenable(-1, 0));
    EXPECT_FALSE(controller.GameQueue().IsSubGameOpenable(1, 1));
    EXPECT_FALSE(controller.GameQueue().IsSubGameOpenable(1, -1));
    EXPECT_FALSE(controller.HasPendingTasks(1, 5));
}

TEST_F(MiniWindowTest, TheMusicFollowsTheGameNumbersOfTheList)
{
    ScopedWorkingFolder inFolder{folder.Path()};
    folder.Write("sounds.xml", "<Settings>"
                               "<Item><Name>calm_mus</Name><Value>a.ogg</Value></Item>"
                               "<Item><Name>storm_mus</Name><Value>b.ogg</Value></Item>"
                               "<Item><Name>town_mus</Name><Value>c.ogg</Value></Item>"
                               "</Settings>");
    ASSERT_EQ(g_Vfs, nullptr);
    g_Vfs = CreateVfs();
    const bool loaded = g_SoundManager.LoadSettings("sounds.xml");
    delete g_Vfs;
    g_Vfs = nullptr;
    ASSERT_TRUE(loaded);
    Games()[0].n = 1;
    struct Case
    {
        std::vector<std::string> list;
        std::string last;
        std::vector<std::string> allowed; // empty: no choice
    };
    const Case cases[] = {
        {{"calm_mus|5"}, "", {"calm_mus"}},                        // the only entry, for another game
        {{"calm_mus|5|2", "storm_mus|1", "town_mus"}, "", {"storm_mus", "town_mus"}},
        {{"calm_mus|5", "storm_mus|"}, "", {"storm_mus"}},          // a bar with nothing after it
        {{"storm_mus|1", "town_mus|0|1"}, "storm_mus", {"town_mus"}}, // not the last one again
        {{"storm_mus|3", "town_mus|4"}, "", {}},
        {{"ghost_mus", "ghost_mus|1"}, "", {}},                     // no track the sound manager knows
        {{}, "", {}},
    };
    for (const Case& c : cases)
    {
        g_MusicTrackList = c.list;
        for (int draw = 0; draw < 10; ++draw)
        {
            g_LastGameMusic = c.last;
            std::string track = "none";
            float pause = -1.0f;
            const bool chosen = SelectGameMusic(track, pause);
            ASSERT_EQ(chosen, !c.allowed.empty()) << c.list.size();
            if (!chosen)
                continue;
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), track), c.allowed.end()) << track;
            EXPECT_EQ(g_LastGameMusic, track);
            EXPECT_EQ(pause, g_GameParams.pause_between_sound);
        }
    }
    g_ActiveGameDesc = nullptr;
    std::string track;
    float pause = 0.0f;
    EXPECT_FALSE(SelectGameMusic(track, pause));
}

TEST_F(MiniWindowTest, TheLocationsMusicPlaysOnWhileItsWindowOpensAndCloses)
{
    ScopedWorkingFolder inFolder{folder.Path()};
    ASSERT_NO_FATAL_FAILURE(StartSound({"hall_mus", "menu_mus"}));
    ASSERT_TRUE(OpenHallWithMusic("hall_mus"));
    EXPECT_EQ(g_MusicTrackList, std::vector<std::string>{"hall_mus"});

    // The menu's track plays when the game is entered; the entry starts the hall's.
    g_SoundManager.SetMusicDelay(0.0f);
    ASSERT_TRUE(g_SoundManager.PlayMusic("menu_mus", 0.0f, true, true));
    PlayGameMusic();
    SoundFrames(10);
    ASSERT_EQ(MusicPlaying(), "hall_mus");
    const uint32_t hall = g_SoundManager.GetMusicChannel();

    // Longer than a fade-out takes, after each step.
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    SoundFrames(60);
    EXPECT_EQ(MusicPlaying(), "hall_mus") << "the hall's music went with the window's opening";
    controller.CloseMiniWindow();
    SoundFrames(60);
    EXPECT_EQ(MusicPlaying(), "hall_mus") << "the hall's music is not back after the window closed";
    EXPECT_EQ(g_SoundManager.GetMusicChannel(), hall) << "the hall's track started again from its beginning";

    // Another track took over meanwhile: the closing window brings the hall's back.
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    g_SoundManager.SetMusicDelay(0.0f);
    ASSERT_TRUE(g_SoundManager.PlayMusic("menu_mus", 0.0f, true, false));
    controller.CloseMiniWindow();
    SoundFrames(60);
    EXPECT_EQ(MusicPlaying(), "hall_mus");

    // The menu empties the list; a location opened again fills it.
    g_MusicTrackList.clear();
    ASSERT_TRUE(OpenHallWithMusic("hall_mus|0"));
    EXPECT_EQ(g_MusicTrackList, std::vector<std::string>{"hall_mus|0"});
}

TEST_F(MiniWindowTest, ALocationNamingAnUnknownTrackIsLoggedAndPlaysNoMusic)
{
    ScopedWorkingFolder inFolder{folder.Path()};
    ASSERT_NO_FATAL_FAILURE(StartSound({"menu_mus"}));
    g_SoundManager.SetMusicDelay(0.0f);
    ASSERT_TRUE(g_SoundManager.PlayMusic("menu_mus", 0.0f, true, true));
    ASSERT_TRUE(OpenHallWithMusic("ghost_mus"));
    EXPECT_NE(Log().find("CGameControlCenter::OpenLocation: Hall names the unknown music track \"ghost_mus\""),
              std::string::npos)
        << Log();

    PlayGameMusic();
    ASSERT_TRUE(controller.PlayAddlyGame(1, &Entry(0), false));
    controller.CloseMiniWindow();
    SoundFrames(60);
    EXPECT_EQ(MusicPlaying(), "");
    // Nothing to choose for the sound manager either, however long the pause has run.
    std::string key;
    float delay = 0.0f;
    EXPECT_FALSE(ChooseNextMusicTrack(&key, &delay));
}

TEST_F(MiniWindowTest, DroppingTheAcceptedTopWindowMakesTheOneBelowTheTopWithFreshRequests)
{
    CMiniWindowFlow& windows = controller.MiniWindows();
    ASSERT_TRUE(windows.PlayAddlyGame(1, &Entry(0), false));
    CBaseGame* first = g_AddlyGame;
    ASSERT_TRUE(windows.PlayAddlyGame(2, &Entry(1), false));
    CBaseGame* second = g_AddlyGame;
    ASSERT_NE(second, first);

    windows.RemoveMiniWindowGame(nullptr);
    EXPECT_EQ(Windows().size(), 2u) << "nothing for a null owner";

    const float wait = g_GameParams.wait_time_for_game_end;
    g_GameParams.wait_time_for_game_end = 2.5f;
    Games()[1].mini_game_wait_time = 0.75f;
    // The top window was accepted: held finished and fading, asked to close, its results
    // handed over.
    windows.HoldAccepted();
    windows.RequestCloseMiniWindow(true);
    windows.AcceptGame(second);
    ASSERT_TRUE(windows.IsFinishRequested());
    ASSERT_TRUE(windows.IsFadeOutRequested());
    ASSERT_TRUE(windows.IsCloseRequested());
    ASSERT_TRUE(windows.AreResultsHandedOver());
    windows.RemoveMiniWindowGame(g_ActiveGameDesc);
    EXPECT_EQ(Windows(), std::vector<TGame*>{&Games()[1]});
    EXPECT_EQ(Games()[2].runtimeGame, nullptr);
    EXPECT_EQ(g_AddlyGame, first);
    EXPECT_EQ(windows.TopGame(), first);
    EXPECT_TRUE(g_MiniWindowOpen);
    EXPECT_EQ(g_LastClosedWindowGame, 2);
    EXPECT_FALSE(windows.IsFinishRequested());
    EXPECT_FALSE(windows.IsFadeOutRequested());
    EXPECT_FALSE(windows.IsCloseRequested());
    EXPECT_FALSE(windows.AreResultsHandedOver());
    EXPECT_EQ(windows.EndWait(), 2.5f);
    EXPECT_EQ(g_MiniWindowWait, 0.75f);
    EXPECT_EQ(Record().m_GameStates.count(2), 0u) << "an accepted game's state is not stored on the way out";

    // The top window's game is no longer the one the flow accepted: nothing is dropped.
    windows.ForgetTopGame();
    windows.RemoveMiniWindowGame(g_ActiveGameDesc);
    EXPECT_EQ(Windows(), std::vector<TGame*>{&Games()[1]});
    EXPECT_EQ(Games()[1].runtimeGame, first);
    g_GameParams.wait_time_for_game_end = wait;
    g_MiniWindowWait = 0.0f;
}

TEST_F(MiniWindowTest, AFieldIsCompleteWhenEachObjectStandsInItsLastState)
{
    EXPECT_FALSE(CMiniWindowFlow::IsObjectFieldComplete(nullptr));
    EXPECT_FALSE(CMiniWindowFlow::IsObjectFieldComplete(g_MainGame)) << "a game without a field";
    THidingObjectDesc* box = AddDescription("box", "");
    THidingObjectDesc* stateless = AddDescription("stone", "");
    stateless->states.clear();
    CWorldObject* first = AddMainObject(box, 1);
    AddMainObject(stateless, 0);
    EXPECT_TRUE(CMiniWindowFlow::IsObjectFieldComplete(g_MainGame));
    CWorldObject* second = AddMainObject(box, 0);
    EXPECT_FALSE(CMiniWindowFlow::IsObjectFieldComplete(g_MainGame));
    second->currentState = 1;
    first->currentState = 5;
    EXPECT_TRUE(CMiniWindowFlow::IsObjectFieldComplete(g_MainGame)) << "past the last state counts as the last";
}
} // namespace

} // namespace mini_window_test
