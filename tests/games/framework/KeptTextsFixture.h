// What the tests of the demo games' saved texts share: a game played on its gallery description
// (every look a tile) past every start delay, clicks on elements by id with a second of play
// after each, the texts it saves after its load and after each run of clicks, and a text
// restored into a new game of the same description and saved again.
#pragma once

#include "StateGamesFixture.h"

#include "support/TestPaths.h"

#include <memory>
#include <string>
#include <vector>

namespace kept_texts_fixture {

using namespace state_games_fixture;

// The gallery's description of that name ("<name>_gallery.xml").
inline std::string Demo(const std::string& name)
{
    return ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/" + name + "_gallery.xml");
}

// Frames played around the Reset of KeptTextsTest::ExpectResetAsLoaded.
struct TResetFrames
{
    int afterClicks = 0; // of a tenth of a second
    int afterReset = 0;  // of a sixtieth
};

class KeptTextsTest : public StateGamesTest
{
protected:
    template <class Game>
    std::unique_ptr<AnyTile<Game>> Play(const std::string& demo)
    {
        auto game = Started<Game, AnyTile>(Demo(demo));
        // Past every start delay, in game time and on the old clock alike.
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
    // A game of the same description, loaded and never played.
    template <class Game>
    std::unique_ptr<AnyTile<Game>> Loaded()
    {
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        return game;
    }
    // The text restored into a new game of the same description, saved again.
    template <class Game>
    std::string Again(const std::string& text)
    {
        auto game = Loaded<Game>();
        game->Deserialize(text.c_str());
        return Saved(game->Serialize());
    }
    // Each element at the same place, drawn place, turn, look, frame, mode and showing.
    static ::testing::AssertionResult SameLayout(const std::vector<TSpriteStates>& a, const std::vector<TSpriteStates>& b)
    {
        if (a.size() != b.size())
            return ::testing::AssertionFailure() << a.size() << " elements for " << b.size();
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].id == b[i].id && a[i].position == b[i].position && a[i].angle == b[i].angle &&
                  a[i].currentState == b[i].currentState && a[i].frame == b[i].frame && a[i].mode == b[i].mode &&
                  a[i].visible == b[i].visible && a[i].drawPosition == b[i].drawPosition))
                return ::testing::AssertionFailure() << "element " << b[i].id << " differs";
        return ::testing::AssertionSuccess();
    }
    // The game played on the demo by clicks on those ids, Reset: each element as a fresh load
    // of the description leaves it, the same saved text, and not won.
    template <class Game>
    void ExpectResetAsLoaded(const std::string& demo, const std::vector<int>& ids, TResetFrames frames = {})
    {
        SCOPED_TRACE(demo);
        auto played = Play<Game>(demo);
        auto fresh = Loaded<Game>();
        ClickIds(*played, ids);
        Frames(frames.afterClicks, 0.1f);
        ASSERT_FALSE(SameLayout(played->Elements(), fresh->Elements())) << "the clicks played";
        played->Reset();
        Frames(frames.afterReset, 1.0f / 60.0f);
        EXPECT_TRUE(SameLayout(played->Elements(), fresh->Elements()));
        EXPECT_EQ(Saved(played->Serialize()), Saved(fresh->Serialize()));
        EXPECT_FALSE(played->IsWon());
    }
};

} // namespace kept_texts_fixture
