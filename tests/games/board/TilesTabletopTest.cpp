// The turning board with a rolling ball, a field at (100, 100): the board (201) a square of 64
// about (128, 128) of the field, the low point 300 right of it; the ball (301) 16 x 16 about its
// place, rolling 120 pixels a second; the walls (101) a picture of 256 placed on the field's
// corner, opaque in the strip x 100..110, y 0..200; goal (501) and hole (401) squares of 32:
// - the ball rolls toward the low point, stops at a wall straight across and slides along a
//   slanted one; it stays where the low point is;
// - dragging the board turns the low point with the pointer; a full circle brings it back;
// - the goal wins in the same update; the hole sounds and opens the lose dialog, and every
//   close of it starts the board over (a close without a result too);
// - a description missing one of the five is logged and takes no input; nothing is saved.
#include "../collect/CollectFixture.h"
#include "../framework/MaskedSprite.h"

#include "games/mini/board/CTabletop.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tiles_tabletop_test {

using namespace collect_fixture;
using framework_fixture::MaskedSprite;
using framework_fixture::SavedText;

namespace
{
class TabletopGame : public Painted<CTabletop>
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        const auto it = masks->find(name);
        return it != masks->end() ? it->second->get() : Painted<CTabletop>::GetSprite(name);
    }
    const std::map<std::string, MaskedSprite*>* masks = nullptr;
};

std::string Masked(int id, const char* mask, float x, float y, const std::string& extra = "")
{
    return Element(id, 0, mask, x, y, std::string("<mask_spt>") + mask + "</mask_spt>" + extra, {mask});
}

class TilesTabletopTest : public CollectTest
{
protected:
    std::vector<std::string> Parts(float ballX, float ballY, float goalX = 200.0f, float goalY = 230.0f)
    {
        return {Masked(101, "walls", 128, 128,
                       "<user_sound1>snd_take</user_sound1><user_sound2>snd_drop</user_sound2><user_sound3>snd_fall</user_sound3>"),
                Element(201, 1, "square", 128, 128, ""),
                Masked(301, "ball", ballX, ballY, "<speed>120</speed>"),
                Masked(401, "block", 20, 220),
                Masked(501, "block", goalX, goalY)};
    }
    std::unique_ptr<TabletopGame> Start(const std::vector<std::string>& parts)
    {
        auto game = std::make_unique<TabletopGame>();
        game->masks = &masks;
        return Enter(std::move(game), "tabletop.xml", Description(parts), {.pastDelay = true});
    }
    static engVector Ball(TabletopGame& game) { return game.E(301).position; }
    // A drag on the board: pressed at the angle `from` (radians) 20 from its centre, moved round
    // by `turn` in `steps`, let go.
    void Drag(float from, float turn, int steps)
    {
        const auto at = [this](float a) {
            driver().MoveMouse(static_cast<int>(std::lround(228.0f + 20.0f * std::cos(a))),
                               static_cast<int>(std::lround(228.0f + 20.0f * std::sin(a))));
        };
        at(from);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        for (int i = 1; i <= steps; ++i)
        {
            at(from + turn * static_cast<float>(i) / static_cast<float>(steps));
            driver().Frame();
        }
        driver().ButtonUp();
        driver().Frame();
    }

    MaskedSprite walls{folder, "walls", 256, 100, 0, 110, 200};
    MaskedSprite ball{folder, "ball", 16, 0, 0, 16, 16};
    MaskedSprite block{folder, "block", 32, 0, 0, 32, 32};
    std::map<std::string, MaskedSprite*> masks{{"walls", &walls}, {"ball", &ball}, {"block", &block}};
};

} // namespace

TEST_F(TilesTabletopTest, TheBallRollsTowardTheLowPointStopsAtAWallAcrossAndSlidesAlongASlantedOne)
{
    struct Case
    {
        const char* what;
        float x;
        float y;
        float frames;
        float expectX[2];
        float expectY[2];
    };
    const Case cases[] = {
        {"level with the low point: stopped at the wall", 40, 128, 60, {91, 92.5f}, {127.5f, 128.5f}},
        {"above it: slides down along the wall", 40, 40, 90, {91, 92.5f}, {55, 200}},
        {"past the wall: rolls on", 150, 128, 30, {205, 215}, {127.5f, 128.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Parts(c.x, c.y, 230, 40));
        driver().Frames(static_cast<int>(c.frames));
        const engVector at = Ball(*game);
        EXPECT_GE(at.x, c.expectX[0]);
        EXPECT_LE(at.x, c.expectX[1]);
        EXPECT_GE(at.y, c.expectY[0]);
        EXPECT_LE(at.y, c.expectY[1]);
    }
    // On the low point the direction is zero: the ball stays.
    auto game = Start(Parts(428, 128, 230, 40));
    driver().Frames(10);
    EXPECT_FLOAT_EQ(Ball(*game).x, 428.0f);
    EXPECT_FLOAT_EQ(Ball(*game).y, 128.0f);
}

TEST_F(TilesTabletopTest, DraggingTheBoardTurnsTheLowPointWithThePointerAndAFullCircleBringsItBack)
{
    auto game = Start(Parts(150, 128, 230, 40));
    Drag(0.0f, 1.5707963f, 6);
    EXPECT_EQ(game->Phase(), CTabletop::kIdle) << "let go";
    // A quarter turn clockwise on the screen puts the low point below the centre.
    EXPECT_NEAR(game->LowPoint().x, 128.0f, 3.0f);
    EXPECT_NEAR(game->LowPoint().y, 428.0f, 3.0f);
    EXPECT_GT(game->E(201).angle, 1.4f);
    EXPECT_LT(game->E(201).angle, 1.7f);
    Drag(1.5707963f, 3.0f * 1.5707963f, 18);
    EXPECT_NEAR(game->LowPoint().x, 428.0f, 3.0f) << "a full circle";
    EXPECT_NEAR(game->LowPoint().y, 128.0f, 3.0f);
}

TEST_F(TilesTabletopTest, TheGoalWinsAndTheHoleOpensTheDialogWhoseEveryCloseStartsOver)
{
    {
        auto game = Start(Parts(150, 128, 212, 112));
        driver().Frames(30);
        EXPECT_TRUE(game->IsWon()) << "the goal ahead of the ball";
    }
    CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
    ASSERT_NE(screen, nullptr);
    auto* dialog = new CXDialog();
    dialog->name = CTabletop::kLoseDialog;
    g_GuiManager.RegisterControl(dialog);
    screen->controls.push_back(dialog);
    {
        // The hole left of the ball, the low point turned there.
        auto game = Start(Parts(70, 236, 230, 40));
        Drag(0.0f, 3.1415927f, 12);
        ASSERT_TRUE(RunWhile([&] { return g_ModalDialogs.empty(); }, 300)) << "the hole opened the dialog";
        const engVector held = Ball(*game);
        driver().Frames(5);
        EXPECT_FLOAT_EQ(Ball(*game).x, held.x) << "the dialog holds the board";
        // Closed without a result: only event 10 comes.
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITHOUT_RESULT, reinterpret_cast<uintptr_t>(dialog));
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED, reinterpret_cast<uintptr_t>(dialog));
        g_ModalDialogs.clear();
        EXPECT_FLOAT_EQ(Ball(*game).x, 70.0f) << "the board starts over";
        EXPECT_FLOAT_EQ(Ball(*game).y, 236.0f);
        EXPECT_NEAR(game->LowPoint().x, 428.0f, 0.01f);
        EXPECT_FLOAT_EQ(game->E(201).angle, 0.0f);
        EXPECT_FALSE(game->IsWon());
    }
    screen->Release(true);
}

TEST_F(TilesTabletopTest, AMissingElementIsLoggedAndTheBoardTakesNoInputAndNothingIsSaved)
{
    for (int missing = 0; missing < 5; ++missing)
    {
        SCOPED_TRACE(missing);
        std::vector<std::string> parts = Parts(150, 128, 212, 112);
        parts.erase(parts.begin() + missing);
        NewLog();
        auto game = Start(parts);
        EXPECT_NE(NewLog().find("CTabletop game_n=9: "), std::string::npos);
        EXPECT_FALSE(game->IsPlayable());
        driver().Frames(30);
        EXPECT_FALSE(game->IsWon());
        if (missing != 2)
        {
            EXPECT_FLOAT_EQ(Ball(*game).x, 150.0f) << "the ball stays";
        }
    }
    // A doubled id: logged, the first used.
    std::vector<std::string> parts = Parts(150, 128, 212, 112);
    parts.push_back(Element(201, 1, "square", 0, 0, ""));
    NewLog();
    auto game = Start(parts);
    EXPECT_NE(NewLog().find("board (id 201) is given 2 times"), std::string::npos);
    EXPECT_TRUE(game->IsPlayable());

    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
}

TEST_F(TilesTabletopTest, ABallWithoutAMaskIsTestedByItsLook)
{
    std::vector<std::string> parts = Parts(40, 128, 230, 40);
    parts[2] = Element(301, 0, "ball", 40, 128, "<speed>120</speed>", {"ball"});
    NewLog();
    auto game = Start(parts);
    EXPECT_EQ(NewLog().find("token"), std::string::npos) << "its look stands in for the mask";
    driver().Frames(60);
    EXPECT_LE(Ball(*game).x, 92.5f) << "the wall still stops it";
}

} // namespace tiles_tabletop_test
