// The differences game played to its end by its solver (tests/support/GameSolvers.h) on the null
// backends: two pictures as the demo has them, two differences in each, every click made in the
// picture other than the difference's own, the pointer coming from its own. The same solver
// plays the demo's game in the real window (tests/app/screen).
#include "games/hidden/variants/CFindDistinction.h"
#include "games/GameFactory.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "support/GameSolvers.h"
#include "app/TestHook.h"
#include "scenes/SceneGlobals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace differences_solver_test {

namespace
{
// A 40 x 40 square at its position.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        return x >= position.x && x < position.x + 40.0f && y >= position.y && y < position.y + 40.0f;
    }
};

TRECT Rect(int left, int top, int right, int bottom)
{
    TRECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

// The game in the test program: the hook's answers by a call, the pointer straight into its
// frame.
class InProcessController : public IGameController
{
public:
    explicit InProcessController(CFindDistinction& played) : game(played) {}

    TSolverAnswer Ask(const std::string& kind, const std::string& argument) override
    {
        return TSolverAnswer::Parse(AnswerTestHookQuestion(kind, argument));
    }
    void MoveTo(float x, float y) override { mouse = engVector(x, y); }
    void Button(bool down) override
    {
        game.UpdateFrame(0.016f, mouse, down);
        clicks += down ? 1 : 0;
    }
    bool WaitUntil(const std::string&, const std::function<bool()>& done, const std::function<void()>& poke) override
    {
        for (int frame = 0; frame < 600 && !done(); ++frame)
        {
            if (poke)
                poke();
            Settle();
        }
        return done();
    }
    void Settle() override
    {
        game.UpdateFrame(0.05f, mouse, false);
        g_WorldObjectRegistry.Update(0.05f);
    }
    std::string LastReport() override { return std::string(); }

    CFindDistinction& game;
    engVector mouse{900.0f, 700.0f};
    int clicks = 0;
};
} // namespace

TEST(DifferencesSolverTest, TheSolverFindsEveryDifferenceFromTheOtherPictureToTheEnd)
{
    ASSERT_NE(FindGameSolver(4), nullptr) << "the differences game has no solver";
    std::unique_ptr<CBaseGame> made(CreateGameByType(4));
    auto* game = dynamic_cast<CFindDistinction*>(made.get());
    ASSERT_NE(game, nullptr);
    TGame desc;
    desc.game_type = 4;
    game->m_Desc = &desc;
    TObjectField* left = g_WorldObjectRegistry.AddField(Rect(176, 0, 591, 575), game);
    TObjectField* right = g_WorldObjectRegistry.AddField(Rect(592, 0, 1007, 575), game);
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    const struct
    {
        const char* name;
        TObjectField* field;
        float x, y;
    } differences[] = {{"flag", left, 513, 264}, {"fish", left, 266, 370}, {"sun", right, 930, 122}, {"buoy", right, 657, 283}};
    for (const auto& d : differences)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        descs.back()->name = d.name;
        descs.back()->type = "difference";
        descs.back()->states.emplace_back();
        descs.back()->states.back().mode = "ToInventory";
        auto* object = new BoxObject();
        object->desc = descs.back().get();
        object->Init(descs.back().get());
        object->SetPos(d.x, d.y);
        ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(d.field, object));
        object->EnterCurrentState();
    }
    game->CBaseGame::m_FindList = {TFindEntry{"difference", 4}};

    InProcessController controller(*game);
    g_MainGame = game;
    std::string why;
    EXPECT_TRUE(FindGameSolver(4)(controller, &why)) << why;
    EXPECT_EQ(controller.clicks, 4) << "one click for each difference";
    EXPECT_TRUE(controller.Targets().empty());
    g_MainGame = nullptr;
    game->m_Desc = nullptr;
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
}

} // namespace differences_solver_test
