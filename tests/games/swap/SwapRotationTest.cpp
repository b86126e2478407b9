// The place-and-turn swap, a field at (100, 100): elements of 40 x 40 on y 100 at field x 100,
// 150, ...; each row of the fixture gives an element's "mutex", "sequence", "first_angle",
// goal slot and "need_angle", and its partner's id ("parent").
// - pick two: two of one "sequence" exchange place and angle, two of different ones only go
//   idle, the selected one pressed again is dropped, scenery can be chosen, a held button acts
//   once;
// - partners: a press exchanges with the partner, the two light together;
// - the win covers every element, scenery too, exactly, the goal angle as the float of
//   degrees x pi / 180 that "first_angle" turns to;
// - Reset puts places, angles and looks back and forgets the selection; nothing is read back.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapRotation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swap_rotation_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapRotation>;

float SlotX(int i)
{
    return 100.0f + 50.0f * static_cast<float>(i);
}

struct Piece
{
    int mutex = 100;
    int sequence = 1;
    int firstAngle = 0;
    int goal = 0;
    int needAngle = 0;
    int parent = 0;
};

// Element id i + 1 on slot i.
std::string Description(const std::vector<Piece>& pieces, bool partners)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("type_no_demo", partners ? "1" : "0") + "\n<Sprites_Desc_States>\n";
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const Piece& p = pieces[i];
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action>"
               "<action>sq</action></States><id>" +
               std::to_string(i + 1) + "</id>" + XmlTag("mutex", std::to_string(p.mutex)) +
               XmlTag("sequence", std::to_string(p.sequence)) + XmlTag("first_angle", std::to_string(p.firstAngle)) +
               XmlTag("need_angle", std::to_string(p.needAngle)) + XmlTag("parent", std::to_string(p.parent)) +
               XmlPoint("position", SlotX(static_cast<int>(i)), 100) + XmlPoint("need_position", SlotX(p.goal), 100) +
               "</Sprite>\n";
    }
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapRotationTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::vector<Piece>& pieces, bool partners)
    {
        auto game = Enter(std::make_unique<Painted>(40), "turns.xml", Description(pieces, partners), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Painted& game, int id) { ClickAndLeave(game.E(id).position.x + 100.0f, 200.0f); }
    // The ids on the slots, left to right.
    static std::vector<int> OnSlots(Painted& game, size_t n)
    {
        std::vector<int> ids(n, -1);
        for (TSpriteStates& e : game.Elements())
            for (size_t i = 0; i < n; ++i)
                if (e.position == engVector(SlotX(static_cast<int>(i)), 100))
                    ids[i] = e.id;
        return ids;
    }
};
} // namespace

TEST_F(SwapRotationTest, TwoPickedOfOneKindExchangePlaceAndAngleOthersOnlyGoIdle)
{
    // 1 and 2 of kind 1, 3 of kind 2, 4 scenery of kind 1. No goal is met.
    const std::vector<Piece> pieces = {
        {100, 1, 90, 5}, {100, 1, 180, 5}, {100, 2, 0, 5}, {0, 1, 270, 5}};
    auto game = Start(pieces, false);
    ASSERT_EQ(game->Phase(), CSwapRotation::kPickTwo);
    const float quarter = CSwapRotation::TurnOfDegrees(90);
    const float half = CSwapRotation::TurnOfDegrees(180);
    EXPECT_EQ(game->E(1).angle, quarter);

    Press(*game, 1);
    EXPECT_EQ(game->E(1).currentState, CSwapRotation::kSelected);
    Press(*game, 2);
    EXPECT_EQ(OnSlots(*game, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(game->E(1).angle, half);
    EXPECT_EQ(game->E(2).angle, quarter);
    EXPECT_EQ(game->E(1).currentState, CSwapRotation::kIdle);
    EXPECT_EQ(game->E(2).currentState, CSwapRotation::kIdle);
    EXPECT_EQ(game->Selected(), -1);

    // Another kind: nothing moves, both idle, nothing selected.
    Press(*game, 3);
    Press(*game, 1);
    EXPECT_EQ(OnSlots(*game, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(game->E(3).currentState, CSwapRotation::kIdle);
    EXPECT_EQ(game->Selected(), -1);

    // The selected one pressed again is dropped; then scenery of the kind is a partner too.
    Press(*game, 2);
    Press(*game, 2);
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_EQ(game->E(2).currentState, CSwapRotation::kIdle);
    Press(*game, 4);
    EXPECT_EQ(game->E(4).currentState, CSwapRotation::kSelected);
    Press(*game, 2);
    EXPECT_EQ(OnSlots(*game, 4), (std::vector<int>{4, 1, 3, 2}));

    // One action a press: held from piece 1 onto piece 3 selects only piece 1.
    driver().MoveMouse(static_cast<int>(game->E(1).position.x + 100.0f), 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().MoveMouse(static_cast<int>(game->E(3).position.x + 100.0f), 200);
    driver().Frames(3);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Selected(), game->IndexOf(&game->E(1)));
    EXPECT_NE(game->E(3).currentState, CSwapRotation::kSelected);
}

TEST_F(SwapRotationTest, APartnerPressExchangesWithTheParentAndTheTwoLightTogether)
{
    // 1 and 2 partners of one kind; 3 partnered with 1 but of another kind.
    const std::vector<Piece> pieces = {{100, 1, 0, 1, 90, 2}, {100, 1, 90, 0, 0, 1}, {100, 2, 0, 2, 0, 1}};
    auto game = Start(pieces, true);
    ASSERT_EQ(game->Phase(), CSwapRotation::kPartners);
    driver().MoveMouse(static_cast<int>(SlotX(0) + 100.0f), 200);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, CSwapRotation::kOver);
    EXPECT_EQ(game->E(2).currentState, CSwapRotation::kOver);

    Press(*game, 3);
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{1, 2, 3})) << "another kind does not exchange";
    Press(*game, 1);
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(game->E(1).angle, CSwapRotation::TurnOfDegrees(90));
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SwapRotationTest, TheWinCoversEveryElementSceneryTooAtItsExactAngle)
{
    struct Case
    {
        const char* what;
        std::vector<Piece> pieces;
        bool won;
    };
    // Pieces 1 and 2 exchanged reach their goals; a third element decides.
    const auto withThird = [](Piece third) {
        return std::vector<Piece>{{100, 1, 33, 1, 271}, {100, 1, 271, 0, 33}, third};
    };
    const Case cases[] = {
        {"odd degrees meet exactly", withThird({0, 0, 0, 2, 0}), true},
        {"scenery off its place", withThird({0, 0, 0, 0, 0}), false},
        {"scenery at another angle", withThird({0, 0, 10, 2, 0}), false},
        {"a full turn more is another angle", withThird({100, 2, 0, 2, 360}), false},
        {"a piece turned at its goal angle", withThird({100, 2, 45, 2, 45}), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(c.pieces, false);
        Press(*game, 1);
        Press(*game, 2);
        EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{2, 1, 3}));
        driver().Frames(2);
        EXPECT_EQ(game->IsWon(), c.won);
        EXPECT_EQ(game->E(1).currentState, CSwapRotation::kPlaced);
    }
}

TEST_F(SwapRotationTest, ResetPutsPlacesAnglesAndLooksBackAndForgetsTheSelection)
{
    const std::vector<Piece> pieces = {{100, 1, 90, 5}, {100, 1, 180, 5}, {100, 1, 0, 5}};
    auto game = Start(pieces, false);
    const std::string saved = SavedText(*game);
    Press(*game, 1);
    Press(*game, 2);
    Press(*game, 3);
    ASSERT_EQ(game->E(3).currentState, CSwapRotation::kSelected);
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    game->Reset();
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->E(1).angle, CSwapRotation::TurnOfDegrees(90));
    EXPECT_EQ(game->E(2).angle, CSwapRotation::TurnOfDegrees(180));
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_NE(game->E(3).currentState, CSwapRotation::kSelected);
    // The mode is chosen again, then the first press selects.
    driver().Frame();
    Press(*game, 2);
    Press(*game, 3);
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(SavedText(*game), saved);
}

} // namespace swap_rotation_test
