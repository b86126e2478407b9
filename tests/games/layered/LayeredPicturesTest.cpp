// The layered picture games on a field of 40 x 40 tiles:
// - the swaps by layer: the input gate (more than 700 ms of play after the load, not again after
//   a reset), picks by a table, hover that spares picked pieces and sets left scenery idle,
//   layers 1, 2 and 4 ending after layer 2, and the saved layer (won, the number past the last);
// - the combination wheels: hover for buttons only, found combinations through a save, bad
//   saved values, a save in a turn's delay, a restore at the end;
// - the slots then swaps: drops by a table (nearer than "min_length", right on the slot, exactly
//   at "min_length", a slot for another code, a taken slot), then the swaps of layer 2 to the win;
//   a piece saved in the hand or on its way back saved on its start;
// - the row shifts: shifts by a table (the edge, pieces blocked behind), a row saved mid-slide
//   saved on its cells, the win sound once, and a restore that plays on from its own layer.
#include "LayeredFixture.h"

#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/framework/MiniGameSavedState.h"
#include "support/SolvedMark.h"

#include <climits>
#include <cmath>
#include <functional>
#include <set>

namespace layered_pictures_test {

using namespace layered_fixture;

namespace
{
// --- Swaps by layer ---

// Layer 1: pieces 1 and 2, each on the other's goal, and scenery 3; layer 2: piece 4 already on
// its goal; layer 4: piece 5; static 6.
std::string SwapBoard()
{
    return Description({
        Element(1, 30, 30, Tag("sequence", 1) + Tag("mutex", 1) + Point("need_position", 90, 30) + Tag("press_sound", "pick")),
        Element(2, 90, 30, Tag("sequence", 1) + Tag("mutex", 1) + Point("need_position", 30, 30)),
        Element(3, 150, 30, Tag("sequence", 1) + Point("need_position", 150, 30)),
        Element(4, 30, 100, Tag("sequence", 2) + Tag("mutex", 1) + Point("need_position", 30, 100)),
        Element(5, 30, 170, Tag("sequence", 4) + Tag("mutex", 1)),
        Element(6, 250, 30, Tag("mutex", 1)),
    });
}

TEST_F(LayeredTest, SwapInputWaitsMoreThan700MillisecondsOfPlayAfterTheLoadAndNotAgainAfterAReset)
{
    // Two frames of 16 ms at the start; the click's release comes 48 ms after its first frame.
    auto game = Started<CCollectLayers>(SwapBoard(), false);
    engine.driver.Frames(1, 0.62f);
    ClickAt(30, 30);
    EXPECT_EQ(game->Elements()[0].currentState, 0) << "neither lit nor picked at 700 ms";
    EXPECT_EQ(game->m_Exchange.Chosen()[0], -1);
    ClickAt(30, 30);
    EXPECT_EQ(game->Elements()[0].currentState, 3);
    EXPECT_EQ(game->m_Exchange.Chosen()[0], 0);
    // A reset later never delays input again.
    game->Reset();
    ClickAt(30, 30);
    EXPECT_EQ(game->m_Exchange.Chosen()[0], 0);
}

TEST_F(LayeredTest, SwapPicksByTable)
{
    struct TCase
    {
        const char* what;
        std::vector<std::pair<float, float>> clicks;
        bool firstPicked;
        int phase;
        std::vector<int> states;
    };
    const TCase cases[] = {
        {"one piece picked", {{30, 30}}, true, 0, {3, 1, 0, 0, 0, 0}},
        {"the same piece twice is let go", {{30, 30}, {30, 30}}, false, 0, {1, 1, 0, 0, 0, 0}},
        // Left by the pointer it is set to 1 as every element below 3 is; it never lights.
        {"scenery of the layer takes no pick", {{150, 30}}, false, 0, {1, 1, 1, 0, 0, 0}},
        {"static and other layers' elements take none", {{250, 30}, {30, 100}, {30, 170}}, false, 0, {1, 1, 0, 0, 0, 0}},
        {"two pieces start the swap", {{30, 30}, {90, 30}}, true, CCollectLayers::kSwapping, {3, 3, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCollectLayers>(SwapBoard());
        HoverAt(30, 30);
        HoverAt(90, 30); // both pieces lit once and let go: state 1
        for (const auto& [x, y] : c.clicks)
            ClickAt(x, y);
        EXPECT_EQ(game->m_Exchange.Chosen()[0] >= 0, c.firstPicked);
        EXPECT_EQ(game->m_Phase, c.phase);
        std::vector<int> states;
        for (const TSpriteStates& e : game->Elements())
            states.push_back(e.currentState);
        EXPECT_EQ(states, c.states);
    }
}

TEST_F(LayeredTest, HoverLightsHoverRolesAndNeverTouchesStateThreeOrAbove)
{
    auto game = Started<CCollectLayers>(SwapBoard());
    TSpriteStates& piece = game->Elements()[0];
    HoverAt(30, 30);
    EXPECT_EQ(piece.currentState, 2);
    HoverAt(150, 30);
    EXPECT_EQ(piece.currentState, 1) << "left";
    EXPECT_EQ(game->Elements()[2].currentState, 0) << "scenery of mutex 0 is no hover role";
    ClickAt(30, 30);
    EXPECT_EQ(piece.currentState, 3) << "picked, and the pointer gone";
    HoverAt(30, 30);
    HoverAt(150, 30);
    EXPECT_EQ(piece.currentState, 3) << "hovered and left again";

    // The wheels' game lights its buttons (mutex 100) only.
    auto wheels = Started<CCollectLayers2>(Description({
        Element(1, 30, 30, Tag("mutex", 1)),
        Element(2, 90, 30, Tag("mutex", 100) + Ints("vector_int", {1})),
    }));
    HoverAt(30, 30);
    EXPECT_EQ(wheels->Elements()[0].currentState, 0);
    HoverAt(90, 30);
    EXPECT_EQ(wheels->Elements()[1].currentState, 2);
}

TEST_F(LayeredTest, LayersOneTwoAndFourEndTheGameAfterLayerTwo)
{
    auto game = Started<CCollectLayers>(SwapBoard());
    EXPECT_EQ(game->m_Layer, 1);
    ClickAt(30, 30);
    ClickAt(90, 30);
    engine.driver.Frames(30);
    EXPECT_EQ(game->Elements()[0].position, engVector(90, 30)) << "the glide snaps onto its target";
    EXPECT_EQ(game->Elements()[1].position, engVector(30, 30));
    // Layer 1 done, no movies: layer 2 is complete from the start, then 3 is missing.
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->m_Layer, 3);
    EXPECT_EQ(game->Played("pick"), 1);

    // The layer number is all that is saved; a number neither a layer nor just past one is refused.
    auto restored = Started<CCollectLayers>(SwapBoard());
    EXPECT_TRUE(restored->Deserialize(Text(SerializeInts({2})).c_str()));
    EXPECT_EQ(restored->m_Layer, 2);
    for (const int refused : {0, 6, INT_MIN}) {
        EXPECT_TRUE(restored->Deserialize(Text(SerializeInts({refused})).c_str()));
        EXPECT_EQ(restored->m_Layer, 2) << "no layer " << refused << ": the game stays as it was";
    }
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
    EXPECT_FALSE(restored->Deserialize(nullptr));
    EXPECT_EQ(restored->m_Layer, 2);
    EXPECT_FALSE(restored->IsWon());
}

// Won, the game saves the number past its last layer; a restore of it is won on that number and
// saves the same text, marked or not (the play past layer 4, reached by a restore, ends on 5).
TEST_F(LayeredTest, ASwapGameSavedWonRestoresWonAndSavesWhatItWasSaved)
{
    auto game = Started<CCollectLayers>(SwapBoard());
    ClickAt(30, 30);
    ClickAt(90, 30);
    engine.driver.Frames(30);
    ASSERT_TRUE(game->IsWon());
    const std::string won = Text(game->Serialize());
    for (const std::string& text : {won, WithoutSolvedMark(won), Text(SerializeInts({5}))}) {
        SCOPED_TRACE(text);
        auto restored = Started<CCollectLayers>(SwapBoard());
        ASSERT_TRUE(restored->Deserialize(text.c_str()));
        EXPECT_TRUE(restored->IsWon());
        const std::string again = Text(restored->Serialize());
        EXPECT_EQ(WithoutSolvedMark(again), WithoutSolvedMark(text)) << "the same layer number";
        EXPECT_NE(again, WithoutSolvedMark(again)) << "written solved";
    }
}

// The elements drawn are the ones in no layer, then the current layer's, wherever the layer
// number comes from: a restore, a refused restore, a Reset, the play.
TEST_F(LayeredTest, TheElementsDrawnFollowTheLayerThroughRestoresAResetAndThePlay)
{
    auto game = Started<Noting<CCollectLayers>>(SwapBoard());
    const auto restore = [&](int layer) { return [&game, layer] { game->Deserialize(Text(SerializeInts({layer})).c_str()); }; };
    const struct
    {
        const char* what;
        std::function<void()> change;
        std::vector<int> drawn;
    } steps[] = {
        {"as loaded: static 6, then layer 1", [] {}, {5, 0, 1, 2}},
        {"restored on layer 2", restore(2), {5, 3}},
        {"restored on layer 4", restore(4), {5, 4}},
        {"a number neither a layer nor just past one is refused", restore(6), {5, 4}},
        {"restored past layer 2, won: no layer", restore(3), {5}},
        {"a Reset goes back to layer 1", [&] { game->Reset(); }, {5, 0, 1, 2}},
        {"layer 1 played, layer 2 done already: no layer 3", [&] {
             ClickAt(30, 30);
             ClickAt(90, 30);
             engine.driver.Frames(30);
         }, {5}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(DrawnNow(*game), step.drawn);
    }
    EXPECT_TRUE(game->IsWon());
}

// --- Combination wheels ---

// Wheels 1 and 2 (four pictures each, at 0 and 1), a button for each, the picture list naming
// pictures 601 to 604 for combinations 0 to 3.
std::string WheelBoard(const std::string& head = std::string())
{
    std::vector<std::string> elements = {
        Element(1, 30, 30, Tag("mutex", 1)),
        Element(2, 90, 30, Tag("mutex", 2) + Tag("first_state", 1)),
        Element(3, 30, 100, Tag("mutex", 100) + Ints("vector_int", {1}) + Tag("press_sound", "turn")),
        Element(4, 90, 100, Tag("mutex", 100) + Ints("vector_int", {2})),
        Element(5, 150, 100, Tag("mutex", 500) + Ints("vector_int", {601, 602, 603, 604})),
    };
    for (int i = 0; i < 4; ++i)
        elements.push_back(Element(6 + i, 250, 30 + 50 * i, Tag("mutex", 601 + i)));
    return Description(elements, head);
}

std::vector<bool> Pictures(CCollectLayers2& game)
{
    std::vector<bool> shown;
    for (const TSpriteStates& e : game.Elements())
        if (CCollectLayers2::IsPicture(e))
            shown.push_back(e.visible);
    return shown;
}

TEST_F(LayeredTest, FoundCombinationsSurviveASaveAndRevealedPicturesDoNot)
{
    auto game = Started<CCollectLayers2>(WheelBoard());
    EXPECT_EQ(Pictures(*game), (std::vector<bool>{false, false, false, false}));
    ClickAt(30, 100); // wheel 1 to 1: both show 1
    engine.driver.Frames(20);
    EXPECT_EQ(game->m_Found, (std::set<int>{1}));
    EXPECT_EQ(Pictures(*game), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_EQ(game->Played("turn"), 1);
    const std::string saved = Text(game->Serialize());

    auto restored = Started<CCollectLayers2>(WheelBoard());
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Found, (std::set<int>{1}));
    EXPECT_EQ(restored->Elements()[0].currentState, 1);
    EXPECT_EQ(restored->Elements()[1].currentState, 1);
    EXPECT_EQ(Pictures(*restored), (std::vector<bool>{false, false, false, false}));
    // Combinations 2, 3 and 0 (wheel 1 wraps from its last picture): with 1 kept, that is all.
    for (int combination = 0; combination < 3; ++combination) {
        EXPECT_FALSE(restored->IsWon());
        ClickAt(30, 100);
        engine.driver.Frames(20);
        ClickAt(90, 100);
        engine.driver.Frames(20);
    }
    EXPECT_EQ(restored->m_Found, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(restored->IsWon());

    // Saved values that are no combination or no state are left out, with a log line.
    auto bad = Started<CCollectLayers2>(WheelBoard());
    ASSERT_TRUE(bad->Deserialize(Text(SerializeInts({1, 9, -5, -1, 2, 99})).c_str()));
    EXPECT_EQ(bad->m_Found, (std::set<int>{1}));
    EXPECT_EQ(bad->Elements()[0].currentState, 2);
    EXPECT_EQ(bad->Elements()[1].currentState, 1);
    EXPECT_FALSE(bad->Deserialize("<Serialize><int_array"));
}

// A save in a turn's delay ends the turn first: the combination it made is found and its button
// is up again, so that the restored game plays on from a combination it has checked.
TEST_F(LayeredTest, AWheelsSaveInTheTurnsDelayChecksTheCombinationFirst)
{
    auto game = Started<CCollectLayers2>(WheelBoard());
    ClickAt(30, 100); // wheel 1 to 1: both show 1
    ASSERT_EQ(game->m_Phase, CCollectLayers2::kTurnDelay);
    ASSERT_TRUE(game->m_Found.empty());
    const std::string saved = Text(game->Serialize());
    EXPECT_EQ(game->m_Found, (std::set<int>{1}));
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_EQ(game->Elements()[2].currentState, 1) << "the button up";
    EXPECT_EQ(Pictures(*game), (std::vector<bool>{false, true, false, false}));

    auto restored = Started<CCollectLayers2>(WheelBoard());
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Found, (std::set<int>{1}));
    EXPECT_EQ(restored->Elements()[2].currentState, 1);
    EXPECT_EQ(Text(restored->Serialize()), saved);
}

// Saved while its win effect played (every combination found, or the wheels on the final one),
// a restored game ends without another turn.
TEST_F(LayeredTest, AWheelsGameRestoredAtItsEndIsWonWithoutAnotherTurn)
{
    const struct
    {
        const char* what;
        std::string head;
        std::vector<int> saved;
        bool won;
    } cases[] = {
        {"every combination found", "", {0, 1, 2, 3, -1, 2, 0}, true},
        {"the wheels on the final combination", "<max_count>3</max_count>", {1, -1, 3, 3}, true},
        {"one combination left", "", {0, 1, 2, -1, 3, 0}, false},
        {"one wheel on the final combination", "<max_count>3</max_count>", {-1, 3, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCollectLayers2>(WheelBoard(c.head));
        ASSERT_TRUE(game->Deserialize(Text(SerializeInts(c.saved)).c_str()));
        engine.driver.Frames(2);
        EXPECT_EQ(game->IsWon(), c.won);
    }
}

// --- Slots then swaps ---

// Layer 1: piece 1 ("min_length" 50) and slots 2 (takes code 1, 90 degrees) and 3 (takes code 2);
// `taken` adds piece 4 standing on slot 2. Layer 2: elements 5 (linked to piece 1) and 6, one
// colour, each showing the other's goal once 5 has taken piece 1's angle.
std::string SlotBoard(bool taken)
{
    std::vector<std::string> elements = {
        Element(1, 30, 30, Tag("sequence", 1) + Tag("mutex", 1) + Tag("min_length", "50") + Tag("speed", "5") +
                               Tag("user_sound_place", "put")),
        Element(2, 100, 30, Tag("sequence", 1) + Tag("mutex", 1000) + Ints("vector_int", {1}) + Tag("need_angle", 90)),
        Element(3, 30, 130, Tag("sequence", 1) + Tag("mutex", 1000) + Ints("vector_int", {2})),
        Element(5, 0, 0, Tag("sequence", 2) + Tag("mutex", 1) + Tag("paint", 1) + Tag("need_angle", 0)),
        Element(6, 200, 30, Tag("sequence", 2) + Tag("mutex", 7) + Tag("paint", 1) + Tag("need_angle", 90)),
    };
    if (taken)
        elements.push_back(Element(4, 100, 30, Tag("sequence", 1) + Tag("mutex", 2)));
    return Description(elements, "<sound_win>win</sound_win>");
}

TEST_F(LayeredTest, APieceIsTakenByAFreeAcceptingSlotNearerThanItsMinLength)
{
    struct TCase
    {
        const char* what;
        bool taken;
        float dropX;
        float dropY;
        engVector landed;
        int layer;
    };
    const TCase cases[] = {
        {"40 from the slot: taken, layer 2 follows", false, 60, 30, engVector(0, 0), 2},
        // The carried piece itself does not make the ring it is dropped on taken.
        {"right on the slot: taken", false, 100, 30, engVector(0, 0), 2},
        {"exactly 50 from it: back to the start", false, 50, 30, engVector(30, 30), 1},
        {"near a slot for another code: back", false, 30, 100, engVector(30, 30), 1},
        {"near a slot another piece stands on: back", true, 90, 30, engVector(30, 30), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCollectLayers3>(SlotBoard(c.taken));
        ClickAt(30, 30);
        ASSERT_EQ(game->m_Phase, CCollectLayers3::kCarrying);
        ClickAt(c.dropX, c.dropY);
        engine.driver.Frames(20);
        EXPECT_EQ(game->m_Phase, 0);
        EXPECT_EQ(game->m_Layer, c.layer);
        const TSpriteStates& piece = game->Elements()[0];
        if (c.layer == 2) {
            EXPECT_EQ(piece.position, engVector(100, 30));
            EXPECT_FLOAT_EQ(game->Elements()[3].angle, piece.angle) << "layer 2 takes the piece's place and angle";
            EXPECT_EQ(game->Elements()[3].position, engVector(100, 30));
        } else
            EXPECT_EQ(piece.position, c.landed);
        EXPECT_GE(game->Played("put"), 1);
    }

    // A piece saved while carried comes back on its start.
    {
        auto carrying = Started<CCollectLayers3>(SlotBoard(false));
        ClickAt(30, 30);
        engine.driver.MoveMouse(static_cast<int>(kOriginX + 70), static_cast<int>(kOriginY + 90));
        engine.driver.Frames(2);
        ASSERT_EQ(carrying->m_Phase, CCollectLayers3::kCarrying);
        ASSERT_NE(carrying->Elements()[0].position, engVector(30, 30));
        auto restored = Started<CCollectLayers3>(SlotBoard(false));
        ASSERT_TRUE(restored->Deserialize(Text(carrying->Serialize()).c_str()));
        EXPECT_EQ(restored->Elements()[0].position, engVector(30, 30));
        // The save finishes the move first: the running game's piece is back on its start too.
        EXPECT_EQ(carrying->Elements()[0].position, engVector(30, 30));
        EXPECT_NE(carrying->m_Phase, CCollectLayers3::kCarrying);
    }

    // Layer 2: two of one colour swap places and angles; both on their goals win, the win sound
    // once.
    auto game = Started<CCollectLayers3>(SlotBoard(false));
    ClickAt(30, 30);
    ClickAt(60, 30);
    engine.driver.Frames(2);
    ASSERT_EQ(game->m_Layer, 2);
    ClickAt(100, 30);
    ClickAt(200, 30);
    engine.driver.Frames(5);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->Played("win"), 1);

    // The saved state brings back the layer, places and angles.
    auto restored = Started<CCollectLayers3>(SlotBoard(false));
    ASSERT_TRUE(restored->Deserialize(Text(game->Serialize()).c_str()));
    EXPECT_EQ(restored->m_Layer, 2);
    EXPECT_EQ(restored->Elements()[3].position, engVector(200, 30));
    EXPECT_FLOAT_EQ(restored->Elements()[4].angle, game->Elements()[4].angle);
    EXPECT_TRUE(restored->IsWon()) << "a game saved won restores won";
}

TEST_F(LayeredTest, APieceSavedInTheHandOrOnItsWayBackIsSavedOnItsStart)
{
    // In the hand, over the board away from any slot; then let go there, a frame into its glide.
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "on its way back" : "in the hand");
        auto game = Started<CCollectLayers3>(SlotBoard(false));
        ClickAt(30, 30);
        HoverAt(160, 200);
        if (letGo) {
            ClickAt(160, 200);
            ASSERT_EQ(game->m_Phase, CCollectLayers3::kGoingBack);
        } else
            ASSERT_EQ(game->m_Phase, CCollectLayers3::kCarrying);
        ASSERT_NE(game->Elements()[0].position, engVector(30, 30));
        const std::string saved = Text(game->Serialize());
        EXPECT_EQ(game->Elements()[0].position, engVector(30, 30)) << "the save put it back";
        EXPECT_EQ(game->m_Phase, 0);
        EXPECT_EQ(game->m_Carried, -1);

        auto restored = Started<CCollectLayers3>(SlotBoard(false));
        ASSERT_TRUE(restored->Deserialize(saved.c_str()));
        EXPECT_EQ(restored->Elements()[0].position, engVector(30, 30));
        EXPECT_EQ(restored->m_Layer, 1) << "layer 1 is not passed by a piece the pointer held";
        EXPECT_EQ(Text(restored->Serialize()), saved);
    }
}

TEST_F(LayeredTest, ASlotIsNeverPickedUpAndThePieceStillGoesOntoIt)
{
    // A slot has no glide speed: carried and let go off its place, it would never get back and
    // the game would take no click again.
    auto game = Started<CCollectLayers3>(SlotBoard(false));
    ClickAt(100, 30);
    EXPECT_EQ(game->m_Carried, -1);
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_NE(game->Elements()[1].currentState, 3) << "the slot is not shown picked";
    ClickAt(160, 200);
    engine.driver.Frames(20);
    EXPECT_EQ(game->m_Phase, 0);
    EXPECT_EQ(game->Elements()[1].position, engVector(100, 30));

    ClickAt(30, 30);
    ASSERT_EQ(game->m_Phase, CCollectLayers3::kCarrying);
    ClickAt(100, 30);
    engine.driver.Frames(2);
    EXPECT_EQ(game->m_Layer, 2);
}

// --- Row shifts ---

// One layer: a grid of 4 x 1 cells of 40 at (0, 100), pieces at the columns given (goals out of
// reach unless given), and the buttons of row 0: right at (0, 250), left at (60, 250).
std::string RowBoard(const std::vector<int>& columns, int layers = 1, int goal = 9)
{
    std::vector<std::string> elements;
    int id = 1;
    for (int layer = 1; layer <= layers; ++layer) {
        elements.push_back(Element(id++, 0, 100, Tag("sequence", layer) + Tag("mutex", 1000) +
                                                     "<rect><x1>4</x1><y1>1</y1><x2>40</x2><y2>40</y2></rect>"));
        for (int column : columns)
            elements.push_back(Element(id++, static_cast<float>(column), 0,
                                       Tag("sequence", layer) + Tag("mutex", 101) +
                                           "<Points size=\"1\">" + Point("eng_vector", static_cast<float>(goal), 0) + "</Points>"));
        elements.push_back(Element(id++, 0, 250, Tag("sequence", layer) + Tag("mutex", 1) + Point("need_position", -1, 0) +
                                                     Tag("accept_good_state", "true") + Tag("press_sound", "shift")));
        elements.push_back(Element(id++, 60, 250, Tag("sequence", layer) + Tag("mutex", 2) + Point("need_position", -1, 0)));
    }
    return Description(elements, "<sound_win>win</sound_win>");
}

std::vector<int> Columns(CCollectLayers4& game)
{
    std::vector<int> columns;
    if (CCollectLayers4::TLayer* layer = game.CurrentLayer())
        for (const int i : *layer)
            if (const TSpriteStates* e = game.ElementAt(i); CCollectLayers4::IsPiece(*e))
                columns.push_back(static_cast<int>(std::lround(e->position.x / 40.0f)));
    return columns;
}

TEST_F(LayeredTest, ARowShiftsOneCellAndStopsAtTheEdgeAndBehindPiecesThatCannotMove)
{
    struct TCase
    {
        const char* what;
        std::vector<int> columns;
        bool right;
        std::vector<int> after;
    };
    const TCase cases[] = {
        {"two free pieces move right", {0, 2}, true, {1, 3}},
        {"the piece at the edge stays, the one behind it too", {2, 3}, true, {2, 3}},
        {"a piece with a free cell ahead moves up to the one at the edge", {1, 3}, true, {2, 3}},
        {"three behind the edge: only the free one moves", {0, 2, 3}, true, {1, 2, 3}},
        {"left: the first column is the edge", {0, 1}, false, {0, 1}},
        {"left: both move", {1, 2}, false, {0, 1}},
        {"left: a gap closes by one", {0, 2}, false, {0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCollectLayers4>(RowBoard(c.columns));
        ASSERT_EQ(Columns(*game).size(), c.columns.size());
        ClickAt(c.right ? 0.0f : 60.0f, 250);
        EXPECT_TRUE(RunUntilPhase(*game, 0));
        EXPECT_EQ(Columns(*game), c.after);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(LayeredTest, ARowSavedInTheMiddleOfItsSlideIsSavedWithItsPiecesOnTheirCells)
{
    auto game = Started<CCollectLayers4>(RowBoard({0, 2}));
    ClickAt(0, 250);
    ASSERT_EQ(game->m_Phase, CCollectLayers4::kSliding);
    ASSERT_NE(Columns(*game), (std::vector<int>{1, 3})) << "still on its way";
    const std::string saved = Text(game->Serialize());
    EXPECT_EQ(game->m_Phase, 0) << "the save ended the slide";
    EXPECT_EQ(Columns(*game), (std::vector<int>{1, 3}));

    auto restored = Started<CCollectLayers4>(RowBoard({0, 2}));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    for (const TSpriteStates& e : restored->Elements())
        if (CCollectLayers4::IsPiece(e)) {
            EXPECT_EQ(std::fmod(e.position.x, 40.0f), 0.0f) << "piece " << e.id << " between cells";
        }
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*restored, 0));
    EXPECT_EQ(Columns(*restored), (std::vector<int>{2, 3})) << "the restored row shifts on";
}

TEST_F(LayeredTest, RowShiftWinPlaysTheWinSoundOnceAndARestorePlaysOnFromItsLayer)
{
    // Pieces at column 2 with their goal at 3: one shift right ends the layer.
    auto game = Started<CCollectLayers4>(RowBoard({2}, 1, 3));
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*game, CCollectLayers4::kWon));
    engine.driver.Frames(10);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->Played("win"), 1);
    EXPECT_EQ(game->Played("shift"), 1);

    // Three such layers: the first done and saved; the restored game goes on with layer 2,
    // then 3, and is won then (the layers below the restored one are not played again).
    auto first = Started<CCollectLayers4>(RowBoard({2}, 3, 3));
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*first, 0));
    ASSERT_EQ(first->m_Layer, 2);
    const std::string saved = Text(first->Serialize());
    auto restored = Started<CCollectLayers4>(RowBoard({2}, 3, 3));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Layer, 2);
    EXPECT_EQ(restored->m_Layers.begin()->first, 2);
    EXPECT_EQ(Columns(*restored), (std::vector<int>{2}));
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*restored, 0));
    EXPECT_EQ(restored->m_Layer, 3);
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*restored, CCollectLayers4::kWon));
    engine.driver.Frames(2);
    EXPECT_TRUE(restored->IsWon());

    // Reset brings every layer back.
    restored->Reset();
    EXPECT_EQ(restored->m_Layers.size(), 3u);
    EXPECT_EQ(restored->m_Layer, 1);

    // A saved layer the description does not hold leaves the game as loaded.
    auto kept = Started<CCollectLayers4>(RowBoard({2}, 3, 3));
    std::string foreign = saved;
    const size_t at = foreign.find("<x>2</x>");
    ASSERT_NE(at, std::string::npos) << foreign;
    foreign.replace(at, 8, "<x>7</x>");
    EXPECT_TRUE(kept->Deserialize(foreign.c_str()));
    EXPECT_EQ(kept->m_Layer, 1);
    EXPECT_EQ(kept->m_Layers.size(), 3u);
}

TEST_F(LayeredTest, ARowSavedAsItsLastSlideEndsRestoresWonWithoutAnotherShift)
{
    // The slide that ends the last layer is under way when the save ends it: the restored game
    // is won on its next update; the layer before it, done, goes on to the next.
    auto game = Started<CCollectLayers4>(RowBoard({2}, 2, 3));
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*game, 0));
    ASSERT_EQ(game->m_Layer, 2);
    ClickAt(0, 250);
    ASSERT_EQ(game->m_Phase, CCollectLayers4::kSliding);
    const std::string saved = Text(game->Serialize());
    ASSERT_EQ(game->m_Phase, CCollectLayers4::kWon);
    ASSERT_FALSE(game->IsWon());

    auto restored = Started<CCollectLayers4>(RowBoard({2}, 2, 3));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Phase, CCollectLayers4::kWon);
    EXPECT_TRUE(restored->m_Layers.empty());
    engine.driver.Frames(2);
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(WithoutSolvedMark(Text(restored->Serialize())), WithoutSolvedMark(saved)) << "the same state, written solved";
}

// The done layer leaves the map while its number stays current: its elements are drawn no more,
// and a restore that drops the layers below its own draws its own.
TEST_F(LayeredTest, ARowLayerDoneOrDroppedByARestoreIsDrawnNoMore)
{
    auto game = Started<Noting<CCollectLayers4>>(RowBoard({2}, 2, 3));
    EXPECT_EQ(DrawnNow(*game), (std::vector<int>{0, 1, 2, 3}));
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*game, 0));
    ASSERT_EQ(game->m_Layer, 2);
    EXPECT_EQ(DrawnNow(*game), (std::vector<int>{4, 5, 6, 7}));
    const std::string saved = Text(game->Serialize());
    ClickAt(0, 250);
    EXPECT_TRUE(RunUntilPhase(*game, CCollectLayers4::kWon));
    ASSERT_EQ(game->m_Layer, 2) << "the last layer's number stays";
    EXPECT_EQ(DrawnNow(*game), (std::vector<int>{}));

    auto restored = Started<Noting<CCollectLayers4>>(RowBoard({2}, 2, 3));
    EXPECT_EQ(DrawnNow(*restored), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(DrawnNow(*restored), (std::vector<int>{4, 5, 6, 7}));
}
} // namespace

} // namespace layered_pictures_test
