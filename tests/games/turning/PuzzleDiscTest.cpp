// The turning and swapping discs, a field at (100, 100) with painted squares of 64 x 64 (hot
// spot in the middle): discs 1 and 2 at field (100, 100) and (300, 100), discs 3 and 4 at (100,
// 300) and (300, 300), swap button 11 at (500, 100) and button 12 at (500, 300). By default every
// disc's home is its own start place and its target angle 0, so the board starts solved-looking
// but unsolved until a move ends:
// - a press turns a disc by "step" in updates of 6 degrees; a whole circle becomes 0; presses
//   during a move are ignored;
// - the buttons glide their pairs at one speed; the win wants exactly four discs home;
// - the turn and the glide take fixed steps, so that 60 and 144 Hz end alike;
// - a linked disc gains its target, and turns along with "type_no_demo";
// - a button without its discs does nothing, logged; the saved text, refusals and all; the
//   winning swap ended by a save restores won.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CPuzzleDisc_2.h"
#include "gui/CXDialog.h"

#include <cmath>

namespace puzzle_disc_test {

using namespace collect_fixture;

namespace
{
constexpr float kDegree = 3.1415927f / 180.0f;

using Discs = Painted<CPuzzleDisc_2>;

// Field places of the discs 1 to 4 and of the buttons.
const engVector kPlaces[] = {{100, 100}, {300, 100}, {100, 300}, {300, 300}};

std::string Disc(int id, const engVector& at, int home, int need, const std::string& extra = "")
{
    return Element(id, CPuzzleDisc_2::kDiscMutex, "square", at.x, at.y,
                   Tag("sequence", home) + Tag("need_angle", need) + extra);
}

std::string Button(int id, float y)
{
    return Element(id, CPuzzleDisc_2::kButtonMutex, "square", 500, y, "");
}

// The four discs, each at home with target 0 unless `homes` names another home; both buttons.
std::vector<std::string> Board(const int (&homes)[4] = {1, 2, 3, 4}, const std::string& firstExtra = "")
{
    std::vector<std::string> elements;
    for (int i = 0; i < 4; ++i)
        elements.push_back(Disc(i + 1, kPlaces[i], homes[i], 0, i == 0 ? firstExtra : ""));
    elements.push_back(Button(11, 100));
    elements.push_back(Button(12, 300));
    return elements;
}

std::string Head(int step = 90, const std::string& extra = "")
{
    return Tag("step", step) + "\n" + extra;
}

engVector Screen(const engVector& field)
{
    return {field.x + 100.0f, field.y + 100.0f};
}

float Degrees(const TSpriteStates& e)
{
    return e.angle / kDegree;
}

class PuzzleDiscTest : public CollectTest
{
protected:
    std::unique_ptr<Discs> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Discs>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the element at a field place (its release a frame later), then frames until
    // the move ends.
    void PressAndSettle(Discs& game, const engVector& field, float dt = 0.016f)
    {
        const engVector at = Screen(field);
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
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

TEST_F(PuzzleDiscTest, PressesTurnADiscByItsStepAndAWholeCircleBecomesZero)
{
    auto game = Start(Board({2, 2, 3, 4}));
    const float expected[] = {90, 180, 270, 0};
    for (float degrees : expected)
    {
        PressAndSettle(*game, kPlaces[0]);
        EXPECT_NEAR(Degrees(game->E(1)), degrees, 0.01f);
        EXPECT_EQ(game->m_Phase, CPuzzleDisc_2::kIdle);
    }
    EXPECT_FLOAT_EQ(game->m_Targets[0], 0.0f) << "the target wraps with the angle";
    // A press while the disc turns is not taken.
    Click(Screen(kPlaces[0]).x, Screen(kPlaces[0]).y);
    ASSERT_EQ(game->m_Phase, CPuzzleDisc_2::kTurning);
    Click(Screen(kPlaces[0]).x, Screen(kPlaces[0]).y);
    ASSERT_TRUE(RunWhile([&] { return game->IsMidMove(); }));
    EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.01f) << "the second press fell in the turn";
}

TEST_F(PuzzleDiscTest, TheFirstTurnGoesOnFromWhereTheDiscStands)
{
    // Standing at 200 degrees by "rotate", a step of 90 brings it to 290, not back to 90 at once.
    auto game = Start(Board({2, 2, 3, 4}, "<rotate>" + Num(200 * kDegree) + "</rotate>"));
    PressAndSettle(*game, kPlaces[0]);
    EXPECT_NEAR(Degrees(game->E(1)), 290.0f, 0.01f);
}

TEST_F(PuzzleDiscTest, ExactlyFourDiscsHomeWin)
{
    // Discs 1 and 2 stand on each other's homes: swap button 11 sends them home, gliding at one
    // speed so that they arrive in one update. The other discs: at home, a fifth disc at home
    // too, or disc 4 turned away.
    struct Case
    {
        const char* what;
        std::string extraDisc;
        int fourthNeed;
        bool won;
    };
    const Case cases[] = {
        {"four discs home", "", 0, true},
        {"five discs home", Disc(5, {100, 500}, 5, 0), 0, false},
        {"three discs home", "", 90, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Disc(1, kPlaces[0], 2, 0), Disc(2, kPlaces[1], 1, 0),
                                             Disc(3, kPlaces[2], 3, 0), Disc(4, kPlaces[3], 4, c.fourthNeed),
                                             Button(11, 100), Button(12, 300)};
        if (!c.extraDisc.empty())
            elements.push_back(c.extraDisc);
        auto game = Start(elements);
        EXPECT_FALSE(game->IsWon());
        PressAndSettle(*game, {500, 100});
        EXPECT_EQ(game->E(1).position, kPlaces[1]);
        EXPECT_EQ(game->E(2).position, kPlaces[0]);
        EXPECT_EQ(game->E(1).drawPosition, kPlaces[1]) << "both arrived together";
        EXPECT_EQ(game->E(2).drawPosition, kPlaces[0]);
        EXPECT_EQ(game->IsWon(), c.won);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(PuzzleDiscTest, TurnsAndGlidesEndAlikeAtSixtyAndAHundredFortyFourHertz)
{
    struct Shot
    {
        float angle;
        engVector drawn;
    };
    // 0.2 s after the press on disc 1 and 0.1 s after the press on button 12, whatever the rate.
    const auto play = [&](int hertz) {
        auto game = Start(Board({2, 2, 3, 4}));
        const float dt = 1.0f / static_cast<float>(hertz);
        const engVector disc = Screen(kPlaces[0]);
        driver().MoveMouse(static_cast<int>(disc.x), static_cast<int>(disc.y));
        driver().ButtonDown();
        driver().Frames(static_cast<int>(0.2f * static_cast<float>(hertz)) + 1, dt);
        driver().ButtonUp();
        std::vector<Shot> shots;
        shots.push_back({game->E(1).angle, {}});
        RunWhile([&] { return game->IsMidMove(); });
        driver().MoveMouse(600, 400);
        driver().ButtonDown();
        driver().Frames(static_cast<int>(0.1f * static_cast<float>(hertz)) + 1, dt);
        driver().ButtonUp();
        shots.push_back({game->E(3).angle, game->E(3).drawPosition});
        RunWhile([&] { return game->IsMidMove(); });
        shots.push_back({game->E(1).angle, game->E(3).drawPosition});
        driver().afterGuiUpdate = nullptr;
        return shots;
    };
    const std::vector<Shot> sixty = play(60);
    const std::vector<Shot> fast = play(144);
    ASSERT_EQ(sixty.size(), fast.size());
    EXPECT_NEAR(sixty[0].angle / kDegree, 72.0f, 6.01f);
    for (size_t i = 0; i < sixty.size(); ++i)
    {
        EXPECT_NEAR(sixty[i].angle, fast[i].angle, 0.001f) << "shot " << i;
        EXPECT_NEAR(sixty[i].drawn.x, fast[i].drawn.x, 11.2f) << "shot " << i << ": within one step of the glide";
        EXPECT_NEAR(sixty[i].drawn.y, fast[i].drawn.y, 0.001f) << "shot " << i;
    }
    EXPECT_EQ(sixty[2].drawn, kPlaces[3]);
    EXPECT_EQ(fast[2].drawn, kPlaces[3]);
}

TEST_F(PuzzleDiscTest, ALinkedDiscGainsTheTurnAndTurnsAlongOnlyWithTypeNoDemo)
{
    struct Case
    {
        bool noDemo;
        float linkedAfterFirst; // disc 2 after the press on disc 1
        float linkedAfterOwn;   // and after a press on disc 2 itself
    };
    const Case cases[] = {{false, 0, 180}, {true, 90, 180}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.noDemo ? "type_no_demo" : "without type_no_demo");
        auto game = Start(Board({2, 2, 3, 4}, Tag("parent", 2)),
                          Head(90, c.noDemo ? "<type_no_demo>1</type_no_demo>\n" : ""));
        PressAndSettle(*game, kPlaces[0]);
        EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.01f);
        EXPECT_NEAR(Degrees(game->E(2)), c.linkedAfterFirst, 0.01f);
        PressAndSettle(*game, kPlaces[1]);
        EXPECT_NEAR(Degrees(game->E(2)), c.linkedAfterOwn, 0.01f);
        EXPECT_NEAR(Degrees(game->E(1)), 90.0f, 0.01f) << "disc 2 links nothing";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(PuzzleDiscTest, ASwapButtonWithoutItsDiscsDoesNothingAndIsLogged)
{
    auto game = Start({Disc(1, kPlaces[0], 2, 0), Disc(2, kPlaces[1], 1, 0), Disc(5, kPlaces[2], 5, 0),
                       Button(11, 100), Button(12, 300)});
    EXPECT_NE(Log().find("CPuzzleDisc_2 game_n=9: the description has no disc the swap button 12 moves (id 3)"),
              std::string::npos)
        << Log();
    EXPECT_NE(Log().find("CPuzzleDisc_2 game_n=9: the description has 3 discs (mutex 100), fewer than 4"), std::string::npos)
        << Log();
    PressAndSettle(*game, {500, 300});
    EXPECT_EQ(game->m_Phase, CPuzzleDisc_2::kIdle);
    EXPECT_EQ(game->E(5).position, kPlaces[2]);
    PressAndSettle(*game, {500, 100});
    EXPECT_EQ(game->E(1).position, kPlaces[1]) << "the other button still swaps its pair";
}

TEST_F(PuzzleDiscTest, TheStartDelayAndADialogTakeNoPress)
{
    auto game = Started<Discs>(Description(Board({2, 2, 3, 4}), Head()), false);
    const engVector at = Screen(kPlaces[0]);
    driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
    driver().Frame(0.5f);
    driver().ButtonDown();
    driver().Frame(0.1f);
    driver().ButtonUp();
    driver().Frame(0.05f);
    EXPECT_EQ(game->m_Phase, CPuzzleDisc_2::kIdle) << "pressed 600 ms after the load";
    driver().Frame(0.1f);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CPuzzleDisc_2::kIdle) << "a dialog holds the press";
    g_ModalDialogs.clear();
    driver().ButtonUp();
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CPuzzleDisc_2::kTurning);
    driver().ButtonUp();
}

TEST_F(PuzzleDiscTest, TheSavedPlacesAndAnglesComeBackAndSaveTheSameText)
{
    auto game = Start(Board({2, 1, 3, 4}));
    PressAndSettle(*game, kPlaces[2]);
    // Saved in mid-glide: the glide runs to its end first.
    Click(600, 200);
    ASSERT_EQ(game->m_Phase, CPuzzleDisc_2::kGliding);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->m_Phase, CPuzzleDisc_2::kIdle) << text;
    EXPECT_EQ(game->E(1).position, kPlaces[1]);
    EXPECT_NE(text.find("<eng_vec_array size=\"8\">"), std::string::npos) << text;

    auto restored = Start(Board({2, 1, 3, 4}));
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).position, kPlaces[1]);
    EXPECT_EQ(restored->E(2).drawPosition, kPlaces[0]);
    EXPECT_NEAR(Degrees(restored->E(3)), 90.0f, 0.01f);
    EXPECT_FALSE(restored->IsWon()) << "a restore runs no win test";
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    // Refused: another root. A shorter list restores the discs it reaches.
    EXPECT_FALSE(restored->Deserialize("<serialize><eng_vec_array size=\"0\"/></serialize>"));
    EXPECT_TRUE(restored->Deserialize("<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"7\" y=\"8\"/>"
                                      "<eng_vector x=\"1\" y=\"0\"/></eng_vec_array></Serialize>"));
    EXPECT_EQ(restored->E(1).position, engVector(7, 8));
    EXPECT_FLOAT_EQ(restored->E(1).angle, 1.0f);
    EXPECT_EQ(restored->E(2).position, kPlaces[0]) << "disc 2 keeps its place";
    // The next turn goes on from the restored angle.
    PressAndSettle(*restored, kPlaces[2]);
    EXPECT_NEAR(Degrees(restored->E(3)), 180.0f, 0.01f);
}

TEST_F(PuzzleDiscTest, TheWinningSwapEndedByASaveRestoresWonWithoutAnotherMove)
{
    const std::vector<std::string> board = Board({2, 1, 3, 4});
    auto game = Start(board);
    Click(600, 200);
    ASSERT_EQ(game->m_Phase, CPuzzleDisc_2::kGliding);
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    ASSERT_EQ(game->m_Phase, CPuzzleDisc_2::kWon) << "the swap sends discs 1 and 2 home";
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->m_Phase, CPuzzleDisc_2::kWon);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
}

} // namespace puzzle_disc_test
