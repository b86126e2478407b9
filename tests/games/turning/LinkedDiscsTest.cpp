// The linked turning discs, a field at (100, 100) with painted squares of 64 x 64 (hot spot in
// the middle): discs (mutex 100) in a row at field x 100, 200, ... on y 100, each wanting 0
// degrees unless told:
// - a press turns its disc 45 degrees and its linked discs by their own angles, 6 degrees an
//   update in fixed steps (60 and 144 Hz end alike); a target behind is taken at once; a press
//   during a turn is ignored;
// - exactly five discs right win: four or six do not; angles are compared within one turn;
// - a saved angle comes back as saved, to save the same text again, from the load on too; a
//   Reset saves what the load saved; a link to no disc is logged.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CPuzzleDisc_3.h"

#include <cmath>

namespace linked_discs_test {

using namespace collect_fixture;

namespace
{
using Discs = Painted<CPuzzleDisc_3>;
constexpr float kDegree = 3.1415927f / 180.0f;

std::string Disc(int id, int need, const std::string& extra = "")
{
    return Element(id, CPuzzleDisc_3::kDiscMutex, "square", 100.0f * static_cast<float>(id), 100,
                   Tag("need_angle", need) + extra);
}

std::string Links(std::initializer_list<int> pairs)
{
    std::string out = "<vector_int>";
    for (int v : pairs)
        out += "<param>" + std::to_string(v) + "</param>";
    return out + "</vector_int>";
}

float Degrees(const TSpriteStates& e)
{
    return e.angle / kDegree;
}

class LinkedDiscsTest : public CollectTest
{
protected:
    std::unique_ptr<Discs> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Discs>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on disc `id`, then frames of `dt` until the turns have ended.
    void PressAndSettle(Discs& game, int id, float dt = 1.0f / 60.0f)
    {
        driver().MoveMouse(100 * id + 100, 200);
        driver().ButtonDown();
        driver().Frame(dt);
        driver().ButtonUp();
        for (int i = 0; i < 600 && game.IsMidMove(); ++i)
            driver().Frame(dt);
        driver().MoveMouse(5, 5);
        driver().Frame(dt);
    }
};
} // namespace

TEST_F(LinkedDiscsTest, APressTurnsItsDiscAndItsLinkedDiscsAlikeAtAnyFrameRate)
{
    // Disc 1 links disc 2 by 90 degrees and disc 3 by -90: disc 3's target lies behind it.
    for (float hz : {60.0f, 144.0f})
    {
        SCOPED_TRACE(hz);
        auto game = Start({Disc(1, 0, Links({2, 90, 3, -90, 4})), Disc(2, 0), Disc(3, 0, "<rotate>1.5707964</rotate>")});
        driver().MoveMouse(200, 200);
        driver().ButtonDown();
        driver().Frame(1.0f / hz);
        driver().ButtonUp();
        EXPECT_EQ(game->m_Phase, CPuzzleDisc_3::kTurning);
        EXPECT_NEAR(Degrees(game->E(3)), 0.0f, 1e-3f) << "a target behind is taken at once";
        // A tenth of a second holds about 6 updates of 1/60 s at either rate: the disc is not
        // yet at 45 degrees (it would be, at 6 degrees a frame of 144 Hz).
        const int tenth = static_cast<int>(hz / 10.0f);
        for (int i = 0; i < tenth; ++i)
            driver().Frame(1.0f / hz);
        EXPECT_GE(Degrees(game->E(1)), 29.0f);
        EXPECT_LE(Degrees(game->E(1)), 43.0f) << "6 degrees an update of 1/60 s";
        // 45 degrees take 8 updates, 90 take 15: a quarter second is 15 updates at either rate.
        for (int i = tenth; i < static_cast<int>(hz / 4.0f) + 1; ++i)
            driver().Frame(1.0f / hz);
        EXPECT_EQ(game->m_Phase, CPuzzleDisc_3::kWaiting);
        EXPECT_NEAR(Degrees(game->E(1)), 45.0f, 1e-3f);
        EXPECT_NEAR(Degrees(game->E(2)), 90.0f, 1e-3f);
    }
    // A press during a turn is not taken.
    auto game = Start({Disc(1, 0), Disc(2, 0)});
    driver().MoveMouse(200, 200);
    driver().ButtonDown();
    driver().Frame(1.0f / 60.0f);
    driver().ButtonUp();
    driver().Frame(1.0f / 60.0f);
    driver().ButtonDown();
    driver().Frame(1.0f / 60.0f);
    driver().ButtonUp();
    for (int i = 0; i < 60; ++i)
        driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR(Degrees(game->E(1)), 45.0f, 1e-3f);
}

TEST_F(LinkedDiscsTest, ExactlyFiveDiscsRightWin)
{
    // Disc 1 wants 45 degrees and is pressed once; the others stand right or wrong.
    struct Case
    {
        const char* what;
        int discs;
        int wrong;
        bool won;
    };
    const Case cases[] = {
        {"five right", 5, 0, true},
        {"six right", 6, 0, false},
        {"four right of five", 5, 1, false},
        {"five right of six", 6, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Disc(1, 45)};
        for (int id = 2; id <= c.discs; ++id)
            elements.push_back(Disc(id, id <= c.wrong + 1 ? 90 : 0));
        auto game = Start(elements);
        PressAndSettle(*game, 1);
        EXPECT_EQ(game->DiscsRight(), c.discs - c.wrong);
        EXPECT_EQ(game->IsWon(), c.won);
    }
}

TEST_F(LinkedDiscsTest, AnglesCountWithinOneTurn)
{
    // Disc 1 starts at 360 degrees (by "rotate") and wants 45: after a press it stands at 405,
    // which is 45.
    std::vector<std::string> elements = {Disc(1, 45, "<rotate>6.2831855</rotate>")};
    for (int id = 2; id <= 5; ++id)
        elements.push_back(Disc(id, 0));
    auto game = Start(elements);
    PressAndSettle(*game, 1);
    EXPECT_NEAR(Degrees(game->E(1)), 45.0f, 1e-3f) << "brought into one turn";
    EXPECT_TRUE(game->IsWon());
}

TEST_F(LinkedDiscsTest, SavedAnglesComeBackAsSavedAndSaveTheSameText)
{
    const std::vector<std::string> board = {Disc(1, 0), Disc(2, 0), Element(9, 5, "look_a", 500, 500, "")};
    auto game = Start(board);
    PressAndSettle(*game, 2);
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<eng_vec_array size=\"2\">"), std::string::npos) << text;
    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_NEAR(Degrees(restored->E(2)), 45.0f, 1e-3f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    const std::string between = "<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"44.6\" y=\"0\"/>"
                                "<eng_vector x=\"-89.4\" y=\"0\"/></eng_vec_array></Serialize>";
    ASSERT_TRUE(restored->Deserialize(between.c_str()));
    EXPECT_NEAR(Degrees(restored->E(1)), 44.6f, 1e-3f);
    EXPECT_NEAR(Degrees(restored->E(2)), -89.4f, 1e-3f);
    EXPECT_EQ(restored->m_Phase, CPuzzleDisc_3::kWaiting);
    again = restored->Serialize();
    EXPECT_NE(std::string(again).find("<x>44.6</x>"), std::string::npos) << again;
    EXPECT_NE(std::string(again).find("<x>-89.4</x>"), std::string::npos) << again;
    delete[] again;
    EXPECT_FALSE(restored->Deserialize("<Serialize2/>"));
}

TEST_F(LinkedDiscsTest, AnAngleOffWholeDegreesSavesTheSameTextAfterItsRestore)
{
    // "rotate" in radians rarely makes whole degrees: 4.71239 saves as 270.00003.
    for (const char* rotate : {"4.71239", "0.1", "2.5", "-1.3", "6.2831855"})
    {
        SCOPED_TRACE(rotate);
        const std::vector<std::string> board = {Disc(1, 0, std::string("<rotate>") + rotate + "</rotate>"), Disc(2, 0)};
        auto game = Start(board);
        char* saved = game->Serialize();
        const std::string text = saved;
        delete[] saved;
        auto restored = Start(board);
        ASSERT_TRUE(restored->Deserialize(text.c_str()));
        EXPECT_FLOAT_EQ(restored->E(1).angle, game->E(1).angle);
        char* again = restored->Serialize();
        EXPECT_EQ(std::string(again), text);
        delete[] again;
    }
}

TEST_F(LinkedDiscsTest, TheWinningTurnEndedByASaveRestoresWonWithoutAnotherTurn)
{
    std::vector<std::string> board = {Disc(1, 45)};
    for (int id = 2; id <= 5; ++id)
        board.push_back(Disc(id, 0));
    auto game = Start(board);
    driver().MoveMouse(200, 200);
    driver().ButtonDown();
    driver().Frame(1.0f / 60.0f);
    driver().ButtonUp();
    ASSERT_TRUE(game->IsMidMove());
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    ASSERT_EQ(game->m_Phase, CPuzzleDisc_3::kWon) << "the turn brings disc 1 to its 45 degrees";
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->m_Phase, CPuzzleDisc_3::kWon);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
}

TEST_F(LinkedDiscsTest, ALinkToNoDiscIsLoggedAndPassedOver)
{
    auto game = Start({Disc(1, 0, Links({7, 30, 2, 30, 2})), Disc(2, 0)});
    EXPECT_NE(Log().find("CPuzzleDisc_3 game_n=9: the disc 1 links the id 7 (vector_int), which no element has"),
              std::string::npos)
        << Log();
    PressAndSettle(*game, 1);
    EXPECT_NEAR(Degrees(game->E(2)), 30.0f, 1e-3f) << "the unfinished last pair is passed over";
}

} // namespace linked_discs_test
