// The maze of direction buttons on a field at (100, 100): a token of 16 x 16 at (40, 40), walls
// of a picture of 256 placed with its top-left on the field's corner, an exit and a trap of
// 32 x 32, four buttons of 32 x 32 at x 300 (all hot spots in the middle). Speed 100.
// - a held button steps the token its way and turns its face, a wall stops the step but not the
//   face;
// - exit, trap and both at once; a reset turns every element to its "first_angle" in radians;
// - the start delay and a dialog; a maze without its token; the empty saved text.
#include "../collect/CollectFixture.h"
#include "../framework/MaskedSprite.h"

#include "games/mini/paths/Clabyrinth.h"
#include "gui/CXDialog.h"

#include <map>

namespace labyrinth_test {

using namespace collect_fixture;
using framework_fixture::MaskedSprite;

namespace
{
class Maze : public Clabyrinth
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
    // Five looks: the token's 1..4 face its ways.
    return Element(id, 0, look, x, y, std::string("<mask_spt>") + look + "</mask_spt>" + more,
                   std::vector<std::string>(5, look));
}

// The buttons' places: up, left, right, down.
const engVector kButtons[] = {{300, 40}, {300, 80}, {300, 120}, {300, 160}};

class LabyrinthTest : public CollectTest
{
protected:
    std::vector<std::string> Pieces(engVector token = {40, 40}, engVector exit = {200, 40}, engVector trap = {40, 150})
    {
        std::vector<std::string> elements = {
            Piece(101, "walls", 128, 128), Piece(501, "block", exit.x, exit.y), Piece(401, "block", trap.x, trap.y),
            Piece(301, "token", token.x, token.y, "<speed>100</speed>")};
        for (int k = 0; k < 4; ++k)
            elements.push_back(Element(11 + k, Clabyrinth::kButton, "block", kButtons[k].x, kButtons[k].y, ""));
        elements.push_back(Element(20, 5, "block", 300, 220, ""));
        return elements;
    }
    std::unique_ptr<Maze> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = std::make_unique<Maze>();
        game->sprites = &sprites;
        return Enter(std::move(game), "maze.xml", Description(elements), {.pastDelay = ready});
    }
    // The pointer on the button, then the button held for frames of `dt` and, unless asked
    // not to, let go on a frame of no time.
    void Hold(int button, int frames, float dt = 0.02f, bool release = true)
    {
        const engVector at = kButtons[button - Clabyrinth::kUp] + engVector(100, 100);
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frames(frames, dt);
        if (!release)
            return;
        driver().ButtonUp();
        driver().Frame(0.0f);
    }

    MaskedSprite token{folder, "token", 16, 0, 0, 16, 16};
    // A wall x 100..110 down to 200.
    MaskedSprite walls{folder, "walls", 256, 100, 0, 110, 200};
    MaskedSprite block{folder, "block", 32, 0, 0, 32, 32};
    std::map<std::string, MaskedSprite*> sprites{{"token", &token}, {"walls", &walls}, {"block", &block}};
};
} // namespace

TEST_F(LabyrinthTest, AHeldButtonStepsTheTokenItsWayUnlessTheWallsStopIt)
{
    struct Case
    {
        int button;
        engVector start;
        engVector end;
        int look;
    };
    const Case cases[] = {
        {Clabyrinth::kUp, {40, 40}, {40, 38}, 1},
        {Clabyrinth::kLeft, {40, 40}, {38, 40}, 2},
        {Clabyrinth::kRight, {40, 40}, {42, 40}, 3},
        {Clabyrinth::kDown, {40, 40}, {40, 42}, 4},
        // One pixel short of the wall: the step would overlap it.
        {Clabyrinth::kRight, {91, 40}, {91, 40}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.button << " from " << c.start.x);
        auto game = Start(Pieces(c.start));
        Hold(c.button, 1);
        EXPECT_EQ(game->E(301).position, c.end);
        EXPECT_EQ(game->E(301).currentState, c.look);
        EXPECT_EQ(game->E(c.button).currentState, 2) << "the held button lights under the pointer";
    }
}

TEST_F(LabyrinthTest, TheExitWinsOnTheNextUpdateTheTrapSendsBackAndWinsATie)
{
    struct Case
    {
        const char* what;
        engVector exit;
        engVector trap;
        bool won;
    };
    // The token steps right from (40, 40), its right edge from 48 to 50, onto what begins at
    // x 49.
    const Case cases[] = {
        {"the exit", {65, 40}, {40, 150}, true},
        {"the trap", {200, 40}, {49, 30}, false},
        {"both at once", {65, 40}, {49, 30}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Pieces({40, 40}, c.exit, c.trap));
        Hold(Clabyrinth::kRight, 1, 0.02f, false);
        EXPECT_EQ(game->m_Phase, c.won ? Clabyrinth::kExitReached : Clabyrinth::kPlaying);
        EXPECT_FALSE(game->IsSolved());
        EXPECT_EQ(game->E(301).position, c.won ? engVector(42, 40) : engVector(40, 40));
        driver().Frame();
        EXPECT_EQ(game->IsSolved(), c.won);
        driver().ButtonUp();
        driver().Frame();
    }
}

TEST_F(LabyrinthTest, AResetTurnsEveryElementToItsFirstAngleInRadians)
{
    std::vector<std::string> elements = Pieces({40, 40}, {200, 40}, {49, 30});
    elements.push_back(Element(30, 0, "block", 300, 300, "<first_angle>90</first_angle>"));
    auto game = Start(elements);
    Hold(Clabyrinth::kRight, 1); // onto the trap
    EXPECT_EQ(game->E(301).position, engVector(40, 40));
    EXPECT_FLOAT_EQ(game->E(30).angle, 3.1415927f / 2.0f);
    game->E(30).angle = 0.0f;
    game->E(301).position = engVector(70, 70);
    game->Reset();
    EXPECT_FLOAT_EQ(game->E(30).angle, 3.1415927f / 2.0f);
    EXPECT_EQ(game->E(301).position, engVector(40, 40));
}

TEST_F(LabyrinthTest, NothingMovesBeforeSevenHundredMillisecondsOrUnderADialog)
{
    auto game = Start(Pieces(), false);
    driver().Frame(0.7f - 0.016f - 0.02f - 0.001f);
    Hold(Clabyrinth::kDown, 1); // held at 699 ms
    EXPECT_EQ(game->E(301).position, engVector(40, 40));
    Hold(Clabyrinth::kDown, 1);
    EXPECT_EQ(game->E(301).position, engVector(40, 42));

    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Hold(Clabyrinth::kDown, 5);
    g_ModalDialogs.clear();
    EXPECT_EQ(game->E(301).position, engVector(40, 42));
}

TEST_F(LabyrinthTest, AMazeWithoutItsTokenIsLoggedAndStandsStill)
{
    std::vector<std::string> elements;
    for (int k = 0; k < 4; ++k)
        elements.push_back(Element(11 + k, Clabyrinth::kButton, "block", kButtons[k].x, kButtons[k].y, ""));
    auto game = Start(elements);
    const std::string log = Log();
    for (const char* lack : {"Clabyrinth game_n=9", "token (id 301)", "walls (id 101)", "exit (id 501)", "trap (id 401)"})
        EXPECT_NE(log.find(lack), std::string::npos) << lack << "\n" << log;
    Hold(Clabyrinth::kRight, 3);
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(game->ReportForTests("walker"), "count=0 kind=walker");

    auto slow = Start(Pieces());
    driver().MoveMouse(400, 320);
    driver().Frame();
    EXPECT_NE(slow->E(20).currentState, 2) << "only buttons light under the pointer";
}

TEST_F(LabyrinthTest, TheSavedTextIsAnEmptyListThatRestoresNothing)
{
    auto game = Start(Pieces());
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
}

} // namespace labyrinth_test
