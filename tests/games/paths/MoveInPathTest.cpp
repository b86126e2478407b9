// The slot cycles on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the
// middle). Slots 101 to 104 stand in a row 100 units apart; pieces start on them:
// - a click on a piece turns its slot's cycle one step, by a table of cycles and layouts;
// - a move ending with every piece on its colour wins, and only then;
// - the cycle of the piece under the pointer lights, placed pieces stay placed;
// - clicks during a move and on a slot without a cycle do nothing;
// - the saved slots restored and saved again; a save in a move; saved slots naming nothing;
// - the load check.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMoveInPath.h"

namespace move_in_path_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CMoveInPath>;

// Slot `mutex` at field (100 * (mutex - 100), 100).
std::string Slot(int mutex, int paint, const std::string& cycle = "")
{
    return Element(mutex, mutex, "square", 100.0f * static_cast<float>(mutex - 100), 100, Tag("paint", paint) +
                   (cycle.empty() ? "" : "<neighbors>" + cycle + "</neighbors>"));
}

// Piece `id` of colour `paint` on slot `slot`.
std::string Piece(int id, int slot, int paint)
{
    return Element(id, CMoveInPath::kPieceMutex, "square", 0, 0,
                   Tag("sequence", slot) + Tag("paint", paint) + "<press_sound>snd_click</press_sound>");
}

// The design point of slot `mutex`'s middle.
engVector SlotPoint(int mutex)
{
    return engVector(100.0f + 100.0f * static_cast<float>(mutex - 100), 200.0f);
}

std::string Head(float speed = 1.0f)
{
    return "<coeff_swap>" + Num(speed) + "</coeff_swap>\n";
}

class MoveInPathTest : public CollectTest
{
protected:
    std::unique_ptr<Game> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Game>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A click on the slot's place, then frames until the pieces rest.
    void ClickSlot(Game& game, int mutex)
    {
        const engVector at = SlotPoint(mutex);
        ClickAndLeave(at.x, at.y);
        ASSERT_TRUE(RunWhile([&] { return game.State() == CMoveInPath::kMoving; }));
    }
    // The slots of pieces 1, 2, ... in order.
    static std::vector<int> Slots(Game& game, int pieces)
    {
        std::vector<int> slots;
        for (int id = 1; id <= pieces; ++id)
            slots.push_back(game.E(id).sequence);
        return slots;
    }
};
} // namespace

TEST_F(MoveInPathTest, AClickTurnsTheCycleOfThePiecesSlotOneStep)
{
    struct Case
    {
        const char* what;
        const char* cycle; // of slot 101
        std::vector<int> start; // the slots of pieces 1, 2, ...
        std::vector<int> after;
    };
    const Case cases[] = {
        {"three slots, every piece one on", "101|102|103", {101, 102, 103, 104}, {102, 103, 101, 104}},
        {"with blanks and an empty piece between bars", " 101 || 102| 103", {101, 102, 103, 104}, {102, 103, 101, 104}},
        {"two slots swap", "101|102", {101, 102, 103, 104}, {102, 101, 103, 104}},
        {"an empty slot moves nothing, the piece before it moves in", "101|102|103", {101, 103, 104}, {102, 101, 104}},
        {"a slot of the cycle naming nothing takes no piece", "101|109|102", {101, 102, 103}, {101, 101, 103}},
        {"one slot turns nothing", "101", {101, 102}, {101, 102}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Slot(101, 1, c.cycle), Slot(102, 2), Slot(103, 3), Slot(104, 4)};
        for (size_t i = 0; i < c.start.size(); ++i)
            elements.push_back(Piece(static_cast<int>(i) + 1, c.start[i], 9));
        auto game = Start(elements);
        ClickSlot(*game, 101);
        EXPECT_EQ(Slots(*game, static_cast<int>(c.start.size())), c.after);
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(game->E(static_cast<int>(i) + 1).position, game->E(c.after[i]).position) << "piece " << i + 1;
        EXPECT_FALSE(game->IsSolved());
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(MoveInPathTest, AMoveEndingWithEveryPieceOnItsColourWins)
{
    // Pieces of colours 2, 3, 1 on slots 101, 102, 103 of colours 1, 2, 3: one turn places all.
    auto game = Start({Slot(101, 1, "101|102|103"), Slot(102, 2), Slot(103, 3), Piece(1, 101, 2), Piece(2, 102, 3),
                       Piece(3, 103, 1), Piece(4, 104, 4), Slot(104, 4)});
    EXPECT_EQ(game->E(1).currentState, CMoveInPath::kLookIdle);
    EXPECT_EQ(game->E(4).currentState, CMoveInPath::kLookPlaced) << "a piece on its colour shows so from the load";
    ClickSlot(*game, 101);
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(game->E(id).currentState, CMoveInPath::kLookPlaced) << "piece " << id;
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    // Reset puts the start layout back, unsolved.
    game->Reset();
    driver().Frame();
    EXPECT_EQ(Slots(*game, 4), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(game->E(1).position, game->E(101).position);
    EXPECT_EQ(game->E(1).currentState, CMoveInPath::kLookIdle);
    EXPECT_EQ(game->E(4).currentState, CMoveInPath::kLookPlaced);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(MoveInPathTest, TheCycleUnderThePointerLightsButPlacedPiecesStayPlaced)
{
    // Slot 102 holds a piece of its own colour; slot 104's piece is on no cycle.
    auto game = Start({Slot(101, 1, "101|102|103"), Slot(102, 2), Slot(103, 3), Slot(104, 4), Piece(1, 101, 9),
                       Piece(2, 102, 2), Piece(3, 103, 9), Piece(4, 104, 9)});
    driver().MoveMouse(static_cast<int>(SlotPoint(101).x), static_cast<int>(SlotPoint(101).y));
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, CMoveInPath::kLookShown);
    EXPECT_EQ(game->E(2).currentState, CMoveInPath::kLookPlaced);
    EXPECT_EQ(game->E(3).currentState, CMoveInPath::kLookShown);
    EXPECT_EQ(game->E(4).currentState, CMoveInPath::kLookIdle);
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(game->E(3).currentState, CMoveInPath::kLookIdle) << "the cycle goes dark with the pointer gone";
}

TEST_F(MoveInPathTest, ClicksDuringAMoveOrOffACycleMoveNothing)
{
    auto game = Start({Slot(101, 1, "101|102"), Slot(102, 2), Slot(103, 3, "103|104"), Slot(104, 4), Piece(1, 101, 9),
                       Piece(2, 102, 9), Piece(3, 103, 9), Piece(4, 104, 9)},
                      Head(0.1f));
    // Slot 102 names no cycle of its own.
    ClickAndLeave(SlotPoint(102).x, SlotPoint(102).y);
    EXPECT_EQ(game->State(), CMoveInPath::kWaiting);
    // A second click, on the other cycle, while the first moves.
    ClickAndLeave(SlotPoint(101).x, SlotPoint(101).y);
    ASSERT_EQ(game->State(), CMoveInPath::kMoving);
    ClickAndLeave(SlotPoint(103).x, SlotPoint(103).y);
    ASSERT_TRUE(RunWhile([&] { return game->State() == CMoveInPath::kMoving; }));
    EXPECT_EQ(Slots(*game, 4), (std::vector<int>{102, 101, 103, 104}));
}

TEST_F(MoveInPathTest, TheSavedSlotsComeBackAndSaveAlike)
{
    const std::vector<std::string> elements = {Slot(101, 1, "101|102|103"), Slot(102, 2), Slot(103, 3),
                                               Piece(1, 101, 2), Piece(2, 102, 3), Piece(3, 103, 1)};
    auto game = Start(elements, Head(0.1f));
    // Saved in a move: the move ends first, the slots it was going to are written.
    ClickAndLeave(SlotPoint(101).x, SlotPoint(101).y);
    ASSERT_EQ(game->State(), CMoveInPath::kMoving);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"3\">\n        <param>102</param>\n"
                     "        <param>103</param>\n        <param>101</param>\n    </int_array>\n</Serialize>\n");
    EXPECT_NE(game->State(), CMoveInPath::kMoving);
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(Slots(*restored, 3), (std::vector<int>{102, 103, 101}));
    EXPECT_EQ(restored->E(1).position, restored->E(102).position);
    EXPECT_EQ(restored->E(1).currentState, CMoveInPath::kLookPlaced);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    driver().Frame();
    EXPECT_FALSE(restored->IsWon()) << "a restored layout wins only with a further move";

    // Slots naming nothing (a missing one, scenery's 0, a piece's 10) keep their pieces; a
    // short list leaves the rest.
    NewLog();
    ASSERT_TRUE(restored->Deserialize("<Serialize><int_array size=\"3\"><param>109</param><param>0</param>"
                                      "<param>10</param></int_array></Serialize>"));
    EXPECT_EQ(Slots(*restored, 3), (std::vector<int>{102, 103, 101}));
    EXPECT_NE(NewLog().find("CMoveInPath game_n=9: the saved slot 109 of piece 1 names no slot"), std::string::npos);
    ASSERT_TRUE(restored->Deserialize("<Serialize><int_array size=\"1\"><param>103</param></int_array></Serialize>"));
    EXPECT_EQ(Slots(*restored, 3), (std::vector<int>{103, 103, 101}));
    EXPECT_FALSE(restored->Deserialize("<serialize><int_array size=\"1\"><param>101</param></int_array></serialize>"));
    EXPECT_EQ(Slots(*restored, 3), (std::vector<int>{103, 103, 101}));
}

TEST_F(MoveInPathTest, TheLoadLogsWhatTheGameLacks)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        std::string head;
        const char* logged;
    };
    const Case cases[] = {
        {"no pieces", {Slot(101, 1, "101|102"), Slot(102, 2)}, Head(), "mutex 10 (pieces)"},
        {"a speed of 0", {Slot(101, 1), Piece(1, 101, 1)}, Head(0.0f), "coeff_swap"},
        {"a piece on no slot", {Slot(101, 1), Piece(1, 107, 1)}, Head(), "piece 1 stands on slot 107 (sequence)"},
        {"a cycle naming no slot", {Slot(101, 1, "101|108"), Piece(1, 101, 1)}, Head(),
         "the cycle of slot 101 (neighbors) names slot 108"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start(c.elements, c.head);
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        driver().afterGuiUpdate = nullptr;
    }
    // A speed of 0 falls back to 1: a move still ends.
    auto game = Start({Slot(101, 1, "101|102"), Slot(102, 2), Piece(1, 101, 2), Piece(2, 102, 1)}, Head(0.0f));
    ClickSlot(*game, 101);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

} // namespace move_in_path_test
