// The pick and pin lock in the real window, from the gallery: its exhibit opens it in its mini
// window, the solver of tests/support/PuzzleLockSolvers.h steers the pick with the real pointer
// and pushes every pin home, each cylinder slides out past the screen's width and the next slides
// into its place, and the window closes as won with the exhibit wearing its ribbon. What the
// solver saw of the lock on the way (pins set, how far the cylinders went) is read from the
// hook's answers it asked for.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PuzzleLockSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pick_and_pin_play_test {

namespace
{
constexpr int kPickAndPinType = 166;
constexpr float kScreenWidth = 1024.0f;

// The session's controller, noting from every "steps" answer the solver asks for the fewest
// pins left on the current cylinder, the farthest the current cylinder went and the cylinder
// numbers seen.
class WatchingController : public IGameController
{
public:
    explicit WatchingController(SessionGameController& inner) : m_Inner(inner) {}

    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        TSolverAnswer answer = m_Inner.Ask(kind, argument);
        if (kind == "steps" && answer.Text("kind") == "pickandpin")
        {
            const std::string pins = answer.Text("pins");
            const int left = pins == "-" ? 0 : static_cast<int>(SplitAnswerField(pins, '+').size());
            fewestPins = std::min(fewestPins, left);
            const std::vector<std::string> cylinder = SplitAnswerField(answer.Text("cylinder"), ':');
            if (cylinder.size() == 3)
                farthest = std::max(farthest, AnswerNumber(cylinder[1]));
            lastCurrent = std::max(lastCurrent, answer.Int("current"));
        }
        return answer;
    }
    void MoveTo(float x, float y) override { m_Inner.MoveTo(x, y); }
    void Button(bool down) override { m_Inner.Button(down); }
    bool WaitUntil(const std::string& step, const std::function<bool()>& done, const std::function<void()>& poke) override
    {
        return m_Inner.WaitUntil(step, done, poke);
    }
    void Settle() override { m_Inner.Settle(); }
    std::string LastReport() override { return m_Inner.LastReport(); }

    int fewestPins = 1000;
    float farthest = -1.0f;
    int lastCurrent = 0;

private:
    SessionGameController& m_Inner;
};
} // namespace

TEST(PickAndPinPlayTest, ThePinsArePushedTheCylindersLeavePastTheScreenAndTheWindowClosesAsWon)
{
    ScratchFolder root;
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession::Options options = InGameFolder(gameRoot);
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    SessionGameController controller(game);
    ASSERT_TRUE(ReachGalleryHall(game, controller));
    ASSERT_TRUE(OpenExhibit(game, controller, "gallery_pickandpin", kPickAndPinType));

    WatchingController watching(controller);
    std::string why;
    ASSERT_TRUE(SolvePickAndPin(watching, &why)) << why;
    EXPECT_EQ(watching.fewestPins, 0) << "the last pins pushed home";
    EXPECT_EQ(watching.lastCurrent, 1) << "the second cylinder slid into the first one's place";
    EXPECT_GT(watching.farthest, kScreenWidth) << "a cylinder out past the screen's width";
    ASSERT_TRUE(WaitForGalleryHall(game, controller, "the hall after the lock's window closed as won"));
    EXPECT_EQ(game.Ask("object", "gallery_pickandpin").Int("state"), 1) << "the lock's exhibit wears no ribbon";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace pick_and_pin_play_test
