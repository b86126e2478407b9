// The slider steered by turn handles on a field at (100, 100), looks painted squares of 64 x 64
// (hot spot in the middle). The slider starts at field (200, 0) within 100 .. 300, moving 50
// units a radian; its route: row 0 with gate 501 at x 260, row 100 with gate 502 at x 150, then
// row 200 (the end). Handle 1 (row 0) turns 2 radians a second, handle 2 (row 100) -2; the go
// button at (400, 300), a signal at (400, 200):
// - a held handle of the slider's row turns and pushes it, up to its limits, the release frame
//   too; a handle of another row is pressed and stays so;
// - the go button flashes the signals, opens an aligned gate and drops the slider a row; the
//   end of the route wins in the press's frame;
// - a handle whose release a dialog took is let go once the dialog is gone;
// - Reset keeps angles and the win; a release with every handle on its mark wins;
// - the empty saved state; the load check.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMoveWind.h"
#include "gui/CXDialog.h"

namespace wind_slider_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CMoveWind>;

constexpr float kStep = 1.0f / 60.0f;

std::string Handle(int id, float y, float speed, const std::string& more = "")
{
    return Element(id, id, "square", 0, y, "<speed>" + Num(speed) + "</speed>" + more);
}

std::string Slider()
{
    return Element(20, CMoveWind::kSliderMutex, "square", 200, 0,
                   "<speed>50</speed><min_height>100</min_height><max_height>300</max_height><min_length>5</min_length>"
                   "<Points>" +
                       Point("p", 0, 501) + Point("p", 100, 502) + Point("p", 200, 0) + "</Points>");
}

std::vector<std::string> Board(const std::string& handle1Extra = "")
{
    return {Handle(1, 0, 2, handle1Extra), Handle(2, 100, -2), Element(501, 501, "square", 260, 40, ""),
            Element(502, 502, "square", 150, 140, ""), Element(9, CMoveWind::kGoMutex, "square", 400, 300, ""),
            Element(8, 150, "square", 400, 200, ""), Slider()};
}

class WindSliderTest : public CollectTest
{
protected:
    std::unique_ptr<Game> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Game>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame(kStep);
        return game;
    }
    // The press on the field point, `held` frames held, the release there: held + 1 turning
    // frames of 1/60 s.
    void Hold(float x, float y, int held)
    {
        driver().MoveMouse(static_cast<int>(100 + x), static_cast<int>(100 + y));
        driver().Frame(kStep);
        driver().ButtonDown();
        driver().Frame(kStep);
        for (int i = 0; i < held; ++i)
            driver().Frame(kStep);
        driver().ButtonUp();
        driver().Frame(kStep);
        driver().MoveMouse(5, 5);
        driver().Frame(kStep);
    }
    void PressGo(Game& game)
    {
        Hold(400, 300, 0);
        EXPECT_EQ(game.E(8).currentState, CMoveWind::kLookPressed) << "the signal flashes";
        driver().Frames(25, kStep);
    }
};
} // namespace

TEST_F(WindSliderTest, AHeldHandleOfTheSlidersRowPushesItUpToItsLimit)
{
    auto game = Start(Board());
    Hold(0, 0, 29);
    EXPECT_NEAR(game->E(1).angle, 1.0f, 1e-4f) << "thirty turning frames, the release's too";
    EXPECT_NEAR(game->E(20).position.x, 250.0f, 1e-3f);
    EXPECT_EQ(game->E(1).currentState, 1) << "let go";
    Hold(0, 0, 200);
    EXPECT_EQ(game->E(20).position.x, 300.0f) << "stopped exactly at its high limit";
    // Handle 2 stands in another row: pressed, it neither turns nor pushes, and stays pressed.
    Hold(0, 100, 30);
    EXPECT_EQ(game->E(2).angle, 0.0f);
    EXPECT_EQ(game->E(20).position.x, 300.0f);
    EXPECT_EQ(game->E(2).currentState, CMoveWind::kLookPressed);
    // Back the other way is not handle 1's; the low limit holds for a slider driven past it.
    game->E(20).position.x = 101.0f;
    game->E(20).speed = -50.0f;
    Hold(0, 0, 30);
    EXPECT_EQ(game->E(20).position.x, 100.0f);
}

TEST_F(WindSliderTest, AHandleHeldWhenADialogTookTheReleaseIsLetGo)
{
    auto game = Start(Board());
    driver().MoveMouse(100, 100);
    driver().Frame(kStep);
    driver().ButtonDown();
    driver().Frames(10, kStep);
    ASSERT_EQ(game->State(), CMoveWind::kTurning);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    driver().ButtonUp();
    driver().Frames(3, kStep);
    g_ModalDialogs.clear();
    driver().Frames(3, kStep);
    const float x = game->E(20).position.x;
    driver().Frames(30, kStep);
    EXPECT_EQ(game->State(), CMoveWind::kIdle);
    EXPECT_EQ(game->E(20).position.x, x) << "the slider no longer pushed";
    EXPECT_EQ(game->Held(), -1);
}

TEST_F(WindSliderTest, TheGoButtonOpensAnAlignedGateAndTheRoutesEndWins)
{
    auto game = Start(Board());
    PressGo(*game);
    EXPECT_EQ(game->StepIndex(), 0) << "60 units off its gate";
    EXPECT_EQ(game->E(501).currentState, 0);
    EXPECT_EQ(game->E(8).currentState, 1) << "the signal goes out after 0.3 s";
    Hold(0, 0, 35);
    ASSERT_NEAR(game->E(20).position.x, 260.0f, 1e-3f);
    PressGo(*game);
    EXPECT_EQ(game->StepIndex(), 1);
    EXPECT_EQ(game->E(501).currentState, CMoveWind::kLookPressed);
    EXPECT_EQ(game->E(20).position.y, 100.0f) << "down to the next row";
    // Handle 1 no longer acts; handle 2 of the new row pushes it back.
    Hold(0, 0, 10);
    EXPECT_NEAR(game->E(20).position.x, 260.0f, 1e-3f);
    Hold(0, 100, 65);
    ASSERT_NEAR(game->E(20).position.x, 150.0f, 1e-3f);
    EXPECT_FALSE(game->IsWon());
    Hold(400, 300, 0);
    EXPECT_EQ(game->State(), CMoveWind::kWon) << "the route's end entry wins in the press's frame";
    EXPECT_EQ(game->E(20).position.y, 200.0f);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(WindSliderTest, ResetKeepsAnglesAndTheWin)
{
    struct Case
    {
        const char* what;
        std::string handleExtra; // handle 1's mark; with one, handle 2 is on its mark too
    };
    const Case cases[] = {
        {"a handle off its mark", ""},
        {"every handle on its mark", Point("need_position", 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> board = Board(c.handleExtra);
        if (!c.handleExtra.empty())
            board[1] = Handle(2, 100, -2, Point("need_position", 0, 100));
        auto game = Start(board);
        Hold(0, 0, 29);
        EXPECT_EQ(game->IsWon(), !c.handleExtra.empty());
        game->Reset();
        driver().Frame(kStep);
        EXPECT_EQ(game->E(20).position, engVector(200, 0));
        EXPECT_EQ(game->StepIndex(), 0);
        EXPECT_NEAR(game->E(1).angle, 1.0f, 1e-4f) << "angles stay";
        EXPECT_EQ(game->IsWon(), !c.handleExtra.empty()) << "so does the win";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(WindSliderTest, TheStateIsAnEmptyPointListAndTheLoadCheckLogsLacks)
{
    auto game = Start(Board());
    Hold(0, 0, 29);
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"0\" />\n</Serialize>\n");
    EXPECT_TRUE(game->Deserialize(saved.c_str()));
    EXPECT_NEAR(game->E(20).position.x, 250.0f, 1e-3f) << "nothing applied";
    EXPECT_FALSE(game->Deserialize("<serialize><eng_vec_array size=\"0\" /></serialize>"));
    driver().afterGuiUpdate = nullptr;

    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        const char* logged;
    };
    const Case cases[] = {
        {"no slider", {Handle(1, 0, 2), Handle(2, 100, -2), Element(9, CMoveWind::kGoMutex, "square", 400, 300, "")},
         "mutex 300 (the slider)"},
        {"no go button", {Handle(1, 0, 2), Handle(2, 100, -2), Slider()}, "mutex 1000 (the go button)"},
        {"a slider without a route",
         {Handle(1, 0, 2), Handle(2, 100, -2), Element(9, CMoveWind::kGoMutex, "square", 400, 300, ""),
          Element(20, CMoveWind::kSliderMutex, "square", 200, 0, "")},
         "Points (the slider's route)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto bad = Start(c.elements);
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        Hold(0, 0, 10);
        Hold(400, 300, 0);
        driver().Frames(30, kStep);
        EXPECT_FALSE(bad->IsWon());
        driver().afterGuiUpdate = nullptr;
    }
}

} // namespace wind_slider_test
