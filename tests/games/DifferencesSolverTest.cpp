// The differences game played to its end by its solver (tests/support/GameSolvers.h) on the null
// backends: two pictures as the demo has them, two differences in each, every click made in the
// active picture, as the game keeps the mouse there. The same solver plays the demo's game in
// the real window (tests/app/screen).
#include "games/hidden/variants/CFindDistinction.h"
#include "games/GameFactory.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "support/GameSolvers.h"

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

// The game in the test program: its registry's fields and objects, clicks through its frame.
class InProcessController : public IGameController
{
public:
    explicit InProcessController(CFindDistinction& played) : game(played) {}

    std::vector<TSolverField> Fields() override
    {
        std::vector<TSolverField> out;
        for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
            if (field.m_OwnerGame == &game)
                out.push_back({id, static_cast<float>(field.m_Rect.left), static_cast<float>(field.m_Rect.top),
                               static_cast<float>(field.m_Rect.right), static_cast<float>(field.m_Rect.bottom)});
        return out;
    }
    std::vector<TSolverTarget> Targets() override
    {
        std::vector<TSolverTarget> out;
        for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
            for (CWorldObject* object : field.m_Objects)
                if (field.m_OwnerGame == &game && g_WorldObjectRegistry.IsRegistered(object))
                    out.push_back({object->GetDesc()->name, object->position.x + 20.0f, object->position.y + 20.0f, id});
        return out;
    }
    void Click(float x, float y) override
    {
        game.UpdateFrame(0.016f, engVector(x, y), false);
        game.UpdateFrame(0.016f, engVector(x, y), true);
        game.UpdateFrame(0.016f, engVector(x, y), false);
        ++clicks;
    }
    bool WaitUntil(const std::string&, const std::function<bool()>& done) override
    {
        for (int frame = 0; frame < 600 && !done(); ++frame)
        {
            game.UpdateFrame(0.05f, engVector(900.0f, 700.0f), false);
            g_WorldObjectRegistry.Update(0.05f);
        }
        return done();
    }
    bool Finished() override { return game.m_Completed; }

    CFindDistinction& game;
    int clicks = 0;
};
} // namespace

TEST(DifferencesSolverTest, TheSolverFindsEveryDifferenceFromTheActivePictureToTheEnd)
{
    ASSERT_NE(FindGameSolver(4), nullptr) << "the differences game has no solver";
    std::unique_ptr<CBaseGame> made(CreateGameByType(4));
    auto* game = dynamic_cast<CFindDistinction*>(made.get());
    ASSERT_NE(game, nullptr);
    TGame desc;
    desc.game_type = 4;
    game->m_Desc = &desc;
    TObjectField* left = g_WorldObjectRegistry.AddField(Rect(0, 0, 511, 620), game);
    TObjectField* right = g_WorldObjectRegistry.AddField(Rect(512, 0, 1023, 620), game);
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    const struct
    {
        const char* name;
        TObjectField* field;
        float x, y;
    } differences[] = {{"flag", left, 402, 282}, {"fish", left, 104, 410}, {"sun", right, 916, 110}, {"buoy", right, 586, 305}};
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
    std::string why;
    EXPECT_TRUE(FindGameSolver(4)(controller, &why)) << why;
    EXPECT_EQ(controller.clicks, 4) << "one click for each difference";
    EXPECT_TRUE(controller.Targets().empty());
    game->m_Desc = nullptr;
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
}

} // namespace differences_solver_test
