// The piece on switch points: one piece, three points (one with a rule that puts indicator 50 in
// its wanted group, one with a rule of another piece's "mutex", one that puts it in another
// group) and two indicators, the second right from the start. The pick-up and drop by clicks,
// the win judged on the update after the drop and solved on the next, the clicks that change
// nothing while the piece is held, the rule texts and picture groups by tables, the piece drawn
// on top, the saved places and groups (a short text, restored and saved again) and the refused
// descriptions.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CPutSpriteInPoint.h"

#include <map>

namespace put_sprite_in_point_test {

using namespace state_games_fixture;

namespace
{
// The tile for every look, but each "picK" a picture of its own, so that a picture group's copy
// can be told from the live block.
template <class Base>
class Pictures : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "tile")
            return tile;
        if (name.rfind("pic", 0) != 0 || !tile)
            return nullptr;
        auto& sprite = pictures[name];
        if (!sprite)
            sprite = std::make_unique<CSprite>(*tile);
        return sprite.get();
    }
    CSprite* tile = nullptr;
    std::map<std::string, std::unique_ptr<CSprite>> pictures;
};

std::string Point(int id, float x, const std::string& rule, float speed = 1.0f)
{
    return Element(id, x, 0.0f,
                   Tag("mutex", 100) + PointTag("need_position", x, 0.0f) + "<speed>" + std::to_string(speed) + "</speed>" +
                       (rule.empty() ? std::string() : "<Animations><action>0|0|0</action><action>" + rule + "</action></Animations>") +
                       Tag("press_sound", "snd_drop"));
}

std::string Indicator(int id, float x, int need, int pictures)
{
    std::string states = "<States>";
    for (int i = 0; i < pictures; ++i)
        states += "<action>pic" + std::to_string(id * 10 + i) + "</action>";
    return "<Sprite>" + states + "</States>" + Tag("id", id) + Tag("mutex", 150) + PointTag("position", x, 100.0f) +
           Tag("sequence", 2) + Tag("need_state", need) + "</Sprite>\n";
}

// Six elements: the piece (on no point), points 11 (speed 0, indicator 50 to group 2), 12 (a
// rule for pieces of "mutex" 7) and 13 (indicator 50 to group 1), indicators 50 (wants 2) and 51
// (wants 0, as it starts).
std::string Board()
{
    return Description({Element(1, 0.0f, 200.0f, Tag("mutex", 1) + Tag("user_sound1", "snd_up") + Tag("user_sound2", "snd_down")),
                        Point(11, 100.0f, " 1 | 150 | 2 ", 0.0f), Point(12, 200.0f, "7|150|1"), Point(13, 300.0f, "1|150|1"),
                        Indicator(50, 100.0f, 2, 8), Indicator(51, 200.0f, 0, 8)});
}
} // namespace

class PutSpriteInPointTest : public StateGamesTest
{
protected:
    using Game = Pictures<CPutSpriteInPoint>;

    std::unique_ptr<Game> Open(const std::string& xml = Board())
    {
        auto game = Started<CPutSpriteInPoint, Pictures>(xml);
        Frames(2);
        return game;
    }
    // The pointer at (x, y) of the field, the button down for a frame and up for the next.
    void Release(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(kField.x + x), static_cast<int>(kField.y + y));
        Frames(1);
        driver().ButtonDown();
        Frames(1);
        driver().ButtonUp();
        Frames(1);
    }
    // The saved text restored into a new game of the same description, with its pictures.
    std::unique_ptr<Game> Reopened(const std::string& saved, bool* read)
    {
        auto game = std::make_unique<Game>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        *read = game->Deserialize(saved.c_str());
        game->Init();
        Game* raw = game.get();
        driver().afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
        return game;
    }
};

TEST_F(PutSpriteInPointTest, ARuleSwitchesItsIndicatorAndTheWinIsJudgedOnTheNextUpdate)
{
    auto game = Open();
    Release(0.0f, 200.0f);
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint::kHolding);
    EXPECT_EQ(ById(*game, 1).currentState, 3);
    Release(300.0f, 0.0f);
    EXPECT_EQ(ById(*game, 50).paint, 1);
    Frames(2);
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint::kWaiting);

    Release(300.0f, 0.0f);
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint::kHolding);
    // Every point but the one under the piece is a target.
    EXPECT_EQ(ById(*game, 11).currentState, 3);
    EXPECT_EQ(ById(*game, 12).currentState, 3);
    EXPECT_NE(ById(*game, 13).currentState, 3);
    driver().MoveMouse(static_cast<int>(kField.x + 100.0f), static_cast<int>(kField.y));
    Frames(1);
    EXPECT_EQ(ById(*game, 11).currentState, 4);

    Release(100.0f, 0.0f);
    EXPECT_EQ(ById(*game, 1).position, engVector(100.0f, 0.0f));
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    EXPECT_EQ(ById(*game, 50).paint, 2);
    EXPECT_EQ(ById(*game, 51).paint, 0);
    EXPECT_EQ(ById(*game, 12).currentState, 1);
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint::kDropped);
    Frames(1);
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint::kSolvedPhase);
    EXPECT_FALSE(game->IsWon());
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PutSpriteInPointTest, ReleasesWhileThePieceIsHeld)
{
    struct TCase
    {
        const char* what;
        float x, y;
        int phase;
        engVector piece;
        int group; // of indicator 50
    };
    const TCase cases[] = {
        {"over empty space", 400.0f, 300.0f, CPutSpriteInPoint::kHolding, engVector(0.0f, 200.0f), 0},
        {"over an indicator", 100.0f, 100.0f, CPutSpriteInPoint::kHolding, engVector(0.0f, 200.0f), 0},
        {"over the piece: put back", 0.0f, 200.0f, CPutSpriteInPoint::kWaiting, engVector(0.0f, 200.0f), 0},
        {"over a rule of another piece", 200.0f, 0.0f, CPutSpriteInPoint::kWaiting, engVector(200.0f, 0.0f), 0},
        {"over a rule of this piece", 300.0f, 0.0f, CPutSpriteInPoint::kWaiting, engVector(300.0f, 0.0f), 1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        Release(0.0f, 200.0f);
        ASSERT_EQ(game->Phase(), CPutSpriteInPoint::kHolding);
        Release(c.x, c.y);
        Frames(1);
        EXPECT_EQ(game->Phase(), c.phase);
        EXPECT_EQ(ById(*game, 1).position, c.piece);
        EXPECT_EQ(ById(*game, 50).paint, c.group);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(PutSpriteInPointTest, RuleTexts)
{
    struct TCase
    {
        const char* text;
        CPutSpriteInPoint::TRule rule;
    };
    const TCase cases[] = {
        {" 1 | 3 | 2 ", {1, 3, 2}}, {"1|3", {1, 3, 0}}, {"4||5|6|9", {4, 5, 6}}, {"", {0, 0, 0}}, {"x|2|y", {0, 2, 0}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CPutSpriteInPoint::ParseRule(c.text), c.rule) << "\"" << c.text << "\"";
}

TEST_F(PutSpriteInPointTest, PictureGroupsCopyWholeBlocksOverTheLiveOne)
{
    struct TCase
    {
        const char* what;
        int pictures;
        int group;
        bool applied;
        int from; // the first picture copied into the live block; -1 for none
    };
    const TCase cases[] = {
        {"group 1 of six", 6, 1, true, 4},
        {"group 2 of six, past the list", 6, 2, false, -1},
        {"group 0 of six", 6, 0, true, 2},
        {"a group before the list", 6, -2, false, -1},
        {"group 1 of five, a block cut short", 5, 1, false, -1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(Description({Indicator(50, 0.0f, 1, c.pictures)}));
        TSpriteStates& e = ById(*game, 50);
        const std::vector<CSprite*> before = e.statesSprites;
        EXPECT_EQ(game->ApplyPictureGroup(c.group, game->IndexOf(&e)), c.applied);
        if (c.from < 0)
        {
            EXPECT_EQ(e.statesSprites, before);
            EXPECT_EQ(e.paint, 0);
            continue;
        }
        EXPECT_EQ(e.paint, c.group);
        EXPECT_EQ(e.statesSprites[1], before[static_cast<size_t>(c.from) + 1]);
        // Look 1, group g's normal look, in the display slot.
        EXPECT_EQ(e.statesSprites[0], before[static_cast<size_t>(c.from) + 1]);
        EXPECT_EQ(e.currentState, 1);
    }
}

TEST_F(PutSpriteInPointTest, APieceOnAPointOfSpeedZeroIsDrawnLast)
{
    auto game = Open();
    std::vector<int> order;
    game->DrawOrder(order);
    EXPECT_EQ(order.front(), 0);
    Release(0.0f, 200.0f);
    Release(100.0f, 0.0f);
    EXPECT_TRUE(game->PieceOnTop());
    order.clear();
    game->DrawOrder(order);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST_F(PutSpriteInPointTest, SavedPlacesAndGroupsRestoreAndSaveAgain)
{
    auto game = Open();
    Release(0.0f, 200.0f);
    Release(100.0f, 0.0f);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("size=\"8\""), std::string::npos) << saved;
    bool read = false;
    auto restored = Reopened(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(ById(*restored, 1).position, engVector(100.0f, 0.0f));
    EXPECT_EQ(ById(*restored, 50).paint, 2);
    // The piece lies on point 11's place, of speed 0.
    EXPECT_TRUE(restored->PieceOnTop());
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    // Saved after the winning drop, before the solved flag: the restored game wins without a move.
    Frames(2);
    EXPECT_TRUE(restored->IsWon());

    // Seven vectors: every place and the first indicator's group only.
    const std::string seven = "<Serialize><eng_vec_array size=\"7\"><eng_vector x=\"200\" y=\"0\"/><eng_vector x=\"100\" y=\"0\"/>"
                              "<eng_vector x=\"200\" y=\"0\"/><eng_vector x=\"300\" y=\"0\"/><eng_vector x=\"100\" y=\"100\"/>"
                              "<eng_vector x=\"200\" y=\"100\"/><eng_vector x=\"1\" y=\"0\"/></eng_vec_array></Serialize>";
    auto partial = Reopened(seven, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(ById(*partial, 1).position, engVector(200.0f, 0.0f));
    EXPECT_EQ(ById(*partial, 50).paint, 1);
    EXPECT_EQ(ById(*partial, 51).paint, 0);
    EXPECT_FALSE(partial->PieceOnTop());
    Frames(2);
    EXPECT_EQ(partial->Phase(), CPutSpriteInPoint::kWaiting) << "an indicator not right waits for a drop";
    EXPECT_FALSE(partial->IsWon());

    // A group no block holds is logged; the indicator keeps its own.
    NewLog();
    const std::string farGroup = "<Serialize><eng_vec_array size=\"7\"><eng_vector x=\"0\" y=\"200\"/><eng_vector x=\"100\" y=\"0\"/>"
                                 "<eng_vector x=\"200\" y=\"0\"/><eng_vector x=\"300\" y=\"0\"/><eng_vector x=\"100\" y=\"100\"/>"
                                 "<eng_vector x=\"200\" y=\"100\"/><eng_vector x=\"-7\" y=\"0\"/></eng_vec_array></Serialize>";
    auto refused = Reopened(farGroup, &read);
    EXPECT_EQ(ById(*refused, 50).paint, 0);
    EXPECT_NE(NewLog().find("CPutSpriteInPoint game_n="), std::string::npos);
}

TEST_F(PutSpriteInPointTest, DescriptionsThatCannotBePlayedAreLoggedAndSurvive)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    const TCase cases[] = {
        {"no piece", Description({Point(11, 100.0f, "1|150|2"), Indicator(50, 100.0f, 2, 8)}), "piece"},
        {"no point", Description({Element(1, 0.0f, 0.0f, Tag("mutex", 1))}), "point"},
        {"a rule naming nothing", Description({Element(1, 0.0f, 0.0f, Tag("mutex", 1)), Point(11, 100.0f, "1|77|2")}), "77"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CPutSpriteInPoint game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        Release(0.0f, 200.0f);
        Release(100.0f, 0.0f);
        Frames(3);
    }
}

} // namespace put_sprite_in_point_test
