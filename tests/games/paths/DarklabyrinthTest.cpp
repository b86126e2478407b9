// The unlit labyrinth on a field at (100, 100): a figure of 16 x 16, walls of a picture of 256
// placed with its top-left on the field's corner, an exit and a trap of 32 x 32, a light of
// 64 x 64 (all hot spots in the middle). Speed 60 units a second, reach 5.
// - the walk: stopping within the reach on both axes; slides along a wall by x, then by y;
// - exit, trap and both at once; the wait after a trap;
// - the field origin: the walk goes where the pointer is, the shade lies round the figure;
// - a description without its pieces; the empty saved text.
#include "../collect/CollectFixture.h"
#include "../framework/MaskedSprite.h"

#include "games/hidden/hints/HintButton.h"
#include "games/mini/paths/CDarklabyrinth.h"
#include "gui/CButton.h"
#include "gui/CXDialog.h"

#include <map>

namespace darklabyrinth_test {

using namespace collect_fixture;
using framework_fixture::MaskedSprite;

namespace
{
class Labyrinth : public CDarklabyrinth
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        const auto it = sprites->find(name);
        return it == sprites->end() ? nullptr : it->second->get();
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    const std::map<std::string, MaskedSprite*>* sprites = nullptr;
};

std::string Piece(int id, const char* look, float x, float y, const std::string& more = "")
{
    return Element(id, 0, look, x, y, std::string("<mask_spt>") + look + "</mask_spt>" + more);
}

class DarklabyrinthTest : public CollectTest
{
protected:
    // The figure at (40, 40); `walls` names the walls' picture; the exit at (200, 40) and the
    // trap at (40, 150) unless moved.
    std::vector<std::string> Pieces(const char* walls = "walls_v", engVector exit = {200, 40}, engVector trap = {40, 150})
    {
        return {Piece(1, "floor", 128, 128), Piece(101, walls, 128, 128), Piece(501, "block", exit.x, exit.y),
                Piece(401, "block", trap.x, trap.y),
                Piece(301, "figure", 40, 40, "<speed>60</speed><need_delta_first_angle>90</need_delta_first_angle>"),
                Piece(11, "light", 40, 40), Element(7, 5, "block", 150, 150, "")};
    }
    std::unique_ptr<Labyrinth> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = std::make_unique<Labyrinth>();
        game->sprites = &sprites;
        game = Enter(std::move(game), "labyrinth.xml",
                     Description(elements, "<divide_max_lim>5</divide_max_lim>\n"), {.pastDelay = ready});
        return game;
    }
    // The figure sent toward a field point.
    void Send(Labyrinth& game, const engVector& to)
    {
        game.m_Target = to;
        game.m_Walking = true;
    }

    framework_fixture::HudHintButton hud;
    MaskedSprite figure{folder, "figure", 16, 0, 0, 16, 16};
    // A wall x 100..110 down to 200, and one y 100..110 across to 200.
    MaskedSprite wallsV{folder, "walls_v", 256, 100, 0, 110, 200};
    MaskedSprite wallsH{folder, "walls_h", 256, 0, 100, 200, 110};
    MaskedSprite block{folder, "block", 32, 0, 0, 32, 32};
    MaskedSprite light{folder, "light", 64, 0, 0, 64, 64};
    MaskedSprite floor{folder, "floor", 256, 0, 0, 0, 0};
    std::map<std::string, MaskedSprite*> sprites{{"figure", &figure}, {"walls_v", &wallsV}, {"walls_h", &wallsH},
                                                 {"block", &block},   {"light", &light},    {"floor", &floor}};
};
} // namespace

TEST_F(DarklabyrinthTest, TheFigureStopsWithinTheReachOnBothAxes)
{
    struct Case
    {
        engVector offset;
        bool stops;
    };
    const Case cases[] = {{{4.9f, 4.9f}, true}, {{-4.9f, 0.0f}, true}, {{5.0f, 0.0f}, false}, {{0.0f, -5.0f}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        auto game = Start(Pieces());
        Send(*game, game->E(301).position - c.offset);
        driver().Frame();
        EXPECT_EQ(game->m_Walking, !c.stops);
        EXPECT_EQ(game->E(301).position == engVector(40, 40), c.stops);
    }
}

TEST_F(DarklabyrinthTest, AWallAheadTurnsTheWalkIntoASlide)
{
    struct Case
    {
        const char* walls;
        engVector start;
        bool slidesAlongX;
    };
    // Down and right, the target beyond the wall: a wall across slides the figure along x, one
    // upright along y.
    const Case cases[] = {{"walls_h", {60, 80}, true}, {"walls_v", {80, 60}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.walls);
        auto game = Start(Pieces(c.walls, {230, 230}, {0, 240}));
        game->E(301).position = c.start;
        Send(*game, engVector(160, 160));
        driver().Frames(60);
        const engVector at = game->E(301).position;
        if (c.slidesAlongX)
        {
            EXPECT_LT(at.y, 93.0f);
            EXPECT_GT(at.x, 100.0f);
        }
        else
        {
            EXPECT_LT(at.x, 93.0f);
            EXPECT_GT(at.y, 100.0f);
        }
        EXPECT_TRUE(game->m_Walking);
    }
}

TEST_F(DarklabyrinthTest, TheExitWinsTheTrapSendsBackAndTheTrapWinsATie)
{
    struct Case
    {
        const char* what;
        engVector exit;
        engVector trap;
        bool won;
    };
    // The figure steps from (40, 40) to the right onto what stands at x 60.
    const Case cases[] = {
        {"the exit", {70, 40}, {40, 150}, true},
        {"the trap", {200, 40}, {50, 30}, false},
        {"both at once", {70, 40}, {54, 30}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Pieces("walls_v", c.exit, c.trap));
        Send(*game, engVector(90, 40));
        RunWhile([&] { return game->m_Walking && game->m_Phase == CDarklabyrinth::kWalking && game->IsStartDelayOver(); });
        driver().Frame();
        EXPECT_EQ(game->IsSolved(), c.won);
        if (c.won)
            continue;
        EXPECT_EQ(game->m_Phase, CDarklabyrinth::kWalking);
        EXPECT_EQ(game->E(301).position, engVector(40, 40));
        EXPECT_FLOAT_EQ(game->E(301).angle, 3.1415927f / 2.0f);
        EXPECT_FALSE(game->IsStartDelayOver());
    }
}

TEST_F(DarklabyrinthTest, AfterATrapInputWaitsSevenHundredMilliseconds)
{
    auto game = Start(Pieces("walls_v", {200, 40}, {50, 30}));
    Send(*game, engVector(90, 40));
    RunWhile([&] { return game->IsStartDelayOver(); });
    ASSERT_EQ(game->E(301).position, engVector(40, 40));
    game->m_Walking = false;
    // The hint button keeps what it was given while the game waits.
    SetHintButtonState(0);
    // The click's three frames end 1 ms short of the wait.
    driver().Frame(0.7f - 3 * 0.016f - 0.001f);
    Click(100 + 40, 100 + 120);
    EXPECT_FALSE(game->m_Walking);
    EXPECT_EQ(hud.button.GetState(), CButton::Normal);
    driver().Frame(0.002f);
    EXPECT_EQ(hud.button.GetState(), CButton::Disabled);
    ClickAndLeave(100 + 40, 100 + 120);
    EXPECT_TRUE(game->m_Walking);
}

TEST_F(DarklabyrinthTest, TheWalkPickAndShadeFollowTheFieldOrigin)
{
    auto game = Start(Pieces());
    // A release at design (180, 140) is the field's (80, 40), short of the wall.
    Click(100 + 80, 100 + 40);
    EXPECT_EQ(game->m_Target, engVector(80, 40));
    EXPECT_NEAR(game->E(301).angle, 3.1415927f, 1e-5f);
    driver().MoveMouse(5, 5);
    RunWhile([&] { return game->m_Walking; });
    EXPECT_NEAR(game->E(301).position.x, 80.0f, 5.0f);
    EXPECT_EQ(game->E(301).position.y, 40.0f);

    // The light stands on the figure; the shade lies round where both are drawn, and its
    // picture is 64 wide.
    driver().Frame();
    const engVector field = game->E(301).position;
    const engVector drawn = field + engVector(100, 100);
    const auto covered = [&](float x, float y) {
        int bands = 0;
        for (const TShadeBand& band : game->ShadeBands())
            bands += band.Covers(x, y) ? 1 : 0;
        return bands;
    };
    EXPECT_EQ(covered(drawn.x, drawn.y), 0);
    EXPECT_EQ(covered(drawn.x - 31.0f, drawn.y + 31.0f), 0);
    EXPECT_GT(covered(drawn.x - 40.0f, drawn.y), 0);
    EXPECT_GT(covered(field.x, field.y), 0) << "the figure's place without the origin lies in the dark";

    // The numbered block lights where it is drawn.
    driver().MoveMouse(100 + 150, 100 + 150);
    driver().Frame();
    EXPECT_EQ(game->E(7).currentState, 2);
}

TEST_F(DarklabyrinthTest, NothingMovesUnderADialog)
{
    auto game = Start(Pieces());
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Send(*game, engVector(80, 40));
    driver().Frames(10);
    EXPECT_EQ(game->E(301).position, engVector(40, 40));
    g_ModalDialogs.clear();
}

TEST_F(DarklabyrinthTest, ALabyrinthWithoutItsPiecesIsLoggedAndStandsStill)
{
    auto game = Start({Piece(1, "floor", 128, 128), Element(7, 5, "block", 150, 150, "<speed>0</speed>")});
    const std::string log = Log();
    for (const char* lack : {"CDarklabyrinth game_n=9", "token (id 301)", "walls (id 101)", "exit (id 501)",
                             "trap (id 401)", "light (id 11)"})
        EXPECT_NE(log.find(lack), std::string::npos) << lack << "\n" << log;
    ClickAndLeave(100 + 80, 100 + 40);
    driver().Frames(5);
    game->Render();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(game->ReportForTests("walker"), "count=0 kind=walker");

    auto slow = Start({Piece(301, "figure", 40, 40, "<speed>-3</speed>")});
    EXPECT_NE(Log().find("speed of the figure is -3"), std::string::npos) << Log();
    EXPECT_EQ(slow->E(301).speed, CDarklabyrinth::kFallbackSpeed);
}

TEST_F(DarklabyrinthTest, TheSavedTextIsAnEmptyListThatRestoresNothing)
{
    auto game = Start(Pieces());
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    game->E(301).position = engVector(60, 60);
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    EXPECT_EQ(game->E(301).position, engVector(60, 60));
}

} // namespace darklabyrinth_test
