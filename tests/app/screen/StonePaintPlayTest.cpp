// The stones on lines and the painted picture in the real window: from the hall the door leads
// into the room of locks and levers; each exhibit opens in turn and, its window at rest, a
// screenshot is taken (the stones with the first one slid part of its way, the picture with
// the brush in hand over the red pot); the solver of tests/support/StonePaintSolvers.h then
// plays it to its win with the real pointer, the window closes as won and the exhibit wears its
// ribbon. Every wait is on the game's reports. With STONES_SHOTS naming a folder the
// screenshots are kept there.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace stone_paint_play_test {

namespace
{
constexpr int kRoom = 2;
const char* const kDoor = "gallery_locks_door";

// The first stone pressed and pushed up its groove a few steps, the button kept down.
void PushFirstStone(SessionGameController& controller)
{
    const std::vector<std::string> s = SplitAnswerField(controller.Ask("stones", "").Text("s0"), ',');
    ASSERT_GE(s.size(), 3u);
    controller.MoveTo(AnswerNumber(s[1]), AnswerNumber(s[2]));
    controller.Settle();
    controller.Button(true);
    controller.Settle();
    for (int k = 0; k < 4; ++k)
    {
        const std::vector<std::string> m = SplitAnswerField(controller.Ask("stones", "").Text("mouse"), ',');
        ASSERT_EQ(m.size(), 2u);
        controller.MoveTo(AnswerNumber(m[0]), AnswerNumber(m[1]) - 8.0f);
        controller.Settle();
    }
}

// The brush taken up and carried over the first pot (mutex 1).
void CarryBrushToRedPot(SessionGameController& controller)
{
    const auto element = [&](int mutex) {
        const TSolverAnswer a = controller.Ask("paint", "");
        for (int i = 0; i < a.Int("count"); ++i)
        {
            const std::vector<std::string> f = SplitAnswerField(a.Text(AnswerKey("e", i)), ',');
            if (f.size() >= 4 && std::atoi(f[1].c_str()) == mutex)
                return f;
        }
        return std::vector<std::string>();
    };
    const std::vector<std::string> brush = element(-1);
    ASSERT_GE(brush.size(), 4u);
    controller.Click(AnswerNumber(brush[2]), AnswerNumber(brush[3]));
    const std::vector<std::string> pot = element(1);
    ASSERT_GE(pot.size(), 4u);
    const TSolverAnswer a = controller.Ask("paint", "");
    const std::vector<std::string> tip = SplitAnswerField(a.Text("tip"), ',');
    const std::vector<std::string> mouse = SplitAnswerField(a.Text("mouse"), ',');
    ASSERT_EQ(tip.size(), 2u) << "the brush in hand";
    ASSERT_EQ(mouse.size(), 2u);
    controller.MoveTo(AnswerNumber(mouse[0]) + AnswerNumber(pot[2]) - AnswerNumber(tip[0]),
                      AnswerNumber(mouse[1]) + AnswerNumber(pot[3]) - AnswerNumber(tip[1]) - 30.0f);
    controller.Settle();
}
} // namespace

TEST(StonePaintPlayTest, TheStonesAndThePaintedPictureAreWonFromTheRoom)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(WalkThroughDoor(game, controller, kDoor, kRoom));
    const struct
    {
        const char* exhibit;
        int type;
        const char* question;
        const char* shot;
    } games[] = {{"gallery_stone_lines", 32, "stones", "stone_lines"}, {"gallery_paint_brush", 67, "paint", "paint_brush"}};
    for (const auto& g : games)
    {
        SCOPED_TRACE(g.exhibit);
        ASSERT_TRUE(OpenExhibit(game, controller, g.exhibit, g.type));
        ASSERT_TRUE(game.WaitUntil("the game taking input", [&] {
            const TSolverAnswer a = controller.Ask(g.question, "");
            return a.Int("open") == 1 && (g.type == 32 || a.Int("ready") == 1);
        }));
        ASSERT_TRUE(game.WaitGameTime("the window at rest", std::chrono::milliseconds(500)));
        if (g.type == 32)
        {
            PushFirstStone(controller);
            KeepScreenshot(game, root, g.shot, "STONES_SHOTS");
            controller.Button(false);
            controller.Settle();
        }
        else
        {
            CarryBrushToRedPot(controller);
            KeepScreenshot(game, root, g.shot, "STONES_SHOTS");
        }
        ASSERT_TRUE(WinExhibitInRoom(game, controller, g.exhibit, kRoom));
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace stone_paint_play_test
