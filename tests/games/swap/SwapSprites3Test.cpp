// The chain exchange, a field at (100, 100): chain links (mutex 50) of 40 x 40 on y 200 at
// field x 100, 150, ... listed by the element of id 500, a piece (mutex 100) above them, the
// buttons 201 and 202 below.
// - a piece trades with the first member at exactly its x on the screen and takes its place in
//   the chain; the
//   buttons move every member to the place of the one before or after it;
// - a piece at no member's x only clicks, the win is still tested; a chain of one stays;
// - positions are written relative to the parent, so elements with parents land where sent;
// - the pointer's element alone runs its effect, never a chain member;
// - presses wait for 700 ms; Reset is the load's chain; nothing is read back.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapSprites_3.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swap_sprites3_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapSprites_3>;

float LinkX(int i)
{
    return 100.0f + 50.0f * static_cast<float>(i);
}

const char* kLooks = "<States><action>sq</action><action>sq</action><action>sq</action></States>";

std::string Sprite(int id, int mutex, float x, float y, const std::string& more = "")
{
    return std::string("<Sprite>") + kLooks + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) +
           XmlPoint("position", x, y) + more + "</Sprite>\n";
}

// `links` chain links of ids 1, 2, ... in chain order; `extra` elements after them. With
// `firstOnFrame` link 1 is a child of the element of mutex 7 at (40, 20), at the same place.
std::string Description(int links, const std::string& extra, bool firstOnFrame = false)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    std::string chain = "<Sprite><id>500</id><mutex>0</mutex><vector_int size=\"" + std::to_string(links) + "\">";
    for (int i = 0; i < links; ++i)
    {
        if (i == 0 && firstOnFrame)
            xml += Sprite(i + 1, 50, LinkX(i) - 40, 180, XmlTag("parent", "7"));
        else
            xml += Sprite(i + 1, 50, LinkX(i), 200);
        chain += "<param>" + std::to_string(i + 1) + "</param>";
    }
    return xml + extra + Sprite(201, 200, 100, 300) + Sprite(202, 200, 150, 300) + chain +
           "</vector_int></Sprite>\n</Sprites_Desc_States>\n</TWordsDesc>\n";
}

std::string Piece(int id, float x, float y, float nx, float ny, const std::string& more = "")
{
    return Sprite(id, 100, x, y, XmlPoint("need_position", nx, ny) + more);
}

class SwapSprites3Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(40), "chain.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Painted& game, int id)
    {
        engVector at = game.E(id).position;
        game.E(id).GetAbsolutePosition(at);
        ClickAndLeave(at.x + 100.0f, at.y + 100.0f);
    }
    static engVector Place(Painted& game, int id)
    {
        engVector at;
        return game.E(id).GetAbsolutePosition(at);
    }
    static std::vector<int> ChainIds(Painted& game)
    {
        std::vector<int> ids;
        for (const int index : game.Chain())
            ids.push_back(game.ElementAt(index)->id);
        return ids;
    }
};
} // namespace

TEST_F(SwapSprites3Test, APieceTradesWithTheMemberAtItsXAndTheButtonsShiftTheChain)
{
    auto game = Start(Description(4, Piece(11, LinkX(1), 100, LinkX(3), 200)));
    Press(*game, 11);
    EXPECT_EQ(ChainIds(*game), (std::vector<int>{1, 11, 3, 4}));
    EXPECT_EQ(game->E(11).position, engVector(LinkX(1), 200));
    EXPECT_EQ(game->E(2).position, engVector(LinkX(1), 100));
    EXPECT_TRUE(game->E(11).accept_good_state);
    EXPECT_FALSE(game->E(2).accept_good_state);

    // 201: each member to the place of the one before it, the first to the last's.
    Press(*game, 201);
    const std::vector<float> back = {LinkX(3), LinkX(0), LinkX(1), LinkX(2)};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(game->ElementAt(game->Chain()[i])->position, engVector(back[i], 200)) << "member " << i;
    // 202 twice: each to the place of the one after it; piece 11 ends on its goal.
    Press(*game, 202);
    EXPECT_EQ(game->E(11).position.x, LinkX(1));
    Press(*game, 202);
    EXPECT_EQ(game->E(11).position, engVector(LinkX(2), 200));
    Press(*game, 202);
    EXPECT_EQ(game->E(11).position, engVector(LinkX(3), 200));
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SwapSprites3Test, APieceAtNoMembersXOnlyClicksYetTheWinIsTestedAndAChainOfOneStays)
{
    // Piece 11 at no link's x is on its goal; piece 12 at link 1's x is a member already.
    auto game = Start(Description(2, Piece(11, 125, 100, 125, 100)));
    Press(*game, 11);
    EXPECT_EQ(game->E(11).position, engVector(125, 100));
    EXPECT_EQ(ChainIds(*game), (std::vector<int>{1, 2}));
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "the press tested the win";

    auto one = Start(Description(1, Piece(11, 300, 100, 0, 0)));
    for (const int button : {201, 202})
    {
        Press(*one, button);
        EXPECT_EQ(one->E(1).position, engVector(LinkX(0), 200));
    }

    // A member pressed does not trade again, though a piece.
    auto member = Start(Description(2, Piece(11, LinkX(0), 100, 0, 0)));
    Press(*member, 11);
    ASSERT_EQ(ChainIds(*member), (std::vector<int>{11, 2}));
    Press(*member, 11);
    EXPECT_EQ(member->E(11).position, engVector(LinkX(0), 200));
    EXPECT_EQ(member->E(1).position, engVector(LinkX(0), 100));
}

TEST_F(SwapSprites3Test, ElementsWithParentsLandWhereATradeOrAShiftSendsThem)
{
    // A frame (mutex 7) at (40, 20); link 1 stands on it at (60, 180), that is (100, 200); piece
    // 11 on it at (60, 80), that is (100, 100).
    const std::string frame = Sprite(90, 7, 40, 20);
    auto game = Start(Description(3, frame + Piece(11, 60, 80, 0, 0, XmlTag("parent", "7")), true));
    ASSERT_EQ(Place(*game, 1), engVector(LinkX(0), 200));
    // Lined up on the screen, the two trade; each lands on the other's place.
    Press(*game, 11);
    EXPECT_EQ(Place(*game, 11), engVector(LinkX(0), 200));
    EXPECT_EQ(Place(*game, 1), engVector(LinkX(0), 100));
    EXPECT_EQ(game->E(11).position, engVector(60, 180));

    // Only the link stands on the frame.
    auto plain = Start(Description(3, frame + Piece(11, LinkX(0), 100, 0, 0), true));
    Press(*plain, 11);
    EXPECT_EQ(Place(*plain, 11), engVector(LinkX(0), 200)) << "the piece takes the link's place";
    EXPECT_EQ(Place(*plain, 1), engVector(LinkX(0), 100)) << "the link takes the piece's, not shifted by its frame";
    Press(*plain, 201);
    EXPECT_EQ(Place(*plain, 11), engVector(LinkX(2), 200));
    Press(*plain, 202);
    EXPECT_EQ(Place(*plain, 11), engVector(LinkX(0), 200));

    // A member with a parent shifted: link 1 goes to the last link's place.
    auto shifted = Start(Description(3, frame, true));
    Press(*shifted, 201);
    EXPECT_EQ(Place(*shifted, 1), engVector(LinkX(2), 200));
    EXPECT_EQ(Place(*shifted, 2), engVector(LinkX(0), 200));
    EXPECT_EQ(shifted->E(1).position, engVector(LinkX(2) - 40, 180));
}

TEST_F(SwapSprites3Test, OnlyTheElementUnderThePointerRunsItsEffectAndNeverAMember)
{
    auto game = Start(Description(2, Piece(11, LinkX(0), 100, 0, 0)));
    const int piece = game->IndexOf(&game->E(11));
    driver().MoveMouse(static_cast<int>(LinkX(0) + 100), 200);
    driver().Frame();
    EXPECT_TRUE(game->EffectShown(piece));
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_FALSE(game->EffectShown(piece));
    // Traded in, the piece is a member: under the pointer it shows nothing.
    Press(*game, 11);
    driver().MoveMouse(static_cast<int>(LinkX(0) + 100), 300);
    driver().Frame();
    EXPECT_FALSE(game->EffectShown(piece));
    EXPECT_NE(game->E(11).currentState, CSwapSprites_3::kOver);
}

TEST_F(SwapSprites3Test, PressesWaitFor700MsResetIsTheLoadsChainAndNothingIsReadBack)
{
    const std::string xml = Description(3, Piece(11, LinkX(1), 100, 0, 0));
    auto early = Start(xml, false);
    Press(*early, 11);
    EXPECT_EQ(ChainIds(*early), (std::vector<int>{1, 2, 3}));

    auto game = Start(xml);
    const std::string saved = SavedText(*game);
    Press(*game, 11);
    Press(*game, 202);
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    game->Reset();
    EXPECT_EQ(ChainIds(*game), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(game->E(11).accept_good_state);
    EXPECT_TRUE(game->E(2).accept_good_state);
    EXPECT_EQ(game->E(11).position, engVector(LinkX(1), 100));
    Press(*game, 11);
    EXPECT_EQ(ChainIds(*game), (std::vector<int>{1, 11, 3})) << "the piece trades as at the load";
    EXPECT_EQ(SavedText(*game), saved);
}

} // namespace swap_sprites3_test
