// The sweep over the game types and the demo's games, in the program as it starts (its screens,
// resources, string tables and fonts), on the null backends, frame by frame with a fixed frame
// time, the mini-games' clock and the sound stepped with the frames, the music loaded within a
// frame and a seeded random (a track ending draws from it):
// - every type of the game factory is made, runs and draws a few hundred frames, and its saved
//   state survives save -> restore into a fresh game -> save unchanged;
// - every demo game is entered through the game-flow controller as the program enters it and
//   played to its end by the solver registered for its type (tests/support/GameSolvers.h); its
//   sub-games are opened from the scene and played by theirs; a game in a mini window is left
//   once in the middle of its solve and opened again, and what it restored saves the same bytes
//   as what it stored;
// - a factory type without a demo game says so in its row (games/GameClasses.inc), and a type
//   whose row names gallery content is played in the gallery.
#include "app/GameEntry.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "app/TestHook.h"
#include "data/TGame.h"
#include "data/TLocation.h"
#include "data/TSaveLocation.h"
#include "data/TSaveSubLocation.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/Engine_Impl.h"
#include "flow/CGameControlCenter.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/GuiIds.h"
#include "games/CBaseGame.h"
#include "games/IGameFlowLink.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/GameFactory.h"
#include "games/hidden/CFindObject.h"
#include "hud/inventory/CMultiElement.h"
#include "map/CLocationList.h"
#include "platform/AudioDevice.h"
#include "platform/PlatformNullWindow.h"
#include "platform/PlatformWindow.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/CSaveFileWriter.h"
#include "scenes/CSceneManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CSceneCamera.h"
#include "engine/engDesignToWindow.h"
#include "scenes/SceneGlobals.h"
#include "scenes/SceneIds.h"
#include "scenes/LocationLoader.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "data/TLocationListEntry.h"

#include "support/GameSolvers.h"
#include "support/LoneGame.h"
#include "support/Match3HelperSolvers.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game_sweep_test {

namespace
{
// The scene editor: a developer's tool that never ends, so no solver plays it.
constexpr int kEditorGameType = 555;

// A type's row of games/GameClasses.inc as the sweep reads it: whether no demo location plays
// it yet (the mini-game work turns the row to HasDemo as its demo content comes) and whether it
// has gallery content.
struct TTypeRow
{
    int type;
    const char* className;
    bool awaitsDemoContent;
    bool inGallery;
};

constexpr bool HasDemo = false;
constexpr bool AwaitsDemoContent = true;
const TTypeRow kTypeRows[] = {
#define GAME_CLASS(cls, gameType, solver, gallery, bench, demo) \
    {gameType, #cls, demo, std::string_view(#gallery) != "NoGallery"},
#define GAME_CLASS_ABOVE GAME_CLASS
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS
};

constexpr uint32_t kFrameMs = 40;    // 25 frames a second, every frame alike
constexpr int kWaitFrames = 25 * 20; // one wait: 20 s of game time
constexpr uint32_t kSeed = 20261217;

Engine_Impl* SteppedEngine()
{
    return dynamic_cast<Engine_Impl*>(g_Engine);
}

// One frame of kFrameMs.
bool StepOneFrame(Engine_Impl* engine)
{
    return engine->StepFrame(kFrameMs);
}

// The program started once for the whole sweep: its own user folders in a scratch folder, the
// null window and device, a profile of its own, the main menu scene as after start-up.
class ProgramStart : public ::testing::Environment
{
public:
    void SetUp() override
    {
        folder = std::make_unique<ScratchFolder>();
        std::filesystem::create_directories(folder->File("run"));
        setenv("XDG_RUNTIME_DIR", folder->File("run").c_str(), 1);
        setenv("XDG_DATA_HOME", folder->File("share").c_str(), 1);
        setenv("HOME", folder->File("home").c_str(), 1);
        PlatformUseNullBackend(true);
        UseNullAudioDevices(true);
        g_SoundManager.LoadMusicOnFramePass(true);
        const char* line = "";
        ASSERT_EQ(GameMain(0, &line), 0);
        g_Engine->System_SetText(ENGINE_LOG_FILE, folder->File("engine.log").c_str());
        ASSERT_NE(g_ProfileManager.AddProfile(L"Sweep"), nullptr);
        g_ProfileManager.SetCurrentProfile(L"Sweep");
        ASSERT_TRUE(StartGameSystems());
        ASSERT_NE(SteppedEngine(), nullptr);
        g_Engine->Random_SetSeed(kSeed);
        std::srand(kSeed);
        started = true;
    }
    void TearDown() override
    {
        if (g_Engine)
            g_Engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        ShutdownGame();
        g_SoundManager.LoadMusicOnFramePass(false);
        UseNullAudioDevices(false);
        PlatformUseNullBackend(false);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("XDG_DATA_HOME");
    }

    static inline bool started = false;
    std::unique_ptr<ScratchFolder> folder;
};

::testing::Environment* const kProgram = ::testing::AddGlobalTestEnvironment(new ProgramStart);

// A game of the demo data: its location, sub-location and number, type and name.
struct TDemoGame
{
    std::string location;
    int subLocation;
    int n;
    int type;
    std::string name;
    bool subGame;
};

// Every game of every location of the location list, read as the program reads the records.
std::vector<TDemoGame> DemoGames()
{
    std::vector<TDemoGame> demo;
    for (const TLocationListEntry& entry : g_LocationList.GetEntries()) {
        TLocation location;
        if (!LoadLocation(1, entry.name, "", 0, &location)) {
            ADD_FAILURE() << "the location " << entry.name << " cannot be read";
            continue;
        }
        for (const TSubLocation& sub : location.Location)
            for (const TGame& desc : sub.Games)
                demo.push_back({entry.name, sub.n, desc.n, desc.game_type, desc.unique_name, desc.sub_game});
    }
    return demo;
}

// The number of the gallery's game of that unique name (-1 when there is none).
int GalleryGameNumber(const std::string& uniqueName)
{
    for (const TDemoGame& game : DemoGames())
        if (game.location == "Gallery" && game.name == uniqueName)
            return game.n;
    return -1;
}

std::string Named(const TDemoGame& game)
{
    return "game " + std::to_string(game.n) + " (" + game.name + ", type " + std::to_string(game.type) +
           ") of sub-location " + std::to_string(game.subLocation) + " of " + game.location;
}


// The program inside the test: the hook's answers by a call, the pointer as events of the null
// window, time as frames of the engine's loop stepped here.
class ProgramController : public IGameController
{
public:
    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        // A game that restores other stones or targets than it stored is left and opened again
        // when its solver reads it at rest, so that the move is made on what it shows then.
        if (g_AddlyGame && kind != "state" && kind != "control" && ReenteredWhenRead(g_AddlyGame) &&
            TSolverAnswer::Parse(AnswerTestHookQuestion(kind, argument)).Int("busy") == 0)
            ReenterOnceItMoved();
        const std::string answer = AnswerTestHookQuestion(kind, argument);
        LogAnswer(kind, argument, answer);
        return TSolverAnswer::Parse(answer);
    }
    // GAME_SWEEP_ANSWERS=FOLDER writes every question and its answer, by frame, into a file of
    // the test case's name there: two trees' answers compared tell where a game's report or
    // play differs.
    void LogAnswer(const std::string& kind, const std::string& argument, const std::string& answer) const
    {
        static const char* folder = std::getenv("GAME_SWEEP_ANSWERS");
        if (!folder)
            return;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string path = std::string(folder) + "/" + (test ? test->name() : "sweep") + ".txt";
        if (FILE* out = std::fopen(path.c_str(), "a")) {
            std::fprintf(out, "%d %s %s => %s\n", frames, kind.c_str(), argument.c_str(), answer.c_str());
            std::fclose(out);
        }
    }
    void MoveTo(float x, float y) override { pointer.MoveTo(x, y); }
    void Button(bool down) override
    {
        // A press is made on what the solver read before it: on the same state restored.
        if (down && g_AddlyGame && !ReenteredWhenRead(g_AddlyGame))
            ReenterOnceItMoved();
        pointer.Button(down);
        // GAME_SWEEP_TRACE=1 tells every press and where the game was.
        static const bool trace = std::getenv("GAME_SWEEP_TRACE") != nullptr;
        if (trace) {
            std::printf("sweep: frame %d %s at %d,%d (%s)\n", frames, down ? "press" : "release", pointer.px, pointer.py,
                        LastReport().c_str());
            std::fflush(stdout);
        }
    }
    bool WaitUntil(const std::string& step, const std::function<bool()>& done, const std::function<void()>& poke) override
    {
        if (StepUntil(kWaitFrames, done, poke, [this] { Step(); }))
            return true;
        lastFailedStep = step;
        std::printf("sweep: waited in vain for %s (%s)\n", step.c_str(), LastReport().c_str());
        std::fflush(stdout);
        return false;
    }
    void Settle() override
    {
        Step();
        Step();
    }
    std::string LastReport() override
    {
        return "state " + AnswerTestHookQuestion("state", "") + " hand=" +
               (CFindObject::s_ItemInHand.empty() ? "-" : CFindObject::s_ItemInHand);
    }
    void Solving(int game, int type) override
    {
        solved.push_back({g_CurrentLocation.TechName, g_CurrentSubLocationNumber, game, type});
        std::printf("sweep: solving game %d (type %d) of sub-location %d of %s at frame %d\n", game, type,
                    g_CurrentSubLocationNumber, g_CurrentLocation.TechName.c_str(), frames);
        std::fflush(stdout);
    }

    void Step()
    {
        ASSERT_TRUE(StepOneFrame(SteppedEngine())) << "the frame loop ended";
        ++frames;
    }

    static bool ReenteredWhenRead(CBaseGame* game)
    {
        return game->m_Desc && TypesRestoringOtherBytes().count(game->m_Desc->game_type);
    }

    // Before a press on the game in the mini window (before a read at rest, for a game that
    // restores other bytes than it stored), once what it saves differs from what it
    // saved at its first press (its solve is under way and no move is half made): the game is
    // left as a player leaves it, its state stored by the flow, and opened again from the
    // scene's sub-game entry, as a click on its object opens it (a helper board beside a scene,
    // opened by its switch button, is not); the restored game saves what was stored. Then its window opens and
    // its start delay passes, and the solver's press goes on. A game that keeps no state is
    // never left: it would start afresh.
    void ReenterOnceItMoved()
    {
        CBaseGame* left = g_AddlyGame;
        // A save ends a move half made (a carried piece goes back to its start): the game is
        // neither saved nor left before the move is over.
        if (auto* kit = dynamic_cast<CTemplateMiniGame*>(left); kit && kit->IsMidMove())
            return;
        const int number = left->GetGameNumber();
        TSaveSubLocation stored;
        left->SaveState(stored);
        const std::string text = stored.StateText();
        if (!firstTexts.count(number))
            firstTexts[number] = text;
        if (text.empty() || text == firstTexts[number] || reentered.count(number))
            return;
        CGameControlCenter* flow = CurrentGameControlCenter();
        TSubGameDesc* entry = nullptr;
        if (g_MainGame)
            for (TSubGameDesc& candidate : g_MainGame->m_SubGames)
                if (candidate.game == number && candidate.mini_window && !candidate.clk_object.empty())
                    entry = &candidate;
        if (!flow || !entry || left->IsWon() || left->IsFinished())
            return;
        reentered.insert(number);
        const int type = left->m_Desc ? left->m_Desc->game_type : -1;
        SCOPED_TRACE("game " + std::to_string(number) + " (type " + std::to_string(type) + ") left and opened again");
        std::printf("sweep: game %d (type %d) left and opened again at frame %d\n", number, type, frames);
        std::fflush(stdout);
        // As its Close button closes it.
        CGameControlCenter::OnCloseMiniWindowClick(0, flow);
        ASSERT_TRUE(WaitUntil("the window closed", [&] { return g_AddlyGame == nullptr; }, nullptr));
        ASSERT_TRUE(flow->PlayAddlyGame(number, entry, false)) << "the window does not open again";
        ASSERT_NE(g_AddlyGame, nullptr);
        TSaveSubLocation restored;
        g_AddlyGame->SaveState(restored);
        if (!TypesRestoringOtherBytes().count(type)) {
            EXPECT_EQ(SavedBytes(WithoutFieldNumbers(stored)), SavedBytes(WithoutFieldNumbers(restored)))
                << "the state it restored saves other bytes than it stored:\n"
                << stored.StateText() << "\n-- then --\n" << restored.StateText();
        }
        const bool open = WaitUntil("the window open again", [&] {
            return g_AddlyGame && g_AddlyGame->GetGameNumber() == number && g_AddlyGame->m_Alpha == 255.0f &&
                   !GameFlowLink().IsMiniWindowWaitRunning();
        }, nullptr);
        EXPECT_TRUE(open);
        // The pointer where it was, and the game's own start delay passed.
        for (int frame = 0; frame < kReentryFrames; ++frame)
            Step();
    }

    struct TSolved
    {
        std::string location;
        int subLocation;
        int game;
        int type;
    };
    bool Played(const TDemoGame& demo) const
    {
        for (const TSolved& entry : solved)
            if (entry.location == demo.location && entry.subLocation == demo.subLocation && entry.game == demo.n &&
                entry.type == demo.type)
                return true;
        return false;
    }
    std::vector<TSolved> solved;
    std::string lastFailedStep;
    int frames = 0;
    // What each game (by number) saved at its first press; the games left and opened again.
    std::map<int, std::string> firstTexts;
    std::set<int> reentered;
    static constexpr int kReentryFrames = 40;
    TNullWindowPointer pointer;
};

// A control takes the click where it was drawn: one not drawn yet stands at the corner.
bool ControlClickable(const std::string& control)
{
    const TSolverAnswer at = TSolverAnswer::Parse(AnswerTestHookQuestion("control", control));
    return at.Int("hit") == 1 && (at.Int("x") != 0 || at.Int("y") != 0);
}

void ClickControl(ProgramController& game, const std::string& control)
{
    const TSolverAnswer at = TSolverAnswer::Parse(AnswerTestHookQuestion("control", control));
    game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
}

// The hidden-object screen on the location, with the player's saved game emptied.
testing::AssertionResult OpenLocationAfresh(const std::string& location)
{
    if (!ProgramStart::started)
        return testing::AssertionFailure() << "the program did not start";
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return testing::AssertionFailure() << "no current profile";
    profile->m_SaveLocation = TSaveLocation();
    g_NextLocationName = location;
    if (!g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, true))
        return testing::AssertionFailure() << "no hidden-object screen for " << location;
    return testing::AssertionSuccess();
}
} // namespace

TEST(GameSweepTest, EveryFactoryTypeRunsDrawsAndKeepsItsSavedState)
{
    ASSERT_TRUE(ProgramStart::started);
    Engine_Impl* engine = SteppedEngine();
    for (int i = 0; i < GameClassCount; ++i) {
        const TGameClass& type = GameClasses[i];
        SCOPED_TRACE(std::string(type.className) + " (type " + std::to_string(type.gameType) + ")");
        TGame desc;
        desc.game_type = type.gameType;
        desc.n = 0;
        desc.unique_name = "sweep_" + std::to_string(type.gameType);
        CBaseGame* game = MakeLoneGame(desc, nullptr);
        ASSERT_NE(game, nullptr);
        {
            TLoneFrames frames;
            g_MainGame = TLoneFrames::game = game;
            for (int f = 0; f < 300; ++f)
                ASSERT_TRUE(StepOneFrame(engine));
        }
        TSaveSubLocation first;
        game->SaveState(first);
        DropLoneGame(game);

        TSaveSubLocation copy = first;
        CBaseGame* again = MakeLoneGame(desc, &copy);
        ASSERT_NE(again, nullptr);
        TSaveSubLocation second;
        again->SaveState(second);
        DropLoneGame(again);
        EXPECT_EQ(SavedBytes(first), SavedBytes(second)) << "save -> restore -> save changed the saved state";
    }
}

TEST(GameSweepTest, EveryFactoryTypeHasADemoGameOrAwaitsDemoContent)
{
    ASSERT_TRUE(ProgramStart::started);
    std::set<int> played;
    for (const TDemoGame& game : DemoGames())
        played.insert(game.type);
    ASSERT_FALSE(played.empty()) << "the demo data has no game";
    for (const TTypeRow& row : kTypeRows) {
        EXPECT_TRUE(played.count(row.type) || row.awaitsDemoContent)
            << "type " << row.type << " (" << row.className
            << ") has no demo game and its row does not say AwaitsDemoContent";
        EXPECT_FALSE(played.count(row.type) && row.awaitsDemoContent)
            << "type " << row.type << " (" << row.className
            << ") has a demo game now: its row says AwaitsDemoContent, make it HasDemo";
    }
}

TEST(GameSweepTest, EveryTypeWithGalleryContentIsPlayedInTheGallery)
{
    ASSERT_TRUE(ProgramStart::started);
    std::set<int> inGallery;
    for (const TDemoGame& game : DemoGames())
        if (game.location == "Gallery")
            inGallery.insert(game.type);
    ASSERT_FALSE(inGallery.empty()) << "the demo data has no gallery";
    for (const TTypeRow& row : kTypeRows)
        EXPECT_TRUE(!row.inGallery || inGallery.count(row.type))
            << "type " << row.type << " (" << row.className
            << ") has gallery content by its row, but the gallery plays no game of it";
}

TEST(GameSweepTest, EveryDemoGameHasASolverForItsType)
{
    ASSERT_TRUE(ProgramStart::started);
    const std::vector<TDemoGame> demo = DemoGames();
    ASSERT_FALSE(demo.empty());
    for (const TDemoGame& entry : demo)
        EXPECT_TRUE(FindGameSolver(entry.type) || entry.type == kEditorGameType)
            << Named(entry) << " has no solver for its type";
}

namespace
{
// The gallery's hall shown and taking clicks, no screen over it.
bool InGalleryHall(IGameController& game)
{
    const TSolverAnswer state = game.State();
    return g_CurrentLocation.TechName == "Gallery" && state.Int("played") == 0 && state.Text("top") == "-" &&
           state.Int("black") == 0;
}

// The flow's screens passed until the gallery's hall takes clicks.
bool WaitForGalleryHall(IGameController& game)
{
    return game.WaitUntil("the gallery's hall to take clicks", [&] { return InGalleryHall(game); },
                          [&] { PassFlowScreens(game, 0); });
}
} // namespace

// The gallery as the flow enters it: the hall's solver opens each exhibit's game, whose own
// solver plays it (the pairs, the picture puzzle and the word search in a mini window, the shelf
// full screen with its items carried from the inventory), and takes the ribbons until the hall
// is won.
TEST(GameSweepTest, TheGalleryIsPlayedToItsEndByTheSolversOfItsGames)
{
    ASSERT_TRUE(ProgramStart::started);
    g_NextLocationName = "Gallery";
    ASSERT_NE(g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, true), nullptr);
    ProgramController game;
    ASSERT_TRUE(WaitForGalleryHall(game)) << game.Failure(game.lastFailedStep);
    std::string why;
    EXPECT_TRUE(SolvePlayedGame(game, &why)) << why;
    std::set<int> types;
    for (const ProgramController::TSolved& solved : game.solved)
        if (solved.location == "Gallery")
            types.insert(solved.type);
    // Every game of the gallery played by its solver; the helper boards beside some of them
    // ("OBJECT_helper") are played by tests of their own.
    std::set<int> expected;
    for (const TDemoGame& demo : DemoGames())
        if (demo.location == "Gallery" && !demo.name.ends_with("_helper"))
            expected.insert(demo.type);
    EXPECT_EQ(types, expected);
    EXPECT_EQ(game.State().Int("won"), 1);
    // The room played to its end, its door in the hall no longer leads into it.
    for (const TSolverObject& object : game.Objects())
        EXPECT_FALSE(object.name == "gallery_turns_door" && object.mode == "SubLocation")
            << "the door of a room that is done still leads into it";
    std::printf("sweep: %zu windows left and opened again\n", game.reentered.size());
    // The games in windows that keep a state, each left once in the middle of its solve.
    EXPECT_GE(game.reentered.size(), 25u);
    const std::string log = ScratchFolder::Read(static_cast<ProgramStart*>(kProgram)->folder->File("engine.log"));
    EXPECT_EQ(log.find("its pieces are not drawn"), std::string::npos) << "a field game of the gallery lacks its pictures";
    // The hall's end: its closing screens, then the flow leaves the game.
    EXPECT_TRUE(game.WaitUntil("the flow to leave the won hall", [&] { return game.State().Int("played") != 0; },
                               [&] { PassFlowScreens(game); }))
        << game.Failure(game.lastFailedStep);
}

// Every location's games, played through the map, the talks, the comics and the tutorials as a
// new player meets them (GAME_SWEEP_TRACE=1 tells every press).
TEST(GameSweepTest, EveryDemoGameIsPlayedToItsEndByTheSolverOfItsType)
{
    ASSERT_TRUE(ProgramStart::started);
    const std::vector<TDemoGame> demo = DemoGames();
    ASSERT_FALSE(demo.empty());

    // A new game, as the menu's Play starts one after an earlier test's play: the first location
    // from its start, entered through the map and the talks.
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    ASSERT_NE(profile, nullptr);
    profile->m_SaveLocation = TSaveLocation();
    g_NextLocationName = demo.front().location;
    ASSERT_NE(g_SceneManager.SetScene(SCENE_HIDDEN_OBJECTS, true), nullptr);
    ASSERT_NE(CurrentGameControlCenter(), nullptr);
    ProgramController game;
    const auto takesClicks = [&](const TDemoGame& entry) {
        const TSolverAnswer state = game.State();
        return g_CurrentLocation.TechName == entry.location && state.Int("sub") == entry.subLocation &&
               state.Int("played") == entry.n && state.Text("top") == "-" && state.Int("black") == 0;
    };
    // Games whose place the map hides from a new player: the wreck waits for an emotion of 80,
    // which no demo talk gives.
    // The developer's editor over the pier is on no map and never ends. The gallery's second
    // hall is the second visitor's, whom a new player is not; entered by the first visitor it
    // would open the exhibits whose games that visitor has already won.
    const std::set<std::string> hidden = {"harbour_wreck", "harbour_pier_editor", "gallery_hall_second"};
    bool first = true;
    for (const TDemoGame& entry : demo) {
        if (entry.subGame || game.Played(entry) || hidden.count(entry.name))
            continue;
        SCOPED_TRACE(Named(entry));
        const auto throughFlow = [&] { PassFlowScreens(game, entry.subLocation); };
        if (!first) {
            // After the last game's end: its closing talks and pictures, then the map between
            // games to this game's place, as a player takes it. Without a map between them the
            // game is entered directly.
            game.WaitUntil("the flow to settle after the game's end", [&] { return game.State().Int("won") != 1; },
                           [&] { PassFlowScreens(game); });
            if (!game.WaitUntil("the game entered from the map", [&] { return takesClicks(entry); }, throughFlow) &&
                game.State().Text("top") != "global_map_dialog") {
                // The scene, and its controller with it, is made anew at a change of location.
                CGameControlCenter* flow = CurrentGameControlCenter();
                ASSERT_NE(flow, nullptr);
                if (g_CurrentLocation.TechName != entry.location) {
                    ASSERT_TRUE(flow->OpenLocation(entry.location));
                }
                flow->Play(entry.subLocation, entry.n);
            }
        }
        first = false;
        ASSERT_TRUE(game.WaitUntil("the game to take clicks", [&] { return takesClicks(entry); }, throughFlow))
            << game.Failure(game.lastFailedStep);
        std::string why;
        EXPECT_TRUE(SolvePlayedGame(game, &why)) << why;
    }
    std::printf("sweep frames=%d\n", game.frames);
    // The scenes end with their lists, before the solver opens their sub-games: those are played
    // on their own by the first test.
    for (const TDemoGame& entry : demo)
        EXPECT_TRUE(game.Played(entry) || hidden.count(entry.name) || entry.subGame)
            << Named(entry) << " was not played";
}

} // namespace game_sweep_test

namespace game_sweep_test {

// The helper board beside the pier, opened by its switch button as a player opens it and played
// by its solver until four cleared cells have found a coin of the pier; back on the pier the
// coins it found are off the list.
TEST(GameSweepTest, TheHelperBesidePierFindsACoinForThePlayer)
{
    ASSERT_TRUE(OpenLocationAfresh("Harbour"));
    ProgramController game;
    ASSERT_TRUE(game.WaitUntil("the pier with its helper's switch button", [&] {
        const TSolverAnswer state = game.State();
        return g_CurrentLocation.TechName == "Harbour" && state.Int("played") == 0 && state.Text("top") == "-" &&
               state.Int("black") == 0 && ControlClickable("right_menu/ButtonSwitchToHelperMatch3");
    }, [&] { PassFlowScreens(game, 0); })) << game.Failure(game.lastFailedStep);
    const size_t coins = game.Targets().size();
    ClickControl(game, "right_menu/ButtonSwitchToHelperMatch3");
    ASSERT_TRUE(game.WaitUntil("the helper board to take clicks", [&] {
        return game.State().Int("played") == 4 && game.Ask("match3helper", "").Int("ready") == 1;
    }, nullptr)) << game.Failure(game.lastFailedStep);
    EXPECT_EQ(game.Ask("match3helper", "").Int("layered"), 12) << "four cells of sand for each coin";
    // Its help: the dialog with the board's picture centred on the picture's place.
    ASSERT_TRUE(game.WaitUntil("the helper's help", [&] { return ControlClickable("HelperGame_Help_Dialog/button_ok"); }, [&] {
        if (!PassFlowScreens(game) && ControlClickable("right_menu/ButtonHelperGameHelp"))
            ClickControl(game, "right_menu/ButtonHelperGameHelp");
    })) << game.Failure(game.lastFailedStep);
    CBaseGui* help = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "HelperGame_Help_Dialog");
    ASSERT_NE(help, nullptr);
    CBaseGui* picture = help->FindChild("MainImage");
    CBaseGui* place = help->FindChild("MainBackGround");
    ASSERT_TRUE(picture && place);
    EXPECT_EQ(picture->GetTrackCount(), 1) << "the board's picture is on the dialog";
    EXPECT_EQ(picture->currentTrack, 0);
    EXPECT_EQ(picture->currentFrame, 0) << "and shows";
    EXPECT_EQ(picture->GetCenter(), place->GetCenter());
    ClickControl(game, "HelperGame_Help_Dialog/button_ok");
    ASSERT_TRUE(game.WaitUntil("the help closed", [&] { return game.Ask("match3helper", "").Int("ready") == 1; }, nullptr));
    std::string why;
    ASSERT_TRUE(PlayMatch3HelperUntil(game, &why, [](const TSolverAnswer& board) { return board.Int("found") >= 1; })) << why;
    // A cascade may clear more cells before the board rests: each four of them one coin.
    ASSERT_TRUE(game.WaitUntil("the helper board at rest", [&] { return game.Ask("match3helper", "").Int("ready") == 1; },
                               nullptr));
    const TSolverAnswer board = game.Ask("match3helper", "");
    const int found = board.Int("found");
    EXPECT_EQ(found, (12 - board.Int("layered")) / 4);
    // The tutorial's notes that the found coin brings are passed on the way back.
    ASSERT_TRUE(game.WaitUntil("the pier after its helper", [&] { return game.State().Int("played") == 0; }, [&] {
        if (!PassFlowScreens(game) && ControlClickable("right_menu/ButtonSwitchToHiddenGame"))
            ClickControl(game, "right_menu/ButtonSwitchToHiddenGame");
    })) << game.Failure(game.lastFailedStep);
    EXPECT_EQ(game.Targets().size() + static_cast<size_t>(found), coins) << "the coins the helper found are off the pier's list";
}

} // namespace game_sweep_test

namespace game_sweep_test {

// The helper board beside the gallery's shelf, an item-placing game: every four cleared cells
// the helper puts a thing the player holds on its place, and it leaves the inventory.
TEST(GameSweepTest, TheHelperBesideTheShelfPutsAHeldThingOnItsPlace)
{
    ASSERT_TRUE(OpenLocationAfresh("Gallery"));
    ProgramController game;
    ASSERT_TRUE(WaitForGalleryHall(game)) << game.Failure(game.lastFailedStep);
    const int kShelf = GalleryGameNumber("gallery_shelf");
    ASSERT_NE(CurrentGameControlCenter(), nullptr);
    CurrentGameControlCenter()->Play(0, kShelf);
    ASSERT_TRUE(game.WaitUntil("the shelf with its helper's switch button", [&] {
        return game.State().Int("played") == kShelf && ControlClickable("right_menu/ButtonSwitchToHelperMatch3");
    }, [&] { PassFlowScreens(game); })) << game.Failure(game.lastFailedStep);
    const auto heldThings = [&] { return game.Ask("items", "").Int("count"); };
    const auto placedThings = [&] {
        int placed = 0;
        for (const TSolverObject& object : game.Objects())
            placed += object.name.find("_spot") != std::string::npos && object.state == 1 ? 1 : 0;
        return placed;
    };
    ASSERT_EQ(heldThings(), 3);
    ClickControl(game, "right_menu/ButtonSwitchToHelperMatch3");
    ASSERT_TRUE(game.WaitUntil("the helper board to take clicks", [&] {
        return game.State().Int("played") != kShelf && game.Ask("match3helper", "").Int("ready") == 1;
    }, [&] { PassFlowScreens(game); })) << game.Failure(game.lastFailedStep);
    EXPECT_EQ(game.Ask("match3helper", "").Int("layered"), 12) << "four cells of sand for each thing held";
    std::string why;
    ASSERT_TRUE(PlayMatch3HelperUntil(game, &why, [&](const TSolverAnswer&) { return heldThings() < 3; })) << why;
    ASSERT_TRUE(game.WaitUntil("the helper board at rest", [&] { return game.Ask("match3helper", "").Int("ready") == 1; },
                               nullptr));
    const int used = (12 - game.Ask("match3helper", "").Int("layered")) / 4;
    EXPECT_GE(used, 1);
    EXPECT_EQ(heldThings(), 3 - used) << "each thing used left the inventory";
    ASSERT_TRUE(game.WaitUntil("the shelf after its helper", [&] { return game.State().Int("played") == kShelf; }, [&] {
        if (!PassFlowScreens(game) && ControlClickable("right_menu/ButtonSwitchToHiddenGame"))
            ClickControl(game, "right_menu/ButtonSwitchToHiddenGame");
    })) << game.Failure(game.lastFailedStep);
    EXPECT_EQ(placedThings(), used) << "each thing used stands on its place";
}

} // namespace game_sweep_test

namespace game_sweep_test {

// Every exhibit of the gallery's hall opened by a click and skipped as a player skips it (a game
// without a skip button, full screen, is played by its solver): back in the hall it wears its
// ribbon and takes a click, and every exhibit skipped before it still does. Then the same in the
// room behind the hall's door, and back through the room's door the hall's ribbons are all
// there. An exhibit whose game was won is checked by the gallery's whole play above, whose end
// takes every ribbon.
TEST(GameSweepTest, EveryGalleryExhibitSkippedStaysInTheHallWithItsRibbon)
{
    ASSERT_TRUE(OpenLocationAfresh("Gallery"));
    ProgramController game;
    const auto inScene = [&](int sub) {
        return InGalleryHall(game) && g_CurrentSubLocationNumber == sub;
    };
    ASSERT_TRUE(game.WaitUntil("the gallery's hall", [&] { return inScene(0); }, [&] { PassFlowScreens(game, 0); }))
        << game.Failure(game.lastFailedStep);
    const auto wearsRibbon = [&](const std::string& name) {
        for (const TSolverObject& object : game.Objects())
            if (object.name == name)
                return object.state == 1 && object.visible && object.mode == "Click";
        return false;
    };
    // The exhibits are the scene's finds; its doors open no game and are none.
    const auto exhibitsHere = [&] {
        std::vector<std::string> exhibits;
        for (const TSolverObject& object : game.Objects())
            if (object.mode == "SubGame" && object.state == 0 && object.listed)
                exhibits.push_back(object.name);
        return exhibits;
    };
    // Each exhibit of the scene of sub-location `sub` skipped in turn.
    const auto skipAll = [&](int sub, const std::vector<std::string>& exhibits) {
        std::vector<std::string> done;
        for (const std::string& exhibit : exhibits) {
            SCOPED_TRACE(exhibit);
            ASSERT_TRUE(PanToObject(game, exhibit));
            ASSERT_TRUE(game.WaitUntil("its game after a click on it", [&] { return game.State().Int("played") != 0; }, [&] {
                const TSolverPoint at = game.Object(exhibit);
                if (at.hit && !at.busy && at.state == 0)
                    game.Click(at.x, at.y);
            })) << game.Failure(game.lastFailedStep);
            const bool window = game.WaitUntil("the skip button of its window", [&] {
                return ControlClickable("SkipMiniWindowBtn");
            }, nullptr);
            if (window) {
                ClickControl(game, "SkipMiniWindowBtn");
            } else {
                std::string why;
                ASSERT_TRUE(SolvePlayedGame(game, &why)) << why;
            }
            ASSERT_TRUE(game.WaitUntil("the scene after the skip", [&] { return inScene(sub); }, [&] { PassFlowScreens(game); }))
                << game.Failure(game.lastFailedStep);
            done.push_back(exhibit);
            for (const std::string& earlier : done)
                EXPECT_TRUE(wearsRibbon(earlier)) << earlier << " lost its ribbon or its click after " << exhibit;
            EXPECT_TRUE(PanToObject(game, exhibit)) << "a click no longer reaches it";
        }
    };
    // Through the door of the scene into sub-location `to`.
    const auto walkThrough = [&](const std::string& door, int to) {
        return PanToObject(game, door) &&
               game.WaitUntil("the scene behind " + door, [&] { return inScene(to); }, [&] {
                   if (g_CurrentSubLocationNumber != to && InGalleryHall(game)) {
                       const TSolverPoint at = game.Object(door);
                       if (at.hit && !at.busy)
                           game.Click(at.x, at.y);
                   } else {
                       PassFlowScreens(game, 0);
                   }
               });
    };
    const std::vector<std::string> hall = exhibitsHere();
    ASSERT_GE(hall.size(), 40u) << "the hall's exhibits";
    skipAll(0, hall);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(walkThrough("gallery_turns_door", 1)) << game.Failure(game.lastFailedStep);
    const std::vector<std::string> room = exhibitsHere();
    ASSERT_FALSE(room.empty()) << "the room's exhibits";
    skipAll(1, room);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(walkThrough("gallery_turns_door_back", 0)) << game.Failure(game.lastFailedStep);
    for (const std::string& exhibit : hall)
        EXPECT_TRUE(wearsRibbon(exhibit)) << exhibit << " lost its ribbon on the way to the room and back";
}

} // namespace game_sweep_test

namespace game_sweep_test {

// The lamps of the gallery with the small board's bomb held: once the three lamps are lit, the
// key they show is still to take, so the inventory slid open over the window ends nothing; the
// bomb shows in it with a name from the location's strings, its picture in the middle of its
// slot as every other item's.
TEST(GameSweepTest, TheLampsGoOnWhileTheInventoryShowsTheHeldBomb)
{
    ASSERT_TRUE(OpenLocationAfresh("Gallery"));
    ProgramController game;
    ASSERT_TRUE(WaitForGalleryHall(game)) << game.Failure(game.lastFailedStep);
    // The bomb as the small board gives it, kept by its type.
    CBaseGame::AddToInventory("m3_bomb", g_MainGame, nullptr, 0, false, nullptr, nullptr, false, true, 0);
    ASSERT_TRUE(game.WaitUntil("the bomb in the inventory", [&] { return game.Ask("items", "").Text("i0") == "bomb"; }, nullptr));
    const int kLamps = GalleryGameNumber("gallery_lamps");
    // The window is not left and opened again: the game read below is the one played.
    game.reentered.insert(kLamps);
    ASSERT_TRUE(PanToObject(game, "gallery_lamps"));
    ASSERT_TRUE(game.WaitUntil("the lamps to take clicks", [&] {
        return g_AddlyGame && g_AddlyGame->GetGameNumber() == kLamps && g_AddlyGame->m_Alpha == 255.0f &&
               game.Object("gallery_lamp_1").hit;
    }, [&] {
        const TSolverPoint at = game.Object("gallery_lamps");
        if (!g_AddlyGame && at.hit && !at.busy && at.state == 0)
            game.Click(at.x, at.y);
    })) << game.Failure(game.lastFailedStep);
    CBaseGame* lamps = g_AddlyGame;
    for (const char* lamp : {"gallery_lamp_1", "gallery_lamp_2", "gallery_lamp_3"})
        ASSERT_TRUE(game.WaitUntil(std::string(lamp) + " lit", [&] { return game.Object(lamp).state == 2; }, [&] {
            const TSolverPoint at = game.Object(lamp);
            if (at.hit && !at.busy)
                game.Click(at.x, at.y);
        })) << game.Failure(game.lastFailedStep);
    ASSERT_TRUE(game.Object("gallery_lamp_key").visible) << "the key is still to take";

    // The pointer on the toolbar's handle slides the inventory open; it rests on the bomb's slot.
    int still = 0;
    TSolverPoint before;
    ASSERT_TRUE(game.WaitUntil("the inventory open on the bomb", [&] {
        const TSolverPoint now = game.Item("bomb");
        still = now.hit && before.hit && now.x == before.x && now.y == before.y ? still + 1 : 0;
        before = now;
        return still >= 3;
    }, [&] {
        const TSolverPoint slot = game.Item("bomb");
        if (slot.hit) {
            game.MoveTo(slot.x, slot.y);
            return;
        }
        const TSolverAnswer handle = game.Ask("control", "InventoryBtn2");
        if (handle.Int("visible") == 1)
            game.MoveTo(static_cast<float>(handle.Int("sx")), static_cast<float>(handle.Int("sy")));
    })) << game.Failure(game.lastFailedStep);
    for (int frame = 0; frame < 50; ++frame)
        game.Settle();
    ASSERT_EQ(g_AddlyGame, lamps) << "the lamps' window closed with the key still on the table";
    EXPECT_EQ(game.State().Int("played"), kLamps);
    EXPECT_FALSE(lamps->IsFinished());
    EXPECT_FALSE(lamps->IsWon());

    CMultiElement* row = nullptr;
    for (auto& entry : g_GuiManager.registeredControls)
        if (auto* candidate = dynamic_cast<CMultiElement*>(entry.second); candidate && candidate->name == "inventory" &&
                                                                          candidate->FindElementIndex("bomb") >= 0)
            row = candidate;
    ASSERT_NE(row, nullptr);
    const int index = row->FindElementIndex("bomb");
    const CMultiElement::TElement& bomb = row->GetElements()[static_cast<size_t>(index)];
    ASSERT_FALSE(bomb.textName.empty()) << "the bomb has no name";
    const std::wstring name = g_LocalizationTable.GetText(bomb.textName.c_str());
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, std::wstring(bomb.textName.begin(), bomb.textName.end())) << "no text for " << bomb.textName;
    ASSERT_FALSE(bomb.icons.empty());
    const CSprite* icon = bomb.icons.front().sprite;
    ASSERT_NE(icon, nullptr);
    float ax = 0.0f;
    float ay = 0.0f;
    icon->GetAnchor(ax, ay);
    const engVector slot = row->GetSlotPosition(index, true);
    const engVector size = row->GetSegmentSize();
    const engVector middle = slot - engVector(ax, ay) + engVector(icon->GetRegionWidth(), icon->GetRegionHeight()) / 2.0f;
    EXPECT_NEAR(middle.x, slot.x + size.x / 2.0f, 1.0f) << "the bomb stands off the middle of its slot";
    EXPECT_NEAR(middle.y, slot.y + size.y / 2.0f, 1.0f) << "the bomb stands off the middle of its slot";
}

} // namespace game_sweep_test

namespace game_sweep_test {

namespace
{
// The points of an exhibit a click takes, in scene coordinates: a grid over its picture's box.
std::vector<engVector> ClickablePoints(CWorldObject* object)
{
    std::vector<engVector> points;
    CSprite* sprite = object->GetCurrentSprite();
    if (!sprite)
        return points;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const engVector origin = object->GetPos() - engVector(ax, ay);
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    constexpr int kGrid = 16;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const engVector p = origin + engVector(w * (static_cast<float>(i) + 0.5f) / kGrid,
                                                   h * (static_cast<float>(j) + 0.5f) / kGrid);
            if (object->HitTest(p.x, p.y))
                points.push_back(p);
        }
    return points;
}

enum class TPlace
{
    Off,     // no point on the screen
    Clear,   // every point on the screen and none under the HUD
    Partly,  // some off the screen, none under the HUD
    Covered, // some under the HUD
};

// A HUD control's rectangle on the design screen.
struct TScreenRect
{
    float x0, y0, x1, y1;
    bool Holds(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Under a HUD control: one shown now, or one the flow shows over some scenes, which the hall
// does not have now (the helper's switch at the top right).
bool UnderHud(float x, float y, const std::vector<TScreenRect>& sometimes)
{
    if (g_GuiManager.HitTestControls(x, y, GUI_SCREEN_PLAY, nullptr))
        return true;
    return std::any_of(sometimes.begin(), sometimes.end(), [&](const TScreenRect& r) { return r.Holds(x, y); });
}

TPlace PlaceAtPan(const std::vector<engVector>& points, float pan, const std::vector<TScreenRect>& sometimes)
{
    bool off = false;
    bool on = false;
    for (const engVector& p : points) {
        const float x = p.x - pan;
        if (x < 0.0f || x >= DESIGN_SCREEN_WIDTH || p.y < 0.0f || p.y >= DESIGN_SCREEN_HEIGHT) {
            off = true;
            continue;
        }
        on = true;
        if (UnderHud(x, p.y, sometimes))
            return TPlace::Covered;
    }
    return !on ? TPlace::Off : off ? TPlace::Partly : TPlace::Clear;
}
} // namespace

// The hall pans between its ends, where the view stops: there no exhibit lies under the HUD's
// controls (the buttons down the left, the top-right one, the inventory), and each one has a
// pan between the ends that shows it whole and clear of them.
TEST(GameSweepTest, EveryGalleryExhibitPansClearOfTheHud)
{
    ASSERT_TRUE(OpenLocationAfresh("Gallery"));
    ProgramController game;
    ASSERT_TRUE(WaitForGalleryHall(game)) << game.Failure(game.lastFailedStep);
    const float span = g_SceneCamera.sceneWidth - DESIGN_SCREEN_WIDTH;
    ASSERT_GT(span, 0.0f) << "the hall pans";
    std::vector<std::string> exhibits;
    for (const TSolverObject& object : game.Objects())
        if (object.mode == "SubGame" || object.mode == "SubLocation")
            exhibits.push_back(object.name);
    ASSERT_GE(exhibits.size(), 40u) << "the hall's exhibits";
    std::vector<TScreenRect> sometimes;
    CBaseGui* rightMenu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
    ASSERT_NE(rightMenu, nullptr);
    for (const char* name : {"ButtonSwitchToHelperMatch3", "ButtonSwitchToHiddenGame"}) {
        CBaseGui* control = rightMenu->FindChild(name);
        ASSERT_NE(control, nullptr) << name;
        const engVector p = control->GetPosition(true);
        sometimes.push_back({p.x, p.y, p.x + static_cast<float>(control->width), p.y + static_cast<float>(control->height)});
    }
    const float saved = g_SceneCamera.offsetX;
    for (const std::string& name : exhibits) {
        SCOPED_TRACE(name);
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name);
        ASSERT_NE(object, nullptr);
        const std::vector<engVector> points = ClickablePoints(object);
        ASSERT_FALSE(points.empty()) << "no point takes a click";
        for (const float end : {0.0f, span})
            EXPECT_NE(PlaceAtPan(points, end, sometimes), TPlace::Covered) << "under the HUD at the pan's end " << end;
        bool clear = false;
        for (float pan = 0.0f; pan <= span && !clear; pan += 4.0f)
            clear = PlaceAtPan(points, pan, sometimes) == TPlace::Clear;
        EXPECT_TRUE(clear || PlaceAtPan(points, span, sometimes) == TPlace::Clear) << "no pan shows it whole and clear of the HUD";
    }
    g_SceneCamera.offsetX = saved;
}

} // namespace game_sweep_test

namespace game_sweep_test {

// The painter's things on the floor of the room of locks and levers, each clicked as a player
// finds it: the brush gives the palette its brush 1, the board switches the palette on and the
// two pots give paints 1 and 2, so that the palette's games can be painted in there.
TEST(GameSweepTest, ThePaintersThingsOfTheRoomGiveThePaletteItsBrushAndPaints)
{
    ASSERT_TRUE(OpenLocationAfresh("Gallery"));
    ProgramController game;
    ASSERT_TRUE(WaitForGalleryHall(game)) << game.Failure(game.lastFailedStep);
    constexpr int kRoom = 2;
    ASSERT_TRUE(PanToObject(game, "gallery_locks_door"));
    ASSERT_TRUE(game.WaitUntil("the room of locks and levers", [&] {
        return InGalleryHall(game) && g_CurrentSubLocationNumber == kRoom;
    }, [&] {
        if (g_CurrentSubLocationNumber != kRoom && InGalleryHall(game)) {
            const TSolverPoint at = game.Object("gallery_locks_door");
            if (at.hit && !at.busy)
                game.Click(at.x, at.y);
        } else {
            PassFlowScreens(game, 0);
        }
    })) << game.Failure(game.lastFailedStep);
    const auto save = [] { return &g_ProfileManager.GetCurrentProfile()->m_SaveLocation; };
    ASSERT_NE(g_ProfileManager.GetCurrentProfile(), nullptr);
    EXPECT_FALSE(save()->m_PaletteOn);
    const auto owns = [](const std::vector<int32_t>& owned, int type) {
        return std::find(owned.begin(), owned.end(), type) != owned.end();
    };
    struct Thing {
        const char* object;
        std::function<bool()> given;
    };
    const Thing things[] = {
        {"gallery_painter_brush", [&] { return owns(save()->m_PaletteItems, 1); }},
        {"gallery_painter_board", [&] { return save()->m_PaletteOn; }},
        {"gallery_paint_red", [&] { return owns(save()->m_PaletteItemsB, 1); }},
        {"gallery_paint_blue", [&] { return owns(save()->m_PaletteItemsB, 2); }},
    };
    for (const Thing& thing : things) {
        SCOPED_TRACE(thing.object);
        ASSERT_TRUE(PanToObject(game, thing.object));
        ASSERT_TRUE(game.WaitUntil("what it gives", thing.given, [&] {
            const TSolverPoint at = game.Object(thing.object);
            if (at.hit && !at.busy)
                game.Click(at.x, at.y);
        })) << game.Failure(game.lastFailedStep);
    }
    EXPECT_EQ(save()->m_PaletteItems, std::vector<int32_t>{1});
    EXPECT_EQ(save()->m_PaletteItemsB, (std::vector<int32_t>{1, 2}));
}

} // namespace game_sweep_test
