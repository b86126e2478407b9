// The assembly games on a field at (200, 200) of 40 x 40 elements, on frames of game time:
// - the start delays and click edges of all five by a table (700 ms and the button going down;
//   the bishops more than 200 ms and the button coming up);
// - the figure: the swaps of a stage, the slide to the next stage, the end; a movie button
//   without its movie goes back to play; the restores of stages 2 and 4;
// - the turned pieces: the turn travels with the place; a board already assembled is won by
//   one piece clicked twice;
// - the partner pairs: a click moves the pairs it names and the pieces slide home;
// - the words: a letter's second right place; a won level without its effect and movie goes on
//   to the next level's letters, the last one to the end; the restores of levels 3 and 5;
// - the bishops: the cells a piece reaches stop at the first occupied cell; a move to a marked
//   cell wins; the restore of the positions, an off-board entry passed over.
#include "../framework/MaskedSprite.h"
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assembly_games_test {

using framework_fixture::MaskedSprite;

namespace
{
std::string Num(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string At(const char* tag, float x, float y)
{
    return std::string("<") + tag + " x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"/>";
}

// An element with four looks (slot 0 the idle look again) and the members given.
std::string Element(int id, float x, float y, const std::string& members)
{
    return "<Sprite><States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>"
           "<id>" + std::to_string(id) + "</id>" + At("position", x, y) + members + "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& elements, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n" + head + "<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

std::string Ints(int value)
{
    return "<?xml version=\"1.0\" ?><Serialize><int_array size=\"1\"><param>" + std::to_string(value) +
           "</param></int_array></Serialize>";
}

template <class Base>
class Tiles : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    CSprite* tile = nullptr;
};

using Figure = Tiles<CAssembleFigure>;
using Turned = Tiles<CAssembleSprites>;
using Partners = Tiles<CAssembleSprites_2>;
using Words = Tiles<CAssembleWords>;
using Bishops = Tiles<CBishopsMove>;

class AssemblyGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    AssemblyGamesTest() : MiniGameTest(7, 0) {}

    // The game loaded; with `delayOver` a second of frames has run, past any start delay;
    // without, no frame.
    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml, bool delayOver = true)
    {
        auto game = std::make_unique<Game>();
        game->tile = tile.get();
        auto started = Enter(std::move(game), "assembly.xml", xml);
        if (delayOver)
            driver().Frames(10, 0.1f);
        return started;
    }

    // The pointer over the field point (x, y), then down and up, then off the field.
    void ClickAt(float x, float y) { ClickAndLeave(200 + x, 200 + y); }

    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            engine.driver.Frame(0.05f);
    }

    MaskedSprite tile{folder, "tile", 40, 0, 0, 40, 40};
};

// Two pieces of stage 1 at (30, 30) and (90, 30), each with the other's place.
std::string TwoFigurePieces()
{
    return Element(10, 30, 30, "<mutex>100</mutex><brush>1</brush><sequence>11</sequence>") +
           Element(11, 90, 30, "<mutex>100</mutex><brush>1</brush><sequence>10</sequence>");
}

// --- Start delays and click edges ---

TEST_F(AssemblyGamesTest, ClicksWaitForTheStartDelayAndTakeTheirOwnEdge)
{
    const std::string swapped = Element(1, 30, 30, "<mutex>100</mutex>" "<Points size=\"1\"><point x=\"90\" y=\"30\"/></Points>"
                                                   "<need_position x=\"2\" y=\"0\"/><parent>2</parent>") +
                                Element(2, 90, 30, "<mutex>100</mutex>" "<Points size=\"1\"><point x=\"30\" y=\"30\"/></Points>"
                                                   "<need_position x=\"1\" y=\"0\"/><parent>1</parent>");
    const std::string board = "<border_local_position x=\"30\" y=\"30\"/><width>4</width><height>4</height>"
                              "<width_segment>60</width_segment><height_segment>60</height_segment>";
    const std::string bishops = Element(1, 0, 0, "<mutex>1</mutex><Points size=\"1\"><point x=\"1\" y=\"1\"/></Points>");
    struct TCase
    {
        const char* what;
        std::function<void(bool* took)> play; // runs the game through its steps; `took` after each
    };
    // Each game: clicks just before its delay are ignored, at the delay taken; the figure, the
    // sprites and the words take the button going down, the bishops its coming up. The clicks
    // take frames of no time.
    auto steps = [&](auto started, uint32_t delay, bool onRelease, auto took) {
        auto game = started();
        engine.driver.Frame(static_cast<float>(delay - 1) / 1000.0f);
        engine.driver.MoveMouse(230, 230);
        engine.driver.Frame(0.0f);
        engine.driver.ButtonDown();
        engine.driver.Frame(0.0f);
        engine.driver.ButtonUp();
        engine.driver.Frame(0.0f);
        EXPECT_FALSE(took(*game)) << "a click " << delay - 1 << " ms after the load";
        engine.driver.Frame(0.001f);
        engine.driver.ButtonDown();
        engine.driver.Frame(0.0f);
        EXPECT_EQ(took(*game), !onRelease) << "the button going down";
        engine.driver.ButtonUp();
        engine.driver.Frame(0.0f);
        EXPECT_TRUE(took(*game)) << "the click " << delay << " ms after the load";
    };
    {
        SCOPED_TRACE("figure");
        steps([&] { return Started<Figure>(Description({TwoFigurePieces()}), false); }, 700, false,
              [](Figure& g) { return g.Elements()[0].currentState == 3; });
    }
    {
        SCOPED_TRACE("turned pieces");
        steps([&] { return Started<Turned>(Description({swapped}), false); }, 700, false,
              [](Turned& g) { return g.Elements()[0].currentState == 3; });
    }
    {
        SCOPED_TRACE("partner pairs");
        steps([&] { return Started<Partners>(Description({swapped}), false); }, 700, false,
              [](Partners& g) { return !(g.Elements()[0].position == engVector(30, 30)) || g.Phase() != CAssembleSprites_2::kPlay; });
    }
    {
        SCOPED_TRACE("words");
        steps([&] { return Started<Words>(Description({swapped}), false); }, 700, false,
              [](Words& g) { return g.Elements()[0].currentState == 3; });
    }
    {
        SCOPED_TRACE("bishops");
        steps([&] { return Started<Bishops>(Description({bishops}, board), false); }, 201, true,
              [](Bishops& g) { return g.Elements()[0].currentState == 3; });
    }
}

// --- The figure ---

TEST_F(AssemblyGamesTest, TheFigureSwapsAStageHomeSlidesOnAndEndsAfterTheLast)
{
    // Stage 1: two pieces swapped; stage 2: one piece already on its place, below by 800;
    // scenery 500 stays; stage 3 has no pieces and passes with the first click after stage 2.
    const std::string xml = Description({Element(1, 150, 30, "<mutex>500</mutex>") + TwoFigurePieces() +
                                         Element(20, 30, 830, "<mutex>100</mutex><brush>2</brush><sequence>20</sequence>") +
                                         Element(203, 150, 90, "<mutex>500</mutex>")});
    auto game = Started<Figure>(xml);
    ClickAt(30, 30);
    EXPECT_EQ(game->Elements()[1].currentState, 3);
    ClickAt(30, 30);
    EXPECT_EQ(game->Elements()[1].currentState, 1) << "the selected piece clicked again is deselected";
    EXPECT_EQ(game->Elements()[1].position, engVector(30, 30)) << "and nothing moves";
    ClickAt(30, 30);
    ClickAt(90, 30);
    EXPECT_EQ(game->Elements()[1].position.x, 90.0f);
    EXPECT_EQ(game->Stage(), 2);
    EXPECT_EQ(game->Phase(), CAssembleFigure::kSliding);
    Run(3.0f);
    EXPECT_EQ(game->Phase(), CAssembleFigure::kPlay);
    EXPECT_EQ(game->Elements()[3].position, engVector(30, 30)) << "stage 2's piece slid up by 800";
    EXPECT_EQ(game->Elements()[1].position, engVector(90, -770));
    EXPECT_EQ(game->Elements()[0].position, engVector(150, 30)) << "scenery stays";
    ClickAt(30, 30);
    EXPECT_EQ(game->Stage(), 3) << "a piece already on its place: the stage passes with its first click";
    Run(3.0f);
    EXPECT_FALSE(game->IsWon()) << "stage 3 waits for a click";
    EXPECT_EQ(game->Elements()[3].position, engVector(30, -770));
}

TEST_F(AssemblyGamesTest, AMovieButtonWithoutItsMovieGoesBackToPlay)
{
    // The holder of stage 1's movie names a movie that is not declared; stage 2 has no holder.
    auto game = Started<Figure>(Description({TwoFigurePieces() + Element(900, 150, 30, "<mutex>900</mutex>") +
                                             "<Sprite><id>501</id><mutex>500</mutex><neighbors>no_such_movie</neighbors>"
                                             "</Sprite>\n"}));
    EXPECT_EQ(game->StageMovie(), nullptr);
    ClickAt(150, 30);
    EXPECT_EQ(game->Phase(), CAssembleFigure::kPlay) << "no endless wait for a movie that is not there";
    EXPECT_EQ(game->Elements()[2].currentState, 1);
    ClickAt(30, 30);
    EXPECT_EQ(game->Elements()[0].currentState, 3) << "the game takes clicks again";
}

TEST_F(AssemblyGamesTest, ARestoredStageShiftsTheBoardAndAFourthEndsTheGame)
{
    const std::string xml = Description({Element(1, 150, 30, "<mutex>500</mutex>") + TwoFigurePieces() +
                                         Element(20, 30, 830, "<mutex>100</mutex><brush>2</brush><sequence>20</sequence>") +
                                         Element(203, 150, 90, "<mutex>500</mutex>")});
    struct TCase
    {
        const char* what;
        std::string text;
        bool read;
        int stage;
        float pieceY;
        bool won;
    };
    const TCase cases[] = {
        {"stage 2: the pieces up by 800", Ints(2), true, 2, -770.0f, false},
        {"stage 3: up by 1600", Ints(3), true, 3, -1570.0f, false},
        {"stage 4: as loaded, and the game ends", Ints(4), true, 4, 30.0f, true},
        {"a stage that does not exist: as loaded", Ints(9), true, 1, 30.0f, false},
        {"a foreign root: nothing", "<Other><int_array size=\"1\"><param>2</param></int_array></Other>", false, 1, 30.0f, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Figure>(xml);
        EXPECT_EQ(game->Deserialize(c.text.c_str()), c.read);
        EXPECT_EQ(game->Stage(), c.stage);
        EXPECT_EQ(game->Elements()[1].position.y, c.pieceY);
        EXPECT_EQ(game->Elements()[0].position.y, 30.0f) << "scenery stays";
        engine.driver.Frames(2);
        EXPECT_EQ(game->IsWon(), c.won);
        EXPECT_EQ(game->Elements()[4].currentState == 3, c.won) << "element 203 shows the end";
        char* text = game->Serialize();
        ASSERT_NE(text, nullptr);
        EXPECT_NE(std::string(text).find("<param>" + std::to_string(c.stage) + "</param>"), std::string::npos);
        delete[] text;
    }
}

// --- Turned pieces and partner pairs ---

TEST_F(AssemblyGamesTest, ATurnTravelsWithItsPlace)
{
    const std::string xml = Description({Element(1, 30, 30, "<mutex>100</mutex><first_angle>90</first_angle>"
                                                            "<Points size=\"1\"><point x=\"90\" y=\"30\"/></Points>") +
                                         Element(2, 90, 30, "<mutex>100</mutex><first_angle>0</first_angle>"
                                                            "<Points size=\"1\"><point x=\"30\" y=\"30\"/></Points>")});
    auto game = Started<Turned>(xml);
    const float quarter = 90.0f * 3.1415927f / 180.0f;
    EXPECT_FLOAT_EQ(game->Elements()[0].angle, quarter);
    // A turned piece is hit unturned: its square covers the same place.
    ClickAt(30, 30);
    ClickAt(90, 30);
    EXPECT_EQ(game->Elements()[0].position, engVector(90, 30));
    EXPECT_FLOAT_EQ(game->Elements()[0].angle, 0.0f) << "the piece shows the turn of its new place";
    EXPECT_FLOAT_EQ(game->Elements()[1].angle, quarter);
    engine.driver.Frames(1);
    EXPECT_TRUE(game->IsWon());

    // Already assembled: one piece clicked twice counts as an exchange and wins.
    auto placed = Started<Turned>(Description({Element(1, 30, 30, "<mutex>100</mutex><Points size=\"1\">"
                                                                  "<point x=\"30\" y=\"30\"/></Points>")}));
    ClickAt(30, 30);
    EXPECT_FALSE(placed->IsWon());
    ClickAt(30, 30);
    engine.driver.Frames(1);
    EXPECT_TRUE(placed->IsWon());
}

TEST_F(AssemblyGamesTest, APartnerClickMovesItsPairsAndThePiecesSlideHome)
{
    // Pairs 1-2 and 3-4 each swapped; a click on 1 takes the pair of 3 along; 5 has no partner.
    auto piece = [](int id, float x, int partner, float home, const std::string& more) {
        return Element(id, x, 30, "<mutex>100</mutex><parent>" + std::to_string(partner) + "</parent>" +
                                      "<Points size=\"1\"><point x=\"" + Num(home) + "\" y=\"30\"/></Points>" + more);
    };
    const std::string xml =
        Description({piece(1, 90, 2, 30, "<vector_int size=\"1\"><param>3</param></vector_int>") + piece(2, 30, 1, 90, "") +
                     piece(3, 210, 4, 150, "") + piece(4, 150, 3, 210, "") + piece(5, 270, 99, 270, "")});
    auto game = Started<Partners>(xml);
    engine.driver.MoveMouse(470, 230);
    engine.driver.Frames(1);
    engine.driver.ButtonDown();
    engine.driver.Frames(1);
    EXPECT_EQ(game->Phase(), CAssembleSprites_2::kMoving) << "a click without a partner still moves on";
    engine.driver.ButtonUp();
    engine.driver.Frames(2);
    EXPECT_EQ(game->Phase(), CAssembleSprites_2::kPlay) << "nothing to move: the placed test says play";
    ClickAt(90, 30);
    Run(0.5f);
    std::vector<float> xs;
    for (const TSpriteStates& e : game->Elements())
        xs.push_back(e.position.x);
    EXPECT_EQ(xs, (std::vector<float>{30, 90, 150, 210, 270}));
    EXPECT_TRUE(game->IsWon());
}

// --- The words ---

// Level 1: slots 30, 90, 150 holding E, L, E of "EEL" (ids 1 to 3); levels 2 to 4: one letter
// each (ids 11, 21, 31), on its place.
std::string WordLevels(const std::string& head = std::string())
{
    return Description({Element(1, 30, 30, "<mutex>100</mutex><need_position x=\"1\" y=\"2\"/>") +
                            Element(2, 90, 30, "<mutex>100</mutex><need_position x=\"3\" y=\"0\"/>") +
                            Element(3, 150, 30, "<mutex>100</mutex><need_position x=\"1\" y=\"2\"/>") +
                            Element(11, 30, 90, "<mutex>100</mutex><need_position x=\"11\" y=\"0\"/>") +
                            Element(21, 30, 90, "<mutex>100</mutex><need_position x=\"21\" y=\"0\"/>") +
                            Element(31, 30, 90, "<mutex>100</mutex><need_position x=\"31\" y=\"0\"/>") +
                            Element(501, 400, 30, "<mutex>501</mutex>") + Element(601, 300, 30, "<mutex>600</mutex>") +
                            Element(602, 300, 90, "<mutex>600</mutex>") + Element(603, 300, 150, "<mutex>600</mutex>")},
                       head);
}

TEST_F(AssemblyGamesTest, ALetterTwiceInAWordHasASecondRightPlace)
{
    struct TCase
    {
        const char* what;
        float first;
        float second;
        bool won;
    };
    const TCase cases[] = {
        {"the L to its place, the E onto the E's second place", 90, 150, true},
        {"the two E's exchanged: the L still wrong", 30, 150, false},
        {"the first E onto the L's place", 30, 90, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Words>(WordLevels());
        ClickAt(c.first, 30);
        ClickAt(c.second, 30);
        EXPECT_EQ(game->Level(), c.won ? 2 : 1);
    }
}

TEST_F(AssemblyGamesTest, AWonLevelWithoutItsEffectOrMovieGoesOnToTheNextLettersAndTheLastToTheEnd)
{
    // "fire_anim" and "steam_right_anim" name nothing that exists.
    auto game = Started<Words>(WordLevels("<fire_anim>no_such_effect</fire_anim><steam_right_anim>no_such_movie"
                                          "</steam_right_anim>"));
    EXPECT_EQ(game->Emitter(), -1);
    EXPECT_EQ(game->LevelMovie(), nullptr);
    ClickAt(90, 30);
    ClickAt(150, 30);
    engine.driver.Frames(2);
    EXPECT_EQ(game->Phase(), CAssembleWords::kPlay);
    EXPECT_EQ(game->Level(), 2);
    EXPECT_FALSE(game->Elements()[0].visible) << "level 1's letters gone";
    EXPECT_TRUE(game->Elements()[3].visible) << "level 2's letter shown";
    EXPECT_FALSE(game->Elements()[7].visible) << "cover 601 lifted without the movie";
    EXPECT_TRUE(game->Elements()[8].visible);
    // Levels 2 to 4 have one letter each, already right: one click on it wins the level.
    for (int level = 2; level <= 4; ++level)
    {
        ClickAt(30, 90);
        engine.driver.Frames(2);
    }
    EXPECT_EQ(game->Level(), 5);
    engine.driver.Frames(1);
    EXPECT_TRUE(game->IsWon()) << "the last level ends the game though nothing plays";
}

TEST_F(AssemblyGamesTest, ARestoredLevelLiftsItsCoversAndShowsItsLetters)
{
    auto visible = [](Words& game) {
        std::vector<bool> out;
        for (const TSpriteStates& e : game.Elements())
            out.push_back(e.visible);
        return out;
    };
    auto game = Started<Words>(WordLevels());
    ASSERT_TRUE(game->Deserialize(Ints(3).c_str()));
    // Letters 1, 2, 3, 11, 21, 31; the indicator; covers 601 to 603.
    EXPECT_EQ(visible(*game), (std::vector<bool>{false, false, false, false, true, false, true, false, false, true}));
    EXPECT_EQ(game->Elements()[6].brush, 3) << "the indicator shows the level";

    auto done = Started<Words>(WordLevels());
    ASSERT_TRUE(done->Deserialize(Ints(5).c_str()));
    EXPECT_EQ(visible(*done), (std::vector<bool>{false, false, false, false, false, false, false, false, false, false}));
    engine.driver.Frames(1);
    EXPECT_TRUE(done->IsWon());

    auto kept = Started<Words>(WordLevels());
    EXPECT_TRUE(kept->Deserialize(Ints(0).c_str())) << "read, but level 0 does not exist";
    EXPECT_FALSE(kept->Deserialize("<Serialize><int_array"));
    EXPECT_EQ(kept->Level(), 1);
    EXPECT_TRUE(kept->Elements()[0].visible);
}

// --- The bishops ---

std::string BishopsBoard(int side)
{
    return "<border_local_position x=\"30\" y=\"30\"/><width>" + std::to_string(side) + "</width><height>" +
           std::to_string(side) + "</height><width_segment>60</width_segment><height_segment>60</height_segment>";
}

std::string Bishop(int id, int i, int j, int placeI, int placeJ)
{
    return Element(id, static_cast<float>(i), static_cast<float>(j),
                   "<mutex>1</mutex><speed>3</speed><Points size=\"1\"><point x=\"" + std::to_string(placeI) + "\" y=\"" +
                       std::to_string(placeJ) + "\"/></Points>");
}

TEST_F(AssemblyGamesTest, ADiagonalStopsAtTheFirstOccupiedCell)
{
    struct TCase
    {
        const char* what;
        std::vector<std::pair<int, int>> others;
        std::vector<engVector> reached; // from (1, 1) on a board of 4 x 4
    };
    const TCase cases[] = {
        {"a free board: all four diagonals to the edges", {},
         {{2, 0}, {2, 2}, {3, 3}, {0, 0}, {0, 2}}},
        {"a piece on (2, 2) ends that diagonal: (3, 3) behind it is not offered", {{2, 2}},
         {{2, 0}, {0, 0}, {0, 2}}},
        {"pieces on every neighbour: hemmed in", {{0, 0}, {2, 0}, {0, 2}, {2, 2}}, {}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string elements = Bishop(1, 1, 1, 3, 3);
        int id = 2;
        for (const auto& [i, j] : c.others)
            elements += Bishop(id++, i, j, i, j);
        auto game = Started<Bishops>(Description({elements}, BishopsBoard(4)));
        std::vector<engVector> reached = game->ReachableCells(game->Elements()[0]);
        auto less = [](const engVector& a, const engVector& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
        std::vector<engVector> expected = c.reached;
        std::sort(reached.begin(), reached.end(), less);
        std::sort(expected.begin(), expected.end(), less);
        EXPECT_EQ(reached, expected);
        // A hemmed-in piece is selected and dropped at once.
        ClickAt(90, 90);
        EXPECT_EQ(game->Elements()[0].currentState, 3);
        EXPECT_EQ(game->Phase(), c.reached.empty() ? CBishopsMove::kIdle : CBishopsMove::kSelected);
    }
}

TEST_F(AssemblyGamesTest, APieceDescribedOffTheBoardIsOfferedOnlyCellsOnIt)
{
    struct TCase
    {
        const char* what;
        int i, j;
        std::vector<engVector> reached; // on a board of 4 x 4
    };
    const TCase cases[] = {
        {"right of the board: walking left meets its edge at once", 6, 1, {}},
        {"left of the board: walking right meets its edge at once", -3, 1, {}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Bishops>(Description({Bishop(1, c.i, c.j, 0, 0)}, BishopsBoard(4)));
        std::vector<engVector> reached = game->ReachableCells(game->Elements()[0]);
        for (const engVector& cell : reached)
            EXPECT_TRUE(game->IsCellOnBoard(cell)) << "cell " << cell.x << ", " << cell.y;
        auto less = [](const engVector& a, const engVector& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
        std::vector<engVector> expected = c.reached;
        std::sort(reached.begin(), reached.end(), less);
        EXPECT_EQ(reached, expected);
    }
}

TEST_F(AssemblyGamesTest, ASpeedThatWouldNeverArriveIsTakenAsTheDefault)
{
    struct TCase
    {
        const char* what;
        std::function<std::unique_ptr<CTemplateMiniGame>()> start;
        std::function<void()> move;
    };
    auto bishop = [&](const char* speed) {
        return [&, speed]() -> std::unique_ptr<CTemplateMiniGame> {
            return Started<Bishops>(Description({Element(1, 0, 0, std::string("<mutex>1</mutex><speed>") + speed + "</speed>"
                                                                  "<Points size=\"1\"><point x=\"1\" y=\"1\"/></Points>")},
                                                BishopsBoard(4)));
        };
    };
    const auto bishopMoves = [&] {
        ClickAt(30, 30);
        ClickAt(90, 90);
    };
    const TCase cases[] = {
        {"a bishop of speed 0", bishop("0"), bishopMoves},
        {"a bishop of speed -3", bishop("-3"), bishopMoves},
        {"partners sliding at a step of -10",
         [&]() -> std::unique_ptr<CTemplateMiniGame> {
             return Started<Partners>(Description(
                 {Element(1, 30, 30, "<mutex>100</mutex><parent>2</parent><Points size=\"1\"><point x=\"90\" y=\"30\"/></Points>") +
                      Element(2, 90, 30, "<mutex>100</mutex><parent>1</parent><Points size=\"1\"><point x=\"30\" y=\"30\"/></Points>")},
                 "<step>-10</step>"));
         },
         [&] { ClickAt(30, 30); }},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CTemplateMiniGame> game = c.start();
        c.move();
        Run(2.0f);
        EXPECT_TRUE(game->IsWon()) << "the glide arrived";
    }
}

TEST_F(AssemblyGamesTest, ABishopGlidesToAMarkedCellAndTheLastMoveWins)
{
    auto game = Started<Bishops>(Description({Bishop(1, 0, 0, 2, 2) + Bishop(2, 3, 0, 3, 0)}, BishopsBoard(4)));
    ClickAt(30, 30);
    ASSERT_EQ(game->Phase(), CBishopsMove::kSelected);
    ClickAt(210, 90);
    EXPECT_EQ(game->Phase(), CBishopsMove::kIdle) << "a release on a cell it cannot reach drops the selection";
    ClickAt(30, 30);
    ClickAt(150, 150);
    EXPECT_EQ(game->Phase(), CBishopsMove::kMoving);
    Run(1.0f);
    EXPECT_EQ(game->Elements()[0].position, engVector(150, 150));
    EXPECT_TRUE(game->IsWon());

    // The saved positions come back; an entry off the board is passed over.
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    auto restored = Started<Bishops>(Description({Bishop(1, 0, 0, 2, 2) + Bishop(2, 3, 0, 3, 0)}, BishopsBoard(4)));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->Elements()[0].position, engVector(150, 150));
    engine.driver.Frames(2);
    EXPECT_TRUE(restored->IsWon()) << "a board restored with every piece placed is won";
    auto partial = Started<Bishops>(Description({Bishop(1, 0, 0, 2, 2) + Bishop(2, 3, 0, 3, 0)}, BishopsBoard(4)));
    ASSERT_TRUE(partial->Deserialize("<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"90\" y=\"90\"/>"
                                     "<eng_vector x=\"5000\" y=\"90\"/></eng_vec_array></Serialize>"));
    EXPECT_EQ(partial->Elements()[0].position, engVector(90, 90));
    EXPECT_EQ(partial->Elements()[1].position, engVector(210, 30)) << "off the board: kept";
}

// A save during a glide, the move's or the Reset's, writes the cell the glide ends on: the
// restored piece stands on it and the restored game saves the same text.
TEST_F(AssemblyGamesTest, ABishopSavedInItsGlideIsWrittenOnTheCellItGlidesTo)
{
    const std::string board = Bishop(1, 0, 0, 2, 2) + Bishop(2, 3, 0, 3, 0);
    struct TCase
    {
        const char* what;
        bool reset;
        engVector cell; // in pixels
    };
    const TCase cases[] = {
        {"gliding to the cell released on", false, engVector(150, 150)},
        {"gliding back to its start cell in a Reset", true, engVector(30, 30)},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Bishops>(Description({board}, BishopsBoard(4)));
        ClickAt(30, 30);
        ClickAt(150, 150);
        if (c.reset)
        {
            Run(1.0f);
            ASSERT_EQ(game->Elements()[0].position, engVector(150, 150));
            game->Reset();
            engine.driver.Frame();
        }
        const engVector at = game->Elements()[0].position;
        ASSERT_NE(at, c.cell) << "still gliding";
        ASSERT_NE(at, c.reset ? engVector(150, 150) : engVector(30, 30)) << "on its way";
        char* text = game->Serialize();
        ASSERT_NE(text, nullptr);
        const std::string saved = text;
        delete[] text;
        EXPECT_EQ(game->Elements()[0].position, at) << "the save leaves the glide running";

        auto restored = Started<Bishops>(Description({board}, BishopsBoard(4)));
        ASSERT_TRUE(restored->Deserialize(saved.c_str()));
        EXPECT_EQ(restored->Elements()[0].position, c.cell);
        char* again = restored->Serialize();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(std::string(again), saved);
        delete[] again;
    }
}
} // namespace

} // namespace assembly_games_test
