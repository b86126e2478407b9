// The saved texts of the demo's layered games, byte for byte: each game is played on its gallery
// description (every look a tile) and saved at a few points; the texts are the ones the games
// wrote before they moved onto the kit, so that saves made then restore now. Each text restored
// into a new game and saved again gives the same bytes (the pop-up and flying targets read back
// only their layer and score: those come back).
#include "../framework/StateGamesFixture.h"

#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"

#include "support/TestPaths.h"

#include <string>
#include <vector>

namespace layered_kept_texts_test {

using namespace state_games_fixture;

namespace
{
std::string Demo(const std::string& name)
{
    return ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/layers_" + name + "_gallery.xml");
}

class LayeredKeptTextsTest : public StateGamesTest
{
protected:
    template <class Game>
    std::unique_ptr<AnyTile<Game>> Play(const std::string& demo)
    {
        auto game = Started<Game, AnyTile>(Demo(demo));
        Frames(10, 0.1f);
        return game;
    }
    // Clicks on the elements of those ids (5 pixels into each), a second of frames after each.
    template <class Game>
    void ClickIds(Game& game, const std::vector<int>& ids)
    {
        for (int id : ids)
        {
            const engVector at = game.m_Puzzle.field_data.position + ById(game, id).position + engVector(5.0f, 5.0f);
            engine.driver.MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
            Frames(1);
            engine.driver.ButtonDown();
            Frames(1);
            engine.driver.ButtonUp();
            Frames(1);
            engine.driver.MoveMouse(1, 1);
            Frames(10, 0.1f);
        }
    }
    // The game played on the demo, saved after its load and after each run of clicks.
    template <class Game>
    std::vector<std::string> Texts(const std::string& demo, const std::vector<std::vector<int>>& runs)
    {
        auto game = Play<Game>(demo);
        std::vector<std::string> texts = {Saved(game->Serialize())};
        for (const std::vector<int>& ids : runs)
        {
            ClickIds(*game, ids);
            texts.push_back(Saved(game->Serialize()));
        }
        return texts;
    }
    // The text restored into a new game of the same description, saved again.
    template <class Game>
    std::string Again(const std::string& text)
    {
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        game->Deserialize(text.c_str());
        return Saved(game->Serialize());
    }
};

// The text the game wrote at point `at` of its run, kept in tests/games/layered/data.
std::string Kept(const std::string& demo, int at)
{
    return ScratchFolder::Read(TestSourceDir() + "/tests/games/layered/data/" + demo + "_" + std::to_string(at) + ".xml");
}

// The text's first two points: the layer with the game's value, and the blank after them.
std::string Header(const std::string& text)
{
    size_t at = 0;
    for (int point = 0; point < 3 && at != std::string::npos; ++point)
        at = text.find("<eng_vector", at + 1);
    return text.substr(0, at);
}

std::vector<std::string> KeptRun(const std::string& demo, int count)
{
    std::vector<std::string> texts;
    for (int at = 0; at < count; ++at)
        texts.push_back(Kept(demo, at));
    return texts;
}

TEST_F(LayeredKeptTextsTest, TheSwapsKeepTheirLayerAndTheWheelsTheirCombinationsAndLooks)
{
    EXPECT_EQ(Texts<CCollectLayers>("swap", {{1, 3}, {3, 2, 3, 4}}), KeptRun("swap", 3));
    for (int at = 0; at < 3; ++at)
        EXPECT_EQ(Again<CCollectLayers>(Kept("swap", at)), Kept("swap", at));
    EXPECT_EQ(Texts<CCollectLayers2>("wheels", {{4}, {6, 6, 6}}), KeptRun("wheels", 3));
    for (int at = 0; at < 3; ++at)
        EXPECT_EQ(Again<CCollectLayers2>(Kept("wheels", at)), Kept("wheels", at));
}

TEST_F(LayeredKeptTextsTest, TheSlotsAndTheRowsKeepTheirLayerPlacesAndAngles)
{
    EXPECT_EQ(Texts<CCollectLayers3>("slots", {{1, 4}, {2, 5, 3, 6}, {8, 9}}), KeptRun("slots", 4));
    for (int at = 0; at < 4; ++at)
        EXPECT_EQ(Again<CCollectLayers3>(Kept("slots", at)), Kept("slots", at));
    EXPECT_EQ(Texts<CCollectLayers4>("rows", {{8}, {8, 10, 12}}), KeptRun("rows", 3));
    for (int at = 0; at < 3; ++at)
        EXPECT_EQ(Again<CCollectLayers4>(Kept("rows", at)), Kept("rows", at));
}

TEST_F(LayeredKeptTextsTest, TheTargetsKeepTheirLayerAndScoreAndTheJumperNothing)
{
    EXPECT_EQ(Texts<CCollectLayers5>("popup", {{}}), KeptRun("popup", 2));
    EXPECT_EQ(Header(Again<CCollectLayers5>(Kept("popup", 1))), Header(Kept("popup", 1)));
    EXPECT_EQ(Texts<CCollectLayers6>("flying", {{}}), KeptRun("flying", 2));
    EXPECT_EQ(Header(Again<CCollectLayers6>(Kept("flying", 1))), Header(Kept("flying", 1)));
    EXPECT_EQ(Texts<CCollectLayers7>("jump", {{}}), KeptRun("jump", 2));
    auto jump = Play<CCollectLayers7>("jump");
    EXPECT_FALSE(jump->Deserialize(Kept("jump", 0).c_str())) << "a restored jumper starts afresh";
}

} // namespace
} // namespace layered_kept_texts_test
