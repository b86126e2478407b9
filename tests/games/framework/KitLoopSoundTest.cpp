// The looping sound a game holds: one channel at a time, none for a name that plays nothing,
// stopped at Reset where the game's row says so and always with the game, so that no loop
// outlives the game that started it; the figure's loop on it as before. Over the engine's audio
// on null devices.
#include "MiniGameFixture.h"

#include "engine/Engine_Impl.h"
#include "games/framework/TLoopSound.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "platform/AudioDevice.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kit_loop_sound_test {

using mini_game_fixture::MiniGameTest;

namespace
{
// Sounds of the game's own settings.
constexpr const char* kWind = "movie_wind";
constexpr const char* kChime = "movie_chime";

// Reaches the engine's sound start and stop from a test. Naming a member through a derived class
// satisfies the protected access check, and the resulting pointer still belongs to Engine_Impl, so
// it can be applied to the driver's engine. No SoundAccess object is ever made.
struct SoundAccess : Engine_Impl
{
    static bool Start(Engine_Impl& e) { return (e.*(&SoundAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&SoundAccess::StopSound))(); }
};

// The flag is a template parameter so that the two games differ in nothing but loopStopsAtReset.
// The row is a static constant, so it exists before the base constructor receives it and outlives
// every game.
template <bool kStopsAtReset>
class LoopGame : public CTemplateMiniGame
{
public:
    static constexpr TMiniGameRow kRow = {.name = "CKitLoopGame", .loopStopsAtReset = kStopsAtReset};
    LoopGame() : CTemplateMiniGame(kRow) {}
};

const char* const kBoard = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Sprites_Desc_States>\n<Sprite><id>1</id>"
                           "<mutex>1</mutex></Sprite>\n</Sprites_Desc_States>\n</TWordsDesc>\n";

class KitLoopSoundTest : public MiniGameTest
{
protected:
    // The order matters: the null devices are chosen before the engine's sound starts, and the
    // file system is in place before the sound manager is initialised. TearDown undoes these steps
    // in reverse.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        UseNullAudioDevices(true);
        ASSERT_TRUE(SoundAccess::Start(driver().Engine()));
        g_Vfs = CreateVfs();
        g_SoundManager.Init();
    }
    void TearDown() override
    {
        // The mute flag is global, so it is cleared here to keep one test from silencing the next.
        g_SoundsMuted = false;
        g_SoundManager.Release();
        delete g_Vfs;
        g_Vfs = nullptr;
        SoundAccess::Stop(driver().Engine());
        UseNullAudioDevices(false);
        MiniGameTest::TearDown();
    }
    // Channel 0 stands for no channel, so it counts as silent without asking the manager.
    static bool Playing(uint32_t channel) { return channel != 0 && g_SoundManager.IsChannelPlaying(channel); }
};
} // namespace

TEST_F(KitLoopSoundTest, ALoopSoundHoldsOneChannelAndNoneForANameThatPlaysNothing)
{
    std::unique_ptr<TLoopSound> loop = std::make_unique<TLoopSound>();
    ASSERT_TRUE(loop->Start(kWind));
    const uint32_t first = loop->Channel();
    EXPECT_TRUE(Playing(first));
    // True here means that a loop is held, not that the requested one was started: the wind goes
    // on and the chime is never played.
    EXPECT_TRUE(loop->StartUnlessHeld(kChime));
    EXPECT_EQ(loop->Channel(), first) << "held: not started again";
    EXPECT_FALSE(g_SoundManager.IsPlaying(kChime));

    ASSERT_TRUE(loop->Start(kChime));
    EXPECT_FALSE(Playing(first)) << "the loop started before is stopped, not left playing";
    EXPECT_TRUE(g_SoundManager.IsPlaying(kChime));

    const uint32_t chime = loop->Channel();
    // A Start that fails still lets go of the loop held before, so the chime's channel falls
    // silent and nothing is held.
    EXPECT_FALSE(loop->Start(""));
    EXPECT_FALSE(loop->IsHeld());
    EXPECT_FALSE(Playing(chime));
    EXPECT_FALSE(loop->Start("no_such_sound"));
    EXPECT_EQ(loop->Channel(), 0u);
    // Nothing is held at this point, since the last Start failed, so StartUnlessHeld really tries
    // to start and the mute makes it fail. The same call succeeds once the flag is cleared.
    g_SoundsMuted = true;
    EXPECT_FALSE(loop->StartUnlessHeld(kWind)) << "muted: nothing held, so a later frame starts it";
    g_SoundsMuted = false;
    EXPECT_TRUE(loop->StartUnlessHeld(kWind));

    const uint32_t last = loop->Channel();
    loop->Stop();
    EXPECT_FALSE(Playing(last));
    // A second Stop with nothing held must do no harm, and the holder must still be able to start
    // a loop afterwards.
    loop->Stop();
    ASSERT_TRUE(loop->Start(kWind));
    // The channel number is copied first, because the holder can no longer be asked once it is
    // destroyed.
    const uint32_t held = loop->Channel();
    loop.reset();
    EXPECT_FALSE(Playing(held)) << "the holder's end stops it";
}

TEST_F(KitLoopSoundTest, TheGamesLoopStopsAtResetWhereItsRowSaysAndAlwaysWithTheGame)
{
    {
        auto game = Enter(std::make_unique<LoopGame<false>>(), "loop.xml", kBoard);
        ASSERT_TRUE(game->LoopSound().Start(kWind));
        const uint32_t channel = game->LoopSound().Channel();
        game->Reset();
        EXPECT_TRUE(Playing(channel)) << "plays on through a Reset";
        EXPECT_EQ(game->LoopSound().Channel(), channel);
        game.reset();
        EXPECT_FALSE(Playing(channel)) << "stopped with the game";
    }
    {
        auto game = Enter(std::make_unique<LoopGame<true>>(), "loop.xml", kBoard);
        ASSERT_TRUE(game->LoopSound().Start(kWind));
        const uint32_t channel = game->LoopSound().Channel();
        game->Reset();
        EXPECT_FALSE(Playing(channel)) << "the row stops it at Reset";
        EXPECT_FALSE(game->LoopSound().IsHeld());
        EXPECT_TRUE(game->LoopSound().StartUnlessHeld(kWind)) << "and the game may start it again";
        const uint32_t again = game->LoopSound().Channel();
        game.reset();
        EXPECT_FALSE(Playing(again));
    }
    // Both games are gone, so this asks by name and would also find a wind loop left on a channel
    // that the checks above did not follow.
    EXPECT_FALSE(g_SoundManager.IsPlaying(kWind));
}

TEST_F(KitLoopSoundTest, TheFiguresLoopPlaysThroughResetStopsForASaveAndGoesWithTheGame)
{
    // The figure takes the name of its loop from user_sound1 in the board, so the test never
    // starts the sound itself.
    const std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<user_sound1>" + std::string(kWind) +
                            "</user_sound1>\n<Sprites_Desc_States>\n<Sprite><id>10</id><mutex>100</mutex><brush>1</brush>"
                            "<sequence>11</sequence></Sprite>\n<Sprite><id>11</id><mutex>100</mutex><brush>1</brush>"
                            "<sequence>10</sequence></Sprite>\n</Sprites_Desc_States>\n</TWordsDesc>\n";
    auto game = Enter(std::make_unique<CAssembleFigure>(), "figure.xml", xml, {.frames = 1});
    const uint32_t channel = game->LoopSound().Channel();
    EXPECT_TRUE(Playing(channel)) << "the loop plays from the first frame, under the start delay";
    driver().Frames(3);
    EXPECT_EQ(game->LoopSound().Channel(), channel) << "kept, not started again while it plays";
    game->Reset();
    EXPECT_TRUE(Playing(channel)) << "a Reset leaves it playing";
    // Serialize hands over a char array that the caller must free with delete[], which this
    // pointer does.
    std::unique_ptr<char[]> text(game->Serialize());
    EXPECT_FALSE(Playing(channel)) << "a save stops it";
    driver().Frames(1);
    // The channel is read again because the loop was started anew and may have been given another
    // number.
    const uint32_t again = game->LoopSound().Channel();
    EXPECT_TRUE(Playing(again)) << "and the next frame starts it again";
    game.reset();
    EXPECT_FALSE(Playing(again));
}

} // namespace kit_loop_sound_test
