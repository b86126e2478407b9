// The rolling-ball maze on a field at (100, 100): the maze is a picture of 128 x 128 (hot spot in
// the middle) at field (200, 100), transparent but for a floor 32 to 40 below its middle over its
// whole width; the ball starts at the maze's middle (its point below it 10 down, its side points
// 30 aside). The buttons are painted squares of 64: "+" at field (60, 300), "-" at (360, 300),
// the restart at (60, 40).
// - the ball drops 3 a fixed update at any frame rate and rests on the floor; a turn is 0.03 an
//   update, and a turn that would put the floor on a side point is undone;
// - the exit line and the fixed line 700; the controls "points" switches; the restart;
// - nothing under a dialog; what is kept; a description without maze, ball or points.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMaze.h"
#include "gui/CXDialog.h"

#include <cmath>
#include <string>
#include <vector>

namespace rolling_maze_test {

using namespace collect_fixture;

namespace
{
class Maze : public Painted<CMaze>
{
public:
    Maze() { floor.sprite->SetAnchor(64.0f, 64.0f); }
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "floor" ? floor.sprite.get() : Painted<CMaze>::GetSprite(name);
    }
    framework_fixture::PaintedSprite floor{128, 0, 96, 128, 104};
};

std::string MazeElement() { return Element(1, 0, "floor", 200, 100, "", {"floor"}); }
std::string Ball(float x = 200, float y = 100)
{
    return Element(2, 1, "square", x, y, "<min_height>10</min_height><max_height>30</max_height>", {"square"});
}
std::string Buttons()
{
    return Element(3, 3, "square", 60, 300, "") + Element(4, 5, "square", 360, 300, "") + Element(5, 6, "square", 60, 40, "");
}
std::string Head(float buttons, float drag, float exit = 0.0f)
{
    return "<points size=\"1\">" + Point("eng_vector", buttons, drag) + "</points><divide_min_lim>" + Num(exit) +
           "</divide_min_lim>";
}

class RollingMazeTest : public CollectTest
{
protected:
    std::unique_ptr<Maze> Start(const std::vector<std::string>& elements, const std::string& head)
    {
        auto game = Enter(std::make_unique<Maze>(), "maze.xml", Description(elements, head));
        driver().MoveMouse(5, 5);
        return game;
    }
    // Holds the button on a design point for `seconds` at `hz` frames a second.
    void Hold(float x, float y, float seconds, float hz = 60.0f)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().ButtonDown();
        Frames(seconds, hz);
        driver().ButtonUp();
        driver().Frame(1.0f / hz);
    }
    void Frames(float seconds, float hz)
    {
        const int frames = static_cast<int>(std::lround(seconds * hz));
        for (int i = 0; i < frames; ++i)
            driver().Frame(1.0f / hz);
    }
};
} // namespace

TEST_F(RollingMazeTest, TheBallDropsAndTheMazeTurnsAtTheSamePaceAt60And144Hz)
{
    for (float hz : {60.0f, 144.0f})
    {
        // No floor under the ball beside the maze: one second drops it 60 updates of 3.
        auto game = Start({MazeElement(), Ball(400, 0), Buttons()}, Head(1, 0));
        Frames(1.0f, hz);
        EXPECT_NEAR(game->E(2).position.y, 180.0f, 3.0f) << hz << " Hz";
        // The ball in the maze rests on the floor; a second held on "+" turns it 1.8 rad, unless
        // the floor meets a side point first.
        auto rest = Start({MazeElement(), Ball(), Buttons()}, Head(1, 0));
        Frames(0.5f, hz);
        EXPECT_EQ(rest->E(2).position.y, 24.0f + 100.0f) << "8 drops of 3, then the floor 10 below: " << hz << " Hz";
        auto turner = Start({MazeElement(), Ball(600, 0), Buttons()}, Head(1, 0));
        Hold(160, 400, 1.0f, hz);
        EXPECT_NEAR(turner->E(1).angle, 1.8f, 0.031f) << hz << " Hz";
    }
}

TEST_F(RollingMazeTest, ATurnThatWouldPutAWallOnTheBallIsUndone)
{
    auto game = Start({MazeElement(), Ball(), Buttons()}, Head(1, 0));
    Frames(0.5f, 60.0f);
    ASSERT_EQ(game->E(2).position.y, 124.0f);
    // The floor rises toward a side point as the maze turns; it stops one step short of it.
    Hold(160, 400, 1.0f);
    const float stopped = game->E(1).angle;
    EXPECT_GT(stopped, 0.1f);
    EXPECT_LT(stopped, 0.5f);
    EXPECT_FALSE(game->HitsWall(engVector(200.0f + 30.0f, 124.0f)));
    EXPECT_FALSE(game->HitsWall(engVector(200.0f - 30.0f, 124.0f)));
    EXPECT_TRUE(game->E(3).visible) << "the button shows again once let go";
    EXPECT_EQ(game->E(2).position.y, 124.0f) << "the ball still rests";
    // "-" turns it back and on the other way, again up to the wall.
    Hold(460, 400, 1.0f);
    EXPECT_NEAR(game->E(1).angle, -stopped, 0.031f);
    // The restart: maze at 0, ball at its start (then it drops again).
    Hold(160, 140, 1.0f / 60.0f);
    EXPECT_EQ(game->E(1).angle, 0.0f);
    EXPECT_LE(game->E(2).position.y, 103.0f);
}

TEST_F(RollingMazeTest, TheBallIsOutAtTheExitLineOrPast700)
{
    struct Case
    {
        float exit;
        float start;
        std::vector<float> ys; // the ball's y after each update, and whether the game is won then
        std::vector<bool> won;
    };
    const Case cases[] = {
        {500, 499, {500, 500}, {false, true}},
        {0, 697, {700, 703, 703}, {false, false, true}},
    };
    for (const Case& c : cases)
    {
        auto game = Start({MazeElement(), Ball(400, c.start), Buttons()}, Head(1, 1, c.exit));
        for (size_t i = 0; i < c.ys.size(); ++i)
        {
            driver().Frame(1.0f / 60.0f);
            EXPECT_EQ(game->E(2).position.y, c.ys[i]) << "exit " << c.exit << ", update " << i;
            EXPECT_EQ(game->IsWon(), c.won[i]) << "exit " << c.exit << ", update " << i;
        }
    }
}

TEST_F(RollingMazeTest, ThePointsSwitchTheControlsAndADragTurnsAcrossTheSeam)
{
    struct Case
    {
        float buttons, drag;
        bool buttonTurns, dragTurns;
    };
    for (const Case& c : {Case{1, 0, true, false}, Case{0, 1, false, true}})
    {
        // An opaque maze, so that the pointer holds it anywhere within 32 of its middle.
        auto game = Start({Element(1, 0, "square", 200, 100, ""), Ball(600, 0), Buttons()}, Head(c.buttons, c.drag));
        Hold(160, 400, 0.5f);
        EXPECT_EQ(game->E(1).angle != 0.0f, c.buttonTurns) << c.buttons << "," << c.drag;
        // A drag on the maze round its middle (design (300, 200)) from above the +x axis to below
        // it, clockwise on the screen across the seam at 0.
        driver().MoveMouse(325, 195);
        driver().ButtonDown();
        driver().Frame(1.0f / 60.0f);
        const float before = game->E(1).angle;
        driver().MoveMouse(325, 205);
        driver().Frame(1.0f / 60.0f);
        driver().ButtonUp();
        driver().Frame(1.0f / 60.0f);
        if (c.dragTurns)
            EXPECT_NEAR(game->E(1).angle, before + 0.03f, 1e-6) << "the seam crossed the same way round";
        else
            EXPECT_EQ(game->E(1).angle, before);
    }
}

TEST_F(RollingMazeTest, NothingMovesUnderADialogAndARestoreStartsAsLoaded)
{
    auto game = Start({MazeElement(), Ball(400, 0), Buttons()}, Head(1, 0));
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Hold(160, 400, 0.5f);
    EXPECT_EQ(game->E(2).position.y, 0.0f);
    EXPECT_EQ(game->E(1).angle, 0.0f);
    g_ModalDialogs.clear();
    Hold(160, 400, 0.5f);
    ASSERT_GT(game->E(2).position.y, 0.0f);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos);
    auto restored = Start({MazeElement(), Ball(400, 0), Buttons()}, Head(1, 0));
    EXPECT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(2).position.y, 0.0f) << "the places are not applied";
    EXPECT_FALSE(restored->Deserialize("<Saved><eng_vec_array size=\"0\"/></Saved>"));
}

TEST_F(RollingMazeTest, AMazeWithoutItsPartsIsLoggedAndThosePartsStayStill)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        std::string head;
        const char* logged;
    };
    const Case cases[] = {
        {"no maze", {Ball(400, 0), Buttons()}, Head(1, 1), "mutex 0 (the maze)"},
        {"no ball", {MazeElement(), Buttons()}, Head(1, 1), "mutex 1 (the ball)"},
        {"no points", {MazeElement(), Ball(600, 0), Buttons()}, "", "points"},
    };
    for (const Case& c : cases)
    {
        auto game = Start(c.elements, c.head);
        EXPECT_NE(NewLog().find(std::string("CMaze game_n=9: ") + ""), std::string::npos) << c.what;
        EXPECT_NE(Log().find(c.logged), std::string::npos) << c.what << ": " << Log();
        Hold(160, 400, 0.5f);
        Hold(350, 200, 0.5f);
        if (TSpriteStates* maze = game->GetElementById(1); maze && std::string(c.what) == "no points")
        {
            EXPECT_EQ(maze->angle, 0.0f) << "no controls without points";
        }
        EXPECT_FALSE(game->IsWon()) << c.what;
    }
}

} // namespace rolling_maze_test
