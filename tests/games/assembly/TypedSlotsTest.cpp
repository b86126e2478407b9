// The turning pieces on typed slots, a field at (100, 100): pieces (mutex 1) of 40 x 40 drawn
// about their places (0, 0) and (0, 100), starting at 90 degrees, turning 90 a click, capture
// radius 20; slots "sun" at (200, 0) and (300, 0) wanting 0 degrees, "moon" at (200, 100) and
// (300, 100) wanting 90.
// - a drop near a slot at its angle settles exactly on it and chooses its type; a slot of the
//   wrong angle, of the other type or taken sends the piece back; a click without a move turns
//   the piece; every piece back at its start frees the type; all pieces on one type win;
// - contact points that meet another element's refuse the slot;
// - a save while dragging finds the piece where it was picked up; its restore takes places and
//   angles and finds the type again, saving the same bytes; missing numbers leave the loaded
//   place; a layout restored whole wins on the next update.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/assembly/CStrangePuzzleGame_3.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace typed_slots_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Slots : public framework_fixture::SquareLooks<CStrangePuzzleGame_3>
{
public:
    Slots() : SquareLooks(40) {}
};

constexpr float kQuarter = 1.5707964f;

std::string Slot(float x, float y, const char* type, int degrees)
{
    return "<counter>" + XmlPoint("position", x, y) + XmlTag("counter_type", type) +
           XmlTag("index", std::to_string(degrees)) + "</counter>";
}

std::string Description(const std::string& pieceExtra = std::string())
{
    const std::string looks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action>"
                              "<action>sq</action></States>";
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<find_counters_interface_pos size=\"4\">" +
                      Slot(200, 0, "sun", 0) + Slot(300, 0, "sun", 0) + Slot(200, 100, "moon", 90) +
                      Slot(300, 100, "moon", 90) + "</find_counters_interface_pos>\n<Sprites_Desc_States>\n";
    for (int i = 0; i < 2; ++i)
        xml += "<Sprite>" + looks + XmlTag("id", std::to_string(i + 1)) + "<mutex>1</mutex><first_angle>90</first_angle>"
               "<angles>90</angles><min_length>20</min_length><speed>3</speed>" +
               XmlPoint("position", 0, 100.0f * static_cast<float>(i)) + pieceExtra + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class TypedSlotsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Slots> Start(const std::string& pieceExtra = std::string(), bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Slots>(), "slots.xml", Description(pieceExtra), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Pressed on the piece, moved to the field point, released; then frames until it rests.
    void Drag(Slots& game, int id, float x, float y)
    {
        const TSpriteStates& e = game.E(id);
        driver().MoveMouse(static_cast<int>(e.position.x + 100.0f), static_cast<int>(e.position.y + 100.0f));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().MoveMouse(static_cast<int>(x + 100.0f), static_cast<int>(y + 100.0f));
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
        Rest(game);
    }
    void Turn(Slots& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        Click(e.position.x + 100.0f, e.position.y + 100.0f);
        Rest(game);
    }
    void Rest(Slots& game)
    {
        RunWhile([&] { return game.Phase() == CStrangePuzzleGame_3::kFlyingBack; });
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
    static bool At(const TSpriteStates& e, float x, float y) { return e.position.x == x && e.position.y == y; }
};
} // namespace

TEST_F(TypedSlotsTest, TheFirstPlacementChoosesTheTypeAndOnlyFreeSlotsOfItAtTheirAngleTakeAPiece)
{
    auto early = Start(std::string(), false);
    Drag(*early, 1, 203, 102);
    EXPECT_TRUE(At(early->E(1), 0, 0)) << "no press counts in the first 500 ms";

    auto game = Start();
    // At 90 degrees the sun slots refuse it: back to its start, no type chosen.
    Drag(*game, 1, 204, 3);
    EXPECT_TRUE(At(game->E(1), 0, 0));
    EXPECT_EQ(game->SlotType(), "");
    // Near a moon slot: exactly on it, the type chosen.
    Drag(*game, 1, 203, 112);
    EXPECT_TRUE(At(game->E(1), 200, 100));
    EXPECT_EQ(game->SlotType(), "moon");
    // Turned three times at its start (90 -> 180 -> 270 -> 0), the sun slots are of the other type.
    for (int k = 0; k < 3; ++k)
        Turn(*game, 2);
    EXPECT_FLOAT_EQ(game->E(2).angle, 0.0f);
    EXPECT_TRUE(At(game->E(2), 0, 100)) << "a turn at the start flies back at once";
    Drag(*game, 2, 200, 0);
    EXPECT_TRUE(At(game->E(2), 0, 100));
    Turn(*game, 2);
    EXPECT_FLOAT_EQ(game->E(2).angle, kQuarter);
    // The taken slot sends it back; the free one takes it and wins.
    Drag(*game, 2, 200, 100);
    EXPECT_TRUE(At(game->E(2), 0, 100));
    EXPECT_TRUE(At(game->E(1), 200, 100));
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_3::kIdle);
    Drag(*game, 2, 296, 104);
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_3::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    // A click on a settled piece turns it off its slot's angle: it flies back; both back home free
    // the type for the suns.
    auto again = Start();
    Drag(*again, 1, 200, 100);
    ASSERT_EQ(again->SlotType(), "moon");
    Turn(*again, 1);
    EXPECT_TRUE(At(again->E(1), 0, 0));
    EXPECT_EQ(again->SlotType(), "") << "every piece at its start frees the type";
    for (int k = 0; k < 2; ++k)
        Turn(*again, 1);
    Drag(*again, 1, 300, 0);
    EXPECT_TRUE(At(again->E(1), 300, 0));
    EXPECT_EQ(again->SlotType(), "sun");
}

TEST_F(TypedSlotsTest, ContactPointsThatMeetAnotherElementsRefuseTheSlot)
{
    // One contact point at each picture's middle (its anchor 20, 20): the slot lies 200 from the
    // other piece.
    auto game = Start("<min_height>250</min_height><Points size=\"1\">" + XmlPoint("point", 20, 20) + "</Points>");
    Drag(*game, 1, 200, 100);
    EXPECT_TRUE(At(game->E(1), 0, 0)) << "refused: piece 2's contact point within 250";
    auto near = Start("<min_height>50</min_height><Points size=\"1\">" + XmlPoint("point", 20, 20) + "</Points>");
    EXPECT_TRUE(near->PiecesTouch(near->E(1), near->E(1)));
    Drag(*near, 1, 200, 100);
    EXPECT_TRUE(At(near->E(1), 200, 100));
    EXPECT_FALSE(near->PiecesTouch(near->E(2), near->E(1)));
}

TEST_F(TypedSlotsTest, ARestoreTakesPlacesAndAnglesAndFindsTheTypeAgain)
{
    auto game = Start();
    Drag(*game, 1, 200, 100);
    const TSpriteStates& e = game->E(2);
    driver().MoveMouse(static_cast<int>(e.position.x + 100.0f), static_cast<int>(e.position.y + 100.0f));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().MoveMouse(250, 250);
    driver().Frame();
    ASSERT_EQ(game->Phase(), CStrangePuzzleGame_3::kDragging);
    const std::string saved = SavedText(*game);
    EXPECT_TRUE(At(game->E(2), 0, 100)) << "the save put the held piece back";
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_3::kIdle);
    driver().ButtonUp();
    driver().Frame();

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_TRUE(At(restored->E(1), 200, 100));
    EXPECT_FLOAT_EQ(restored->E(1).angle, kQuarter);
    EXPECT_EQ(restored->SlotType(), "moon");
    EXPECT_EQ(SavedText(*restored), saved);
    EXPECT_FALSE(restored->IsWon());

    // Only the first element's numbers: the second keeps its loaded place and angle.
    auto partial = Start();
    const std::string one = "<?xml version=\"1.0\" ?>\n<Serialize>\n<eng_vec_array size=\"3\"><eng_vector x=\"0\" y=\"0\"/>"
                            "<eng_vector x=\"0\" y=\"0\"/><eng_vector x=\"9\" y=\"9\"/></eng_vec_array>\n</Serialize>\n";
    ASSERT_TRUE(partial->Deserialize(one.c_str()));
    EXPECT_EQ(partial->E(1).angle, 0.0f);
    EXPECT_EQ(partial->E(1).currentState, CStrangePuzzleGame_3::kHome) << "on its need_position at angle 0";
    EXPECT_EQ(partial->SlotType(), "");
    EXPECT_TRUE(At(partial->E(2), 0, 100));
    EXPECT_FLOAT_EQ(partial->E(2).angle, kQuarter);

    // Both pieces restored on moon slots: won on the next update, without a drop.
    const std::string whole = "<?xml version=\"1.0\" ?>\n<Serialize>\n<eng_vec_array size=\"4\"><eng_vector x=\"200\" y=\"100\"/>"
                              "<eng_vector x=\"1.5707964\" y=\"0\"/><eng_vector x=\"300\" y=\"100\"/>"
                              "<eng_vector x=\"1.5707964\" y=\"0\"/></eng_vec_array>\n</Serialize>\n";
    auto done = Start();
    ASSERT_TRUE(done->Deserialize(whole.c_str()));
    EXPECT_FALSE(done->IsWon());
    driver().Frame();
    EXPECT_TRUE(done->IsWon());
}

} // namespace typed_slots_test
