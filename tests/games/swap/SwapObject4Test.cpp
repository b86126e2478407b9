// The linked-pair swap, a field at (100, 100): pieces of 64 x 64 on y 100 at field x 100, 200
// and 300 (mutex 1 to 3), "step" 100, companions (mutex 0, drawn only) and an indicator
// (mutex 500).
// - linked: the same character at one index below both lengths; reach: at most "step";
// - a trade takes the companion pairs the pieces' "Points" name, pairs naming nothing skipped;
// - placed within 2 (look 4), an indicator lit (look 3) only when all it watches are placed;
// - a save ends the travel first; a restore sets the looks and the win; a speed of 0 or less
//   cannot hold the travel for ever.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapObject_4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swap_object4_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapObject_4>;

const std::string kLooks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action>"
                           "<action>sq</action></States>";

std::string Piece(int id, float x, float nx, const std::string& links, const std::string& more = "",
                  const std::string& speed = "1")
{
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(id)) + XmlPoint("position", x, 100) +
           XmlPoint("need_position", nx, 100) + XmlTag("neighbors", links) + XmlTag("speed", speed) + more + "</Sprite>\n";
}

// Companions 21 and 22 (mutex 21, 22) below the board, wanting each other's place.
std::string Companion(int id, float x, float nx)
{
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(id)) + XmlPoint("position", x, 300) +
           XmlPoint("need_position", nx, 300) + XmlTag("speed", "1") + "</Sprite>\n";
}

std::string Indicator(const std::vector<int>& watched)
{
    std::string list = "<vector_int size=\"" + std::to_string(watched.size()) + "\">";
    for (int w : watched)
        list += XmlTag("param", std::to_string(w));
    return "<Sprite>" + kLooks + "<id>50</id><mutex>500</mutex>" + XmlPoint("position", 400, 300) + list + "</vector_int></Sprite>\n";
}

std::string Description(const std::vector<std::string>& elements)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<step>100</step>\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapObject4Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::vector<std::string>& elements)
    {
        auto game = Enter(std::make_unique<Painted>(), "pairs.xml", Description(elements), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Release(float x) { ClickAndLeave(x + 100.0f, 200.0f); }
    bool Settle(Painted& game)
    {
        return RunWhile([&] { return game.Phase() == CSwapObject_4::kTravelling; });
    }
};
} // namespace

TEST_F(SwapObject4Test, PiecesTradeWhenLinkedAndWithinReach)
{
    struct Case
    {
        const char* a;
        const char* b;
        float bx; // where the second piece stands (the first at 100)
        bool trades;
    };
    const Case cases[] = {
        {"ab", "cb", 200, true},   // the same character at index 1
        {"ab", "ba", 200, false},  // the same characters, never at one index
        {"", "ab", 200, false},    // an empty string links to nothing
        {"abc", "xb", 200, true},  // an index below both lengths
        {"ab", "ab", 201, false},  // linked, but farther than "step"
        {"ab", "ab", 200, true},   // at exactly "step"
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b + " at " + std::to_string(c.bx));
        auto game = Start({Piece(1, 100, 900, c.a), Piece(2, c.bx, 900, c.b)});
        Release(100);
        Release(c.bx);
        EXPECT_EQ(game->Phase() == CSwapObject_4::kTravelling, c.trades);
        ASSERT_TRUE(Settle(*game));
        EXPECT_FLOAT_EQ(game->E(1).position.x, c.trades ? c.bx : 100.0f);
        EXPECT_EQ(game->E(1).currentState, CSwapObject_4::kIdle);
    }
    // The same piece twice lets it go.
    auto game = Start({Piece(1, 100, 200, "a"), Piece(2, 200, 100, "a")});
    Release(100);
    Release(100);
    EXPECT_EQ(game->Phase(), CSwapObject_4::kPicking);
    EXPECT_EQ(game->E(1).currentState, CSwapObject_4::kIdle);
}

TEST_F(SwapObject4Test, ATradeTakesItsCompanionsAndTheIndicatorLightsOnlyWhenAllItWatchesArePlaced)
{
    // Piece 1 names the companions (21, 22) and a pair naming nothing (21, 77).
    const std::string pairs = "<Points size=\"2\">" + XmlPoint("point", 21, 22) + XmlPoint("point", 21.9f, 77) + "</Points>";
    auto game = Start({Piece(1, 100, 200, "a", pairs), Piece(2, 200, 100, "a"), Piece(3, 300, 301.9f, "q"),
                       Companion(21, 100, 200), Companion(22, 200, 100), Indicator({1, 2, 3, 99})});
    Release(100);
    Release(200);
    ASSERT_TRUE(Settle(*game));
    EXPECT_FLOAT_EQ(game->E(21).position.x, 200.0f);
    EXPECT_FLOAT_EQ(game->E(22).position.x, 100.0f);
    EXPECT_EQ(game->E(1).currentState, CSwapObject_4::kPlaced);
    EXPECT_EQ(game->E(3).currentState, CSwapObject_4::kPlaced) << "1.9 from its goal";
    EXPECT_EQ(game->E(50).currentState, CSwapObject_4::kPicked) << "lit: the watched that exist are placed";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    // Piece 3 2.0 from its goal: unplaced, the indicator unlit, no win.
    auto off = Start({Piece(1, 100, 200, "a"), Piece(2, 200, 100, "a"), Piece(3, 300, 302, "q"), Indicator({1, 3})});
    Release(100);
    Release(200);
    ASSERT_TRUE(Settle(*off));
    driver().Frame();
    EXPECT_EQ(off->E(50).currentState, CSwapObject_4::kIdle);
    EXPECT_FALSE(off->IsWon());
}

TEST_F(SwapObject4Test, ASaveEndsTheTravelARestoreSetsTheLooksAndAStillSpeedCannotHoldIt)
{
    const std::vector<std::string> board = {Piece(1, 100, 200, "a"), Piece(2, 200, 100, "a"), Indicator({1, 2})};
    auto game = Start(board);
    const std::string start = SavedText(*game);
    Release(100);
    Release(200);
    driver().Frames(2);
    ASSERT_TRUE(game->IsMidMove());
    TSaveSubLocation record;
    record.m_TextA = SavedText(*game);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 200.0f);
    auto restored = std::make_unique<Painted>();
    restored->SetDescription(&desc);
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(restored->E(1).currentState, CSwapObject_4::kPlaced);
    EXPECT_EQ(restored->E(50).currentState, CSwapObject_4::kPicked);
    // A Reset gives back the load's text.
    game->Reset();
    EXPECT_EQ(SavedText(*game), start);

    for (const char* speed : {"0", "-3"})
    {
        SCOPED_TRACE(speed);
        auto still = Start({Piece(1, 100, 200, "a", "", speed), Piece(2, 200, 100, "a", "", speed)});
        EXPECT_NE(NewLog().find("speed"), std::string::npos);
        Release(100);
        Release(200);
        ASSERT_TRUE(Settle(*still));
        EXPECT_FLOAT_EQ(still->E(1).position.x, 200.0f);
    }
}

} // namespace swap_object4_test
