// The state swap with a movie, a field at (100, 100): pieces (mutex 1) of 40 x 40 drawn about
// their place on y 100 at x 100, 150, ...; four looks a value ("sequence" 4), value v's look of
// state s at (v - 1) x 4 + s; an element of mutex 2 beside them.
// - a press picks, a second press on it lets go, a press on another exchanges the values at once;
//   in-place looks come with the exchange after; mutex 2 lights and is never picked;
// - the win sound plays once, on the frame the solved flag is set, however long the game runs;
// - the first 700 ms take no press; Reset gives the start values and turns and lets a pick go;
//   nothing is read back.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/Engine_Impl.h"
#include "games/mini/swap/CSwapStates_2.h"
#include "platform/AudioDevice.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swapc_state_swap_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

struct SoundAccess : Engine_Impl
{
    static bool Start(Engine_Impl& e) { return (e.*(&SoundAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&SoundAccess::StopSound))(); }
};

class Counted : public framework_fixture::SquareLooks<CSwapStates_2>
{
public:
    Counted() : SquareLooks(40) {}
};

struct TPiece
{
    int id;
    int first;
    int need;
};

std::string Description(const std::vector<TPiece>& pieces, const std::string& head = std::string())
{
    std::string looks = "<States>";
    for (int i = 0; i < 17; ++i)
        looks += "<action>sq</action>";
    looks += "</States>";
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    float x = 0.0f;
    for (const TPiece& p : pieces)
    {
        xml += "<Sprite>" + looks + XmlTag("id", std::to_string(p.id)) + "<mutex>1</mutex><sequence>4</sequence>" +
               XmlTag("first_state", std::to_string(p.first)) + XmlTag("need_state", std::to_string(p.need)) +
               "<need_angle>90</need_angle>" + XmlPoint("position", x, 0) + "</Sprite>\n";
        x += 50.0f;
    }
    xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States><id>50</id>"
           "<mutex>2</mutex>" +
           XmlPoint("position", 0, 100) + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapcStateSwapTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Counted> Start(const std::vector<TPiece>& pieces, bool pastDelay = true,
                                   const std::string& head = std::string())
    {
        auto game = Enter(std::make_unique<Counted>(), "states.xml", Description(pieces, head), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Counted& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
};
} // namespace

TEST_F(SwapcStateSwapTest, PressesPickLetGoAndExchangeValuesAtOnceWithInPlaceLooksAfter)
{
    // Values 2 3 1 4: piece 4 stands in place from the start but shows it only after a swap.
    auto game = Start({{1, 2, 1}, {2, 3, 2}, {3, 1, 3}, {4, 4, 4}});
    EXPECT_EQ(game->E(4).currentState, 1);
    EXPECT_FLOAT_EQ(game->E(1).angle, 1.5707964f) << "need_angle in degrees";
    Press(*game, 1);
    EXPECT_EQ(game->Picked(), game->IndexOf(&game->E(1)));
    EXPECT_EQ(game->E(1).currentState, 3);
    Press(*game, 1);
    EXPECT_EQ(game->Picked(), -1) << "a press on the pick lets it go";
    EXPECT_EQ(game->E(1).currentState, 1);
    // The neighbour of mutex 2 lights under the pointer and never becomes a pick.
    driver().MoveMouse(100, 200);
    driver().Frames(2);
    EXPECT_EQ(game->E(50).currentState, 2);
    Press(*game, 50);
    EXPECT_EQ(game->Picked(), -1);
    // 3 and 1 exchanged: 1 3 2 4; then 2 and 3: won.
    Press(*game, 3);
    Press(*game, 1);
    EXPECT_EQ(game->E(1).brush, 1);
    EXPECT_EQ(game->E(3).brush, 2);
    EXPECT_EQ(game->E(1).currentState, 4);
    EXPECT_EQ(game->E(4).currentState, 4) << "in place, shown after the swap";
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_FALSE(game->IsWon());
    Press(*game, 2);
    Press(*game, 3);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->Phase(), CSwapStates_2::kWon);
}

TEST_F(SwapcStateSwapTest, TheWinSoundPlaysOnceAsTheSolvedFlagIsSet)
{
    // Over the engine's audio on null devices, with a sound of the game's own settings.
    UseNullAudioDevices(true);
    ASSERT_TRUE(SoundAccess::Start(driver().Engine()));
    g_Vfs = CreateVfs();
    g_SoundManager.Init();
    {
        auto game = Start({{1, 2, 1}, {2, 1, 2}}, true, "<sound_win>movie_chime</sound_win>");
        Press(*game, 1);
        EXPECT_FALSE(g_SoundManager.IsPlaying("movie_chime"));
        Press(*game, 2);
        ASSERT_TRUE(game->IsWon());
        EXPECT_TRUE(g_SoundManager.IsPlaying("movie_chime")) << "played as the flag was set";
        // Held, the sound stays silent on the frames the won game goes on: none plays again.
        g_SoundManager.PauseSound("movie_chime");
        driver().Frames(30);
        EXPECT_FALSE(g_SoundManager.IsPlaying("movie_chime"));
        driver().afterGuiUpdate = nullptr;
    }
    g_SoundManager.Release();
    delete g_Vfs;
    g_Vfs = nullptr;
    SoundAccess::Stop(driver().Engine());
    UseNullAudioDevices(false);
}

TEST_F(SwapcStateSwapTest, TheDelayResetAndTheSavedTextKeepNothingOfThePlay)
{
    auto early = Start({{1, 2, 1}, {2, 1, 2}}, false);
    Press(*early, 1);
    EXPECT_EQ(early->Picked(), -1) << "the first 700 ms take no press";

    auto game = Start({{1, 2, 1}, {2, 1, 2}, {3, 3, 3}});
    Press(*game, 1);
    Press(*game, 3);
    Press(*game, 2);
    ASSERT_NE(game->Picked(), -1);
    game->E(2).angle = 0.0f;
    game->Reset();
    EXPECT_EQ(game->E(1).brush, 2);
    EXPECT_EQ(game->E(3).brush, 3);
    EXPECT_FLOAT_EQ(game->E(2).angle, 1.5707964f);
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_EQ(game->Picked(), -1) << "the pick shown idle again is let go";
    driver().Frames(50);
    Press(*game, 3);
    EXPECT_EQ(game->E(1).brush, 2) << "a press after Reset picks afresh";

    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
}

TEST_F(SwapcStateSwapTest, AMovieNamedButNotDeclaredIsLoggedAndTheBoardPlays)
{
    NewLog();
    auto game = Start({{1, 2, 1}, {2, 1, 2}}, true, "<steam_right_anim>no_such_movie</steam_right_anim>");
    EXPECT_EQ(game->Movie(), nullptr);
    EXPECT_NE(NewLog().find("CSwapStates_2 game_n=9: the movie \"no_such_movie\""), std::string::npos);
    Press(*game, 1);
    Press(*game, 2);
    EXPECT_TRUE(game->IsWon());
}

} // namespace swapc_state_swap_test
