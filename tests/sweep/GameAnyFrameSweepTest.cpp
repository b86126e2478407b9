// Every mini-game type played alone by its solver on its demo description (the gallery's where
// it has one), on the null backends, in the program this folder's sweep started
// (GameSweepTest.cpp), with a save or a Reset at frames spread over the whole play, about
// kPoints of them (fewer for a long play: each costs about a play), at least kLeastApart
// frames apart:
// - save anywhere: at each such frame the game is saved, and the play goes on; once it has
//   ended, each record is restored into a new game (one game alive at a time): it saves the
//   bytes it was restored from, a game won when saved is won after its first frame, and the
//   type's solver, started on it, wins it (a game that was ending, every piece home or its win
//   effect running, wins without a move).
// - reset anywhere: at such a frame the game is Reset as its button resets it; it saves what a
//   fresh load saves and holds the effects a fresh load holds (none left of its win), and the
//   solver, started again, wins from there. Each play resets later than the one before, until
//   one wins first.
// No save or Reset falls while the solver holds the button (the frames of a drag pass by), and
// no Reset on a won game, which the flow ends in the frame it is won.
// A type never won (the notepad, TypesNeverWon) counts as played once its solver has played it
// through.
#include "app/GlobalObjects.h"
#include "app/TestHook.h"
#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "games/framework/CFieldMiniGame.h"
#include "media/CParticleManager.h"

#include "support/GameSolvers.h"
#include "support/LoneFrameController.h"
#include "support/LoneGame.h"
#include "support/SolvedMark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game_any_frame_sweep_test {

namespace
{
constexpr int kPoints = 24;
constexpr int kLeastPoints = 3;
// The frames of the plays a type's points cost together, about.
constexpr int kFramesOfPoints = 8000;
constexpr int kLeastApart = 3;
constexpr int kShards = 8;

// Types whose solver plays them only in the program's flow.
const std::map<int, const char*> kPlayedOnlyInTheFlow = {
    {3000, "the object game opens its sub-games from the scene"},
    {14, "the match-3 board's solver takes its moves from the play screen's hint"},
    {51, "the small match-3 board's solver takes its moves from the play screen's hint"},
    {144, "the keypad's code and keys are texts of its location's string table, which the flow loads"},
};

// Types not yet whole at every frame, each with what the sweep finds: left out of the sweep
// until mended.
const std::map<int, const char*> kNotYetWhole = {};

// Types that deal their layout by chance at every load and Reset: a Reset deals anew, so it
// saves another layout than a fresh load did.
const std::set<int> kDealtAtReset = {
    5, // the picture puzzle shuffles its pieces
    86, // the number rings scramble their rings
    84, // the ball run builds a new random board, its fixed layout no longer applied
    57, // the sliding picture slides its tiles from the solved picture
    10, // the sliding cells slide their tiles from the solved board
    55, // the swapped picture deals its tiles with none home
};

// Types whose Reset keeps what the player did, by their rule: a Reset saves what the play saved
// there, not what a fresh load saves.
const std::set<int> kResetKeepsThePlay = {
    11,  // the word search: its found words stay found
    12,  // the unscrambled words: its Reset does nothing
    65,  // the helper board beside the shelf: its Reset does nothing
    64,  // the jigsaw beside the study: its Reset does nothing
    175, // the arrow walk: its tiles keep the directions they were set to
};


struct TAbandon
{
};

// The game alone (time as frames stepped here); after each frame `afterFrame` looks at the play
// (not while it runs frames of its own).
class LoneController : public LoneFrameController
{
public:
    std::function<void(LoneController&)> afterFrame;
    bool looking = false;

protected:
    void AfterFrame() override
    {
        if (!afterFrame || looking)
            return;
        // Down again however the look ends (a Reset ends the play by a throw).
        struct TLooking
        {
            bool& on;
            ~TLooking() { on = false; }
        } guard{looking = true};
        afterFrame(*this);
    }
};

CBaseGame* Played()
{
    return TLoneFrames::game;
}

void Play(CBaseGame* game)
{
    g_MainGame = TLoneFrames::game = game;
}

// The played game won (or finished) by the type's solver.
bool Solve(LoneController& game, int type, std::string* why)
{
    if (!FindGameSolver(type)(game, why))
        return false;
    if (TypesNeverWon().count(type))
        return true;
    if (game.WaitUntil("won", [] { return Played() && (Played()->IsWon() || Played()->IsFinished()); }, nullptr))
        return true;
    *why = "the solver ended, the game is not won (" + game.LastReport() + ")";
    return false;
}

TSaveSubLocation WithoutSolvedMark(TSaveSubLocation record)
{
    for (std::string* text : {&record.m_SceneText1, &record.m_SceneText2, &record.m_SceneText3, &record.m_TextA})
        *text = ::WithoutSolvedMark(*text);
    return record;
}

std::string Saved(CBaseGame* game, std::vector<uint8_t>* bytes)
{
    TSaveSubLocation record;
    game->SaveState(record);
    *bytes = SavedBytes(WithoutFieldNumbers(record));
    return record.StateText();
}

struct TType
{
    int type;
    TGame desc;
};

// GAME_SWEEP_TYPES="T1 T2 ..." (or "T1,T2") plays only those types (in the first shard).
std::set<int> ChosenTypes()
{
    std::set<int> chosen;
    if (const char* list = std::getenv("GAME_SWEEP_TYPES")) {
        std::string text = list;
        std::replace(text.begin(), text.end(), ',', ' ');
        for (std::istringstream in(text); in;) {
            int type = 0;
            if (in >> type)
                chosen.insert(type);
        }
    }
    return chosen;
}

// The demo games of the types this shard plays: every kShards-th type with a solver that stands
// alone.
std::vector<TType> ShardTypes(int shard)
{
    std::vector<TType> out;
    int index = 0;
    const std::set<int> chosen = ChosenTypes();
    for (auto& [type, desc] : DemoGameByType(true)) {
        if (!FindGameSolver(type) || kPlayedOnlyInTheFlow.count(type))
            continue;
        if (const auto it = kNotYetWhole.find(type); it != kNotYetWhole.end() && chosen.empty()) {
            if (shard == 0)
                std::printf("sweep: type %d not yet whole at every frame: %s\n", type, it->second);
            continue;
        }
        if (!chosen.empty()) {
            if (shard == 0 && chosen.count(type))
                out.push_back({type, desc});
            continue;
        }
        CBaseGame* probe = MakeLoneGame(desc, nullptr);
        const bool alone = dynamic_cast<CFieldMiniGame*>(probe) != nullptr;
        if (probe)
            DropLoneGame(probe);
        if (alone && index++ % kShards == shard)
            out.push_back({type, desc});
    }
    return out;
}

// The frames of a plain play to the win; 0 when the solver does not win.
int PlainPlay(TType& t, std::string* why)
{
    LoneController game;
    Play(MakeLoneGame(t.desc, nullptr));
    const bool won = Solve(game, t.type, why);
    DropLoneGame(Played());
    return won ? game.frames : 0;
}

int Apart(int frames)
{
    const int points = std::clamp(kFramesOfPoints / std::max(frames, 1), kLeastPoints, kPoints);
    return std::max(frames / points, kLeastApart);
}

// Saved at every `apart`-th frame of the play, which goes on; once it has ended, each saved
// record is restored into a new game, which the solver plays to the win (one game at a time,
// as the program has).
void SaveAnywhere(TType& t, int apart)
{
    struct TPoint
    {
        int frame;
        bool won;
        TSaveSubLocation record;
    };
    std::vector<TPoint> points;
    // A save ends a move half made (a carried piece goes back), which may leave the solver's
    // play behind it lost: a new play then saves on from the frame of the last record.
    int covered = 0;
    int frames = 0;
    for (bool won = false; !won;) {
        LoneController game;
        CBaseGame* played = MakeLoneGame(t.desc, nullptr);
        Play(played);
        const size_t before = points.size();
        game.afterFrame = [&](LoneController& outer) {
            if (outer.frames <= covered || outer.frames % apart != 0 || outer.held)
                return;
            TPoint point{outer.frames, false, {}};
            played->SaveState(point.record);
            // Won when saved, or won by the save, which ends the winning move.
            point.won = played->IsWon();
            points.push_back(std::move(point));
            covered = outer.frames;
        };
        std::string why;
        won = Solve(game, t.type, &why);
        // Saved won too, its win effect running.
        for (int frame = 0; won && frame < 2 * apart; ++frame)
            game.Step();
        if (game.held)
            game.Button(false);
        DropLoneGame(played);
        frames += game.frames;
        if (!won && points.size() == before) {
            ADD_FAILURE() << "a play saved from frame " << covered << " on is not won: " << why;
            break;
        }
    }
    std::string why;
    for (TPoint& point : points) {
        TSaveSubLocation copy = point.record;
        bool took = false;
        CBaseGame* restored = MakeLoneGame(t.desc, &copy, &took);
        ASSERT_NE(restored, nullptr);
        Play(restored);
        TSaveSubLocation again;
        restored->SaveState(again);
        // A game saved ending (every piece home, its win to come) may be won at once when it is
        // restored: it is then written solved.
        if (!point.won && restored->IsWon())
            again = WithoutSolvedMark(again);
        if (!TypesRestoringOtherBytes().count(t.type)) {
            EXPECT_TRUE(SavedBytes(WithoutFieldNumbers(point.record)) == SavedBytes(WithoutFieldNumbers(again)))
                << "saved at frame " << point.frame << ", the restored game saves other bytes"
                << (took ? "" : " (it refused the record and started afresh)") << ":\n"
                << point.record.StateText() << "\n-- then --\n" << again.StateText();
        }
        // Won after its first frame (the flow asks after the update); a game that reads nothing
        // back starts afresh, and the flow keeps its win.
        LoneController inner;
        if (point.won && took) {
            inner.Step();
            EXPECT_TRUE(restored->IsWon()) << "saved won at frame " << point.frame << ", restored not won";
        }
        EXPECT_TRUE(Solve(inner, t.type, &why)) << "saved at frame " << point.frame << ", restored: " << why << "\n"
                                                << point.record.StateText();
        if (inner.held)
            inner.Button(false);
        DropLoneGame(restored);
    }
    std::printf("sweep: type %d saved and restored at %zu frames, %d apart, of %d\n", t.type, points.size(), apart,
                frames);
    std::fflush(stdout);
}

// Reset at the play's `apart`-th frame, then started again and reset `apart` frames later, and
// so on, until a play wins before its Reset.
void ResetAnywhere(TType& t, int apart)
{
    LoneController game;
    CBaseGame* played = MakeLoneGame(t.desc, nullptr);
    Play(played);
    std::vector<uint8_t> fresh;
    const std::string freshText = Saved(played, &fresh);
    // The effects a game makes at its first frames (a backdrop's) counted after as many frames
    // of a fresh load as of a Reset.
    constexpr int kEffectFrames = 2;
    for (int frame = 0; frame < kEffectFrames; ++frame)
        game.Step();
    const size_t freshEmitters = g_ParticleManager.LiveCount();
    int resetAt = apart;
    int start = 0;
    int resets = 0;
    game.afterFrame = [&](LoneController& outer) {
        // The flow ends a won game in the frame it is won: no Reset reaches it.
        if (outer.frames - start < resetAt || outer.held || played->IsWon())
            return;
        played->Reset();
        ++resets;
        std::vector<uint8_t> now;
        const std::string nowText = Saved(played, &now);
        if (!kDealtAtReset.count(t.type) && !kResetKeepsThePlay.count(t.type)) {
            EXPECT_TRUE(now == fresh) << "reset at frame " << outer.frames - start
                                  << " of a play, the game saves other bytes than a fresh load:\n"
                                  << nowText << "\n-- a fresh load --\n" << freshText;
        }
        for (int frame = 0; frame < kEffectFrames; ++frame)
            outer.Step();
        EXPECT_EQ(g_ParticleManager.LiveCount(), freshEmitters)
            << "reset at frame " << outer.frames - start << " of a play, the game holds other effects than a fresh load";
        throw TAbandon{};
    };
    bool won = false;
    std::string why;
    for (;;) {
        start = game.frames;
        try {
            won = Solve(game, t.type, &why);
            break;
        } catch (const TAbandon&) {
            resetAt += apart;
        }
    }
    EXPECT_TRUE(won) << "reset " << resets << " times, the last at frame " << resetAt - apart << " of its play: " << why;
    if (game.held)
        game.Button(false);
    DropLoneGame(played);
    std::printf("sweep: type %d reset %d times, %d apart; the last play won in %d frames\n", t.type, resets, apart,
                game.frames - start);
    std::fflush(stdout);
}

enum class TSweep
{
    Save,
    Reset,
};

void SweepShard(int shard, TSweep sweep)
{
    ASSERT_NE(dynamic_cast<Engine_Impl*>(g_Engine), nullptr) << "the program was not started";
    TLoneFrames frames;
    for (TType& t : ShardTypes(shard)) {
        SCOPED_TRACE("type " + std::to_string(t.type) + " (" + t.desc.unique_name + ")");
        std::string why;
        const auto started = std::chrono::steady_clock::now();
        const int length = PlainPlay(t, &why);
        ASSERT_GT(length, 0) << "the solver does not win a plain play: " << why;
        if (sweep == TSweep::Save)
            SaveAnywhere(t, Apart(length));
        else
            ResetAnywhere(t, Apart(length));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("sweep: type %d (%d frames) took %.1f s\n", t.type, length, took.count());
        std::fflush(stdout);
    }
}
} // namespace

TEST(GameAnyFrameSweepTest, SavedAnywhereShard0) { SweepShard(0, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard1) { SweepShard(1, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard2) { SweepShard(2, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard3) { SweepShard(3, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard4) { SweepShard(4, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard5) { SweepShard(5, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard6) { SweepShard(6, TSweep::Save); }
TEST(GameAnyFrameSweepTest, SavedAnywhereShard7) { SweepShard(7, TSweep::Save); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard0) { SweepShard(0, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard1) { SweepShard(1, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard2) { SweepShard(2, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard3) { SweepShard(3, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard4) { SweepShard(4, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard5) { SweepShard(5, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard6) { SweepShard(6, TSweep::Reset); }
TEST(GameAnyFrameSweepTest, ResetAnywhereShard7) { SweepShard(7, TSweep::Reset); }

} // namespace game_any_frame_sweep_test
