// The signposted labyrinth on a field at (100, 100), painted squares of 64 x 64 centred on their
// places, reach 200. The traveller (listed first, so that a point on its place is picked over
// it) starts on A (200, 200); A names B (400, 200), B names C (600, 200), the goal; W (200, 400)
// is within reach of A but named by none, F (200, -1) just out of reach.
// - the reach's edge; a right step stays and signs the next, a wrong one goes back and opens
//   the dialog; the win and a Reset after it; a save mid-walk; saved lists longer and shorter; the load's lacks.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CLabirint.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"

#include <algorithm>

namespace labirint_test {

using namespace collect_fixture;

namespace
{
using Maze = Painted<CLabirint>;

std::string Crossing(int id, float x, float y, float nextX, float nextY, int sign)
{
    return Element(id, 100, "square", x, y, Point("need_position", nextX, nextY) + Tag("need_state", sign));
}

std::vector<std::string> Labyrinth(bool withTraveller = true)
{
    std::vector<std::string> elements;
    if (withTraveller)
        elements.push_back(Element(1, 200, "square", 200, 200,
                                   Point("need_position", 600, 200) + Point("icon_position", 400, 200) +
                                       "<dialog>WrongDialog</dialog>"));
    elements.push_back(Element(2, 300, "square", 400, 300, ""));
    elements.push_back(Crossing(10, 200, 200, 400, 200, 1));
    elements.push_back(Crossing(11, 400, 200, 600, 200, 2));
    elements.push_back(Crossing(12, 600, 200, 800, 200, 3));
    elements.push_back(Crossing(13, 200, 400, 200, 200, 1));
    elements.push_back(Crossing(14, 200, -1, 200, 200, 1));
    return elements;
}

const std::string kHead = Tag("max_count", 200) + "<step>2</step>\n";

class LabirintTest : public CollectTest
{
protected:
    std::unique_ptr<Maze> Start(const std::vector<std::string>& elements = Labyrinth(), const std::string& head = kHead)
    {
        auto game = Started<Maze>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickAt(float x, float y) { ClickAndLeave(x + 100.0f, y + 100.0f); }
    bool Walk(Maze& game)
    {
        return RunWhile([&] { return game.m_Phase == CLabirint::kWalking; });
    }
    std::string Saved(Maze& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
    static std::string SavedPlaces(const std::vector<engVector>& places)
    {
        std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"" +
                           std::to_string(places.size()) + "\">\n";
        for (const engVector& p : places)
            text += "        <eng_vector x=\"" + Num(p.x) + "\" y=\"" + Num(p.y) + "\" />\n";
        return text + "    </eng_vec_array>\n</Serialize>\n";
    }
};
} // namespace

TEST_F(LabirintTest, APointExactlyAtTheReachIsLitAndOneFurtherIsNot)
{
    auto game = Start();
    EXPECT_EQ(game->E(11).currentState, 3);
    EXPECT_EQ(game->E(13).currentState, 3);
    EXPECT_EQ(game->E(14).currentState, 1);
    EXPECT_EQ(game->E(12).currentState, 1);
    ClickAt(200, -1);
    EXPECT_EQ(game->m_Phase, CLabirint::kWaiting);
    EXPECT_EQ(game->E(1).position, engVector(200, 200));
}

TEST_F(LabirintTest, ARightStepStaysAndAWrongOneGoesBackAndOpensTheDialog)
{
    std::vector<CBaseGui*>& controls = g_GuiManager.screens[GUI_SCREEN_PLAY]->controls;
    {
        struct Case
        {
            const char* what;
            engVector click;
            engVector after;
            bool dialog;
        };
        const Case cases[] = {
            {"the named point", {400, 200}, {400, 200}, false},
            {"a point named by none", {200, 400}, {200, 200}, true},
            // A step onto its own point is a step like any other: A does not name itself.
            {"the point it stands on", {200, 200}, {200, 200}, true},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            CXDialog wrong;
            wrong.name = "WrongDialog";
            wrong.SetVisible(false);
            controls.push_back(&wrong);
            auto game = Start();
            ClickAt(c.click.x, c.click.y);
            EXPECT_TRUE(Walk(*game));
            EXPECT_EQ(game->E(1).position, c.after);
            EXPECT_EQ(game->E(1).currentState, 1);
            EXPECT_EQ(wrong.IsVisible(), c.dialog);
            controls.erase(std::remove(controls.begin(), controls.end(), &wrong), controls.end());
            g_ModalDialogs.clear();
            EXPECT_FALSE(game->IsSolved());
            if (c.dialog)
                continue;
            // Signed for B, lit round B: C in reach, W not.
            EXPECT_EQ(game->E(1).icon_position, engVector(600, 200));
            EXPECT_EQ(game->E(2).currentState, 2);
            EXPECT_EQ(game->E(12).currentState, 3);
            EXPECT_EQ(game->E(13).currentState, 1);
        }
    }
}

TEST_F(LabirintTest, TheGoalReachedAfterAStepWins)
{
    auto game = Start();
    ClickAt(400, 200);
    ASSERT_TRUE(Walk(*game));
    EXPECT_FALSE(game->IsSolved());
    ClickAt(600, 200);
    ASSERT_TRUE(Walk(*game));
    driver().Frame();
    EXPECT_EQ(game->E(1).position, engVector(600, 200));
    EXPECT_TRUE(game->IsSolved());

    // A Reset puts the whole load back, unsolved: A signs the first step again, the saved text
    // is a fresh load's.
    game->Reset();
    driver().Frame();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(game->E(1).icon_position, engVector(400, 200));
    EXPECT_EQ(game->E(11).currentState, 3);
    EXPECT_EQ(game->E(12).currentState, 1);
    const std::string reset = Saved(*game);
    EXPECT_EQ(reset, Saved(*Start()));
}

TEST_F(LabirintTest, ASaveMidWalkRecordsTheStepTaken)
{
    auto game = Start();
    ClickAt(400, 200);
    driver().Frames(3);
    ASSERT_EQ(game->m_Phase, CLabirint::kWalking);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_Phase, CLabirint::kWaiting);
    EXPECT_EQ(game->E(1).position, engVector(400, 200));

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).position, engVector(400, 200));
    EXPECT_EQ(restored->E(1).icon_position, engVector(600, 200));
    EXPECT_EQ(restored->E(12).currentState, 3);
    EXPECT_EQ(Saved(*restored), text);
}

TEST_F(LabirintTest, ASavedListLongerOrShorterMovesAsManyElementsAsBothHave)
{
    struct Case
    {
        const char* what;
        std::vector<engVector> places;
        engVector traveller;
        engVector indicator;
    };
    const Case cases[] = {
        {"one place", {{400, 200}}, {400, 200}, {400, 300}},
        {"two more than the elements",
         {{400, 200}, {50, 50}, {200, 200}, {400, 200}, {600, 200}, {200, 400}, {200, -1}, {7, 7}, {8, 8}},
         {400, 200},
         {50, 50}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        ASSERT_TRUE(game->Deserialize(SavedPlaces(c.places).c_str()));
        EXPECT_EQ(game->E(1).position, c.traveller);
        EXPECT_EQ(game->E(2).position, c.indicator);
        EXPECT_EQ(game->E(14).position, engVector(200, -1));
        // Relit round its restored place.
        EXPECT_EQ(game->E(12).currentState, 3);
    }
}

TEST_F(LabirintTest, WithoutATravellerAClickOnlySounds)
{
    auto game = Start(Labyrinth(false), Tag("max_count", 0) + "<step>-1</step>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CLabirint game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("the traveller (mutex 200)"), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    EXPECT_NE(log.find("max_count"), std::string::npos) << log;
    ClickAt(400, 200);
    driver().Frames(3);
    EXPECT_EQ(game->m_Phase, CLabirint::kWaiting);
    EXPECT_FALSE(game->IsSolved());
}

} // namespace labirint_test
