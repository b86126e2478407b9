// The linked relief's pieces on a field at (100, 100); pieces are painted squares of 64 x 64 (hot
// spot in the middle), 100 apart on a row at y 100 of the field (x 100, 200, 300, 400).
// - a click turns the piece and the pieces its "neighbors" name, each its own way; pieces
//   matched show look 4 at once, the win follows and no click turns anything after it;
// - the turns land on the step grid: two hundred clicks leave a piece where four leave it;
// - bad input: neighbours naming nothing, "step" 0;
// - the start delay, scenery's "movie2" restarted and drawn while it plays, what is kept.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CBasRelief2.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"

#include <cmath>
#include <string>
#include <vector>

namespace bas_relief2_test {

using namespace collect_fixture;

namespace
{
using Relief = Painted<CBasRelief2>;

std::string Piece(int id, int mutex, float x, int first, int target, const std::string& neighbors = "", bool down = false)
{
    return Element(id, mutex, "square", x, 100,
                   Tag("first_angle", first) + Tag("angles", target) + "<neighbors>" + neighbors + "</neighbors>" +
                       std::string("<accept_good_state>") + (down ? "1" : "0") + "</accept_good_state>",
                   std::vector<std::string>(5, "square"));
}

float Degrees(float radians) { return radians * 180.0f / 3.1415927f; }

class BasRelief2Test : public CollectTest
{
protected:
    std::unique_ptr<Relief> Start(const std::vector<std::string>& elements, const std::string& head = "<step>90</step>",
                                  bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Relief>(), "relief2.xml", Description(elements, head), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The piece at field x (its middle on the design screen at x + 100, 200).
    void Press(float fieldX) { ClickAndLeave(fieldX + 100.0f, 200.0f); }
};
} // namespace

TEST_F(BasRelief2Test, AClickTurnsThePieceAndItsNeighboursEachItsWayAndTheMatchWins)
{
    struct Case
    {
        const char* what;
        std::string neighbors;
        std::vector<float> degrees; // of pieces 1 to 3 after one click on piece 1
    };
    const Case cases[] = {
        {"alone", "", {90, 0, 0}},
        {"with 2 and 3 (3 turning down)", "2|3", {90, 90, 270}},
        {"empty pieces skipped, blanks read", "| 3 ||", {90, 0, 270}},
        {"its own number turns it twice", "1", {180, 0, 0}},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Piece(1, 1, 100, 0, 180, c.neighbors), Piece(2, 2, 200, 0, 0), Piece(3, 3, 300, 0, 0, "", true)});
        Press(100);
        for (int id = 1; id <= 3; ++id)
            EXPECT_NEAR(Degrees(game->E(id).angle), c.degrees[static_cast<size_t>(id - 1)], 1e-3) << c.what << ", piece " << id;
    }
    // Piece 2 matches at once (look 4) while piece 1 is off; the win comes with the last match,
    // on the next frame, and clicks after it turn nothing.
    auto game = Start({Piece(1, 1, 100, 0, 180), Piece(2, 2, 200, 270, 0)});
    Press(200);
    EXPECT_EQ(game->E(2).currentState, 4);
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_FALSE(game->IsWon());
    Press(100);
    Press(100);
    EXPECT_TRUE(game->IsWon());
    Press(100);
    EXPECT_NEAR(Degrees(game->E(1).angle), 180.0f, 1e-3) << "no turn once matched";
}

TEST_F(BasRelief2Test, TwoHundredClicksLeaveAPieceOnItsStepGridAndTheReliefStillWins)
{
    // The rule's extra thousandth of a radian a click would put piece 2 0.2 rad off after 200.
    auto game = Start({Piece(1, 1, 100, 0, 90), Piece(2, 2, 200, 30, 30), Piece(3, 3, 300, 0, 0, "", true)},
                      "<step>45</step>");
    for (int click = 0; click < 200; ++click)
    {
        Click(300.0f, 200.0f);
        Click(400.0f, 200.0f);
    }
    EXPECT_NEAR(game->E(2).angle, CBasRelief2::DegreesOf(30), 1e-5) << "200 eighths are 25 whole turns";
    EXPECT_NEAR(game->E(3).angle, 0.0f, 1e-5);
    EXPECT_FALSE(game->IsWon());
    Press(100);
    Press(100);
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "piece 1 at 90 and the others home";
    // A target of 360 never matches: the angles stay below a turn.
    auto full = Start({Piece(1, 1, 100, 0, 360)});
    for (int click = 0; click < 4; ++click)
        Press(100);
    EXPECT_NEAR(full->E(1).angle, 0.0f, 1e-6);
    EXPECT_EQ(full->E(1).currentState, 1);
    EXPECT_FALSE(full->IsWon());
}

TEST_F(BasRelief2Test, NeighboursNamingNoPieceAreLoggedAndAZeroStepIsAQuarter)
{
    auto game = Start({Piece(1, 1, 100, 0, 0, "7|0|2"), Piece(2, 2, 200, 0, 0), Element(3, 0, "square", 300, 100, "")},
                      "<step>0</step>");
    const std::string log = NewLog();
    EXPECT_NE(log.find("CBasRelief2 game_n=9: element 1: its \"neighbors\" 7 names no piece"), std::string::npos) << log;
    EXPECT_NE(log.find("element 1: its \"neighbors\" 0 names no piece"), std::string::npos) << "0 is scenery: " << log;
    Press(100);
    EXPECT_NEAR(Degrees(game->E(1).angle), 90.0f, 1e-3);
    EXPECT_NEAR(Degrees(game->E(2).angle), 90.0f, 1e-3);
    EXPECT_EQ(game->E(3).angle, 0.0f) << "scenery never turns";
}

TEST_F(BasRelief2Test, ClicksWaitForTheStartAndForDialogsWhileTheMoviesPlayOn)
{
    const std::string scene =
        folder.Write("ring.xml", "<Scene><life_time>0.5</life_time><Layers><Layer><life_time>0.5</life_time></Layer>"
                                 "</Layers></Scene>");
    const std::string declared = folder.Write(
        "Declared.xml", "<Movies><Movies_array><Movie><Name>ring</Name><Dir>" + scene + "</Dir></Movie></Movies_array></Movies>");
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
    auto game = Start({Piece(1, 1, 100, 0, 90), Element(2, 0, "square", 200, 100, "<movie2>ring</movie2>"),
                       Element(3, 0, "square", 300, 100, "<movie2>bell</movie2>")},
                      "<step>90</step>", false);
    EXPECT_NE(Log().find("element 3's \"movie2\" names the movie \"bell\", which is not declared"), std::string::npos) << Log();
    Press(100);
    EXPECT_EQ(game->E(1).angle, 0.0f) << "within 700 ms of the load";
    driver().Frame(0.7f);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Press(100);
    g_ModalDialogs.clear();
    driver().Frame();
    EXPECT_EQ(game->E(1).angle, 0.0f) << "under a dialog";
    // The scenery's second movie plays from its start on a click, drawn in place of its look.
    CLayeredMovie* ring = game->m_SecondMovies.Of(1);
    ASSERT_NE(ring, nullptr);
    for (int i = 0; i < 200 && !ring->IsFinished(); ++i)
        driver().Frame();
    ASSERT_TRUE(ring->IsFinished()) << "the movies advance every frame";
    EXPECT_FALSE(game->IsPlayingSecond(1));
    Press(200);
    EXPECT_TRUE(game->IsPlayingSecond(1));
    EXPECT_EQ(game->E(2).angle, 0.0f);
    for (int i = 0; i < 200 && game->IsPlayingSecond(1); ++i)
        driver().Frame();
    EXPECT_FALSE(game->IsPlayingSecond(1)) << "set not playing at its end";
    Press(300);
    EXPECT_FALSE(game->IsPlayingSecond(2));
}

TEST_F(BasRelief2Test, TheSavedTextKeepsThePlacesAndARestoreStartsFromTheFirstAngles)
{
    auto game = Start({Piece(1, 1, 100, 0, 90), Piece(2, 2, 200, 0, 90)});
    Press(100);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos) << saved;

    auto restored = Start({Piece(1, 1, 100, 0, 90), Piece(2, 2, 200, 0, 90)});
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(1).angle, 0.0f) << "the angles are not kept";
    char* again = restored->Serialize();
    EXPECT_EQ(saved, std::string(again));
    delete[] again;
    EXPECT_FALSE(restored->Deserialize("<Serialize><eng_vec_array size=\"1\"><eng_vector x=\"nan\" y=\"1\"/></eng_vec_array>"
                                       "</Serialize>") &&
                 std::isnan(restored->E(1).position.x));
    EXPECT_EQ(restored->E(1).position.x, 100.0f);
    // Pieces whose first angles already match restore won.
    auto home = Start({Piece(1, 1, 100, 90, 90)});
    EXPECT_TRUE(home->Deserialize(saved.c_str()));
    EXPECT_TRUE(home->IsWon());
    // Reset puts the pieces back and keeps the flag.
    game->Reset();
    EXPECT_EQ(game->E(1).angle, 0.0f);
    EXPECT_EQ(game->E(1).currentState, 1);
}

} // namespace bas_relief2_test
