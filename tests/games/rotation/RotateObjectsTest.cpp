// The carried and turned pieces on a field at (100, 100); looks are painted squares of 64 x 64
// (hot spot in the middle). Slot 1 (mutex 101) at field (100, 100), slot 2 (mutex 102) at
// (100, 300); piece 10 at (300, 100) belongs in slot 1, piece 11 at (300, 300) in slot 2;
// "step" 10 degrees.
// - the angle-name table of "neighbors";
// - a release picks a piece up, the next drops it: on its slot it is placed, elsewhere it
//   flies home;
// - a placed piece turned with the pointer (across the 0 / 2pi line too), snapped on release
//   within the step, left free beyond it; the win by names and without them;
// - the save while carried, the restore and its bytes, Reset, the hint.
#include "../collect/CollectFixture.h"

#include "games/IGameServices.h"
#include "games/mini/rotation/CRotateObjects.h"
#include "support/SolvedMark.h"

#include <cmath>

namespace rotate_objects_test {

using namespace collect_fixture;

namespace
{
using Objects = Painted<CRotateObjects>;

constexpr float kDegree = 3.1415927f / 180.0f;

std::string Piece(int id, float y, int slot, float slotY, const std::string& names)
{
    return Element(id, id, "square", 300, y,
                   Tag("brush", slot) + Point("need_position", 100, slotY) + "<neighbors>" + names + "</neighbors>");
}

std::vector<std::string> Board()
{
    return {Element(1, 101, "square", 100, 100, ""), Element(2, 102, "square", 100, 300, ""),
            Piece(10, 100, 101, 100, "0:n1|90:e1|180:s1|270:w1"), Piece(11, 300, 102, 300, "0:n2|90:e2")};
}

std::string Required(const std::vector<std::string>& names)
{
    std::string out = "<random_objects>";
    for (const std::string& n : names)
        out += "<item>" + n + "</item>";
    return out + "</random_objects>\n";
}

struct CountingServices : IGameServices
{
    void ShowGameInfoDialog() override { ++shown; }
    int shown = 0;
};

class RotateObjectsTest : public CollectTest
{
protected:
    std::unique_ptr<Objects> Start(const std::string& head = Required({"e1", "n2"}))
    {
        auto game = Started<Objects>(Description(Board(), "<step>10</step>\n" + head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Picks the piece up at its screen place and drops it at (x, y).
    void Carry(float fromX, float fromY, float x, float y)
    {
        Click(fromX, fromY);
        for (int i = 1; i <= 4; ++i)
        {
            driver().MoveMouse(static_cast<int>(fromX + (x - fromX) * i / 4), static_cast<int>(fromY + (y - fromY) * i / 4));
            driver().Frame();
        }
        Click(x, y);
    }
    // Presses 20 pixels right of the centre, moves the pointer round it by `degrees` in steps
    // of 15 and lets go.
    void TurnBy(float cx, float cy, float degrees)
    {
        driver().MoveMouse(static_cast<int>(cx + 20), static_cast<int>(cy));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 15.0f)));
        for (int i = 1; i <= steps; ++i)
        {
            const float a = degrees * kDegree * static_cast<float>(i) / static_cast<float>(steps);
            driver().MoveMouse(static_cast<int>(std::lround(cx + 20 * std::cos(a))),
                               static_cast<int>(std::lround(cy + 20 * std::sin(a))));
            driver().Frame();
        }
        driver().ButtonUp();
        driver().Frame();
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
    std::string Saved(CRotateObjects& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(RotateObjectsTest, TheAngleNamesAreReadEntryByEntryAndARepeatedAngleKeepsItsLastName)
{
    struct Case
    {
        const char* text;
        CRotateObjects::TAngleNames names;
    };
    const Case cases[] = {
        {"0:up|90:right", {{0, "up"}, {90, "right"}}},
        {" 9 0 : ri ght |\t270:left ", {{90, "right"}, {270, "left"}}},
        {"45|90:b", {{90, "b"}}},                   // an entry without its name is passed over
        {"90:x|180:y|90:z", {{90, "z"}, {180, "y"}}}, // the last name of a repeated angle
        {"abc:z|12deg:t", {{0, "z"}, {12, "t"}}},    // the leading integer, 0 for none
        {"30:a:b", {{30, "a"}}},
        {"-90:w", {{-90, "w"}}},
        {"", {}},
        {"||:", {{0, ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRotateObjects::ParseAngleNames(c.text), c.names) << c.text;
    // Keyed by the element's index.
    auto game = Start();
    ASSERT_EQ(game->m_AngleNames.size(), 2u);
    EXPECT_EQ(game->m_AngleNames.at(2).at(180), "s1");
    EXPECT_EQ(game->m_AngleNames.at(3).size(), 2u);
    // A piece whose slot names no element is logged at the load.
    NewLog();
    auto lost = Started<Objects>(Description({Piece(10, 100, 7, 100, "0:n")}, "<step>10</step>\n"));
    EXPECT_NE(NewLog().find("brush (its slot's mutex) 7 of piece id 10"), std::string::npos);
}

TEST_F(RotateObjectsTest, AReleasePicksAPieceUpAndTheNextDropsItOnItsSlotOrSendsItHome)
{
    auto game = Start();
    // A press alone does nothing; its release picks the piece up.
    driver().MoveMouse(410, 205);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_State, CRotateObjects::kIdle);
    driver().ButtonUp();
    driver().Frame();
    ASSERT_EQ(game->m_State, CRotateObjects::kCarrying);
    driver().MoveMouse(250, 210);
    driver().Frame();
    EXPECT_FLOAT_EQ(game->E(10).position.x, 140.0f) << "it follows with the grab offset";
    EXPECT_FLOAT_EQ(game->E(10).position.y, 105.0f);
    // Dropped partly over its slot: put at its need_position.
    Click(250, 210);
    EXPECT_EQ(game->m_State, CRotateObjects::kIdle);
    EXPECT_EQ(game->E(10).position, engVector(100, 100));
    EXPECT_EQ(game->E(10).sequence, CRotateObjects::kPlaced);

    // Piece 11 dropped on the other slot flies back to where it lay.
    Carry(400, 400, 200, 200);
    EXPECT_EQ(game->m_State, CRotateObjects::kFlyingHome);
    ASSERT_TRUE(RunWhile([&] { return game->m_State == CRotateObjects::kFlyingHome; }));
    EXPECT_EQ(game->E(11).position, engVector(300, 300));
    EXPECT_EQ(game->E(11).sequence, CRotateObjects::kUnplaced);
}

TEST_F(RotateObjectsTest, APlacedPieceTurnsWithThePointerAndSnapsWithinTheStepOnRelease)
{
    auto game = Start();
    Carry(400, 200, 200, 200);
    ASSERT_EQ(game->E(10).sequence, CRotateObjects::kPlaced);
    // A quarter turn and a little more: snapped to 90.
    TurnBy(200, 200, 96);
    EXPECT_EQ(game->m_State, CRotateObjects::kIdle);
    EXPECT_EQ(game->E(10).sequence, CRotateObjects::kSnapped);
    EXPECT_FLOAT_EQ(game->E(10).angle, 90.0f * 3.1415927f / 180.0f);
    // Back across the 0 / 2pi line: -120 from 90 is 330, no listed angle within 10 degrees.
    TurnBy(200, 200, -120);
    EXPECT_EQ(game->E(10).sequence, CRotateObjects::kPlaced);
    EXPECT_NEAR(Degrees(game->E(10)), 330.0f, 2.0f) << "a smooth turn, no jump of a whole turn";
    // On from 330 to 265, the pointer across its own 0 / 2pi line: snapped to 270.
    TurnBy(200, 200, -65);
    EXPECT_EQ(game->E(10).sequence, CRotateObjects::kSnapped);
    EXPECT_NEAR(Degrees(game->E(10)), 270.0f, 0.001f);
    // A press alone sets the phase back to placed.
    driver().MoveMouse(220, 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->E(10).sequence, CRotateObjects::kPlaced);
    EXPECT_EQ(game->m_State, CRotateObjects::kTurning);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->E(10).sequence, CRotateObjects::kSnapped);
}

TEST_F(RotateObjectsTest, TheWinNeedsEveryNameShownBeforeThePieceThatIsNotSnapped)
{
    auto game = Start();
    Carry(400, 200, 200, 200);
    Carry(400, 400, 200, 400);
    ASSERT_EQ(game->E(11).sequence, CRotateObjects::kPlaced);
    TurnBy(200, 200, 90);
    EXPECT_FALSE(game->CheckNames()) << "n2 is not shown: piece 11 is not snapped";
    // Piece 11 snapped at 0 shows n2.
    TurnBy(200, 400, 2);
    EXPECT_EQ(game->m_State, CRotateObjects::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    // Without names: every piece snapped, whatever it shows. A piece not snapped first blocks names
    // shown by later ones.
    auto any = Start("");
    EXPECT_FALSE(any->CheckNames());
    any->E(10).sequence = CRotateObjects::kSnapped;
    any->E(11).sequence = CRotateObjects::kSnapped;
    any->E(11).angle = 90.0f * kDegree;
    EXPECT_TRUE(any->CheckNames());
    auto named = Start(Required({"e2", "e2 ", "n1"}));
    named->E(10).sequence = CRotateObjects::kPlaced;
    named->E(11).sequence = CRotateObjects::kSnapped;
    named->E(11).angle = 90.0f * kDegree;
    EXPECT_FALSE(named->CheckNames());
    named->E(10).sequence = CRotateObjects::kSnapped;
    EXPECT_TRUE(named->CheckNames()) << "each name once, blanks removed";
}

TEST_F(RotateObjectsTest, ASaveWhileCarriedWritesThePieceUnplacedWhereItLayAndARestoreReadsItBack)
{
    auto game = Start();
    Carry(400, 200, 200, 200);
    TurnBy(200, 200, 90);
    Click(400, 400);
    driver().MoveMouse(300, 300);
    driver().Frame();
    ASSERT_EQ(game->m_State, CRotateObjects::kCarrying);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_State, CRotateObjects::kIdle) << "the carry ended before the save";
    EXPECT_EQ(game->E(11).position, engVector(300, 300));
    EXPECT_NE(text.find("size=\"8\""), std::string::npos) << text;

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(10).position, engVector(100, 100));
    EXPECT_EQ(restored->E(10).sequence, CRotateObjects::kSnapped);
    EXPECT_NEAR(Degrees(restored->E(10)), 90.0f, 0.001f);
    EXPECT_EQ(restored->E(11).sequence, CRotateObjects::kUnplaced);
    EXPECT_EQ(Saved(*restored), text) << "written again, the same bytes";
    // The restored board plays on: piece 11 placed and snapped at 0 wins.
    Carry(400, 400, 200, 400);
    TurnBy(200, 400, 3);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());

    // A phase outside 0-2 is refused and logged; a foreign text changes nothing.
    auto refused = Start();
    NewLog();
    ASSERT_TRUE(refused->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\"><point x=\"1\" y=\"7\"/>"
                                     "<point x=\"5\" y=\"6\"/></eng_vec_array></Serialize>"));
    EXPECT_EQ(refused->E(1).sequence, 0);
    EXPECT_FLOAT_EQ(refused->E(1).angle, 1.0f);
    EXPECT_NE(NewLog().find("phase"), std::string::npos);
    EXPECT_FALSE(refused->Deserialize("<Other/>"));
    EXPECT_EQ(refused->E(10).position, engVector(300, 100));
}

TEST_F(RotateObjectsTest, ResetPutsEveryPieceBackUnplacedAndTheHintOpensTheGameInformation)
{
    auto game = Start("");
    Carry(400, 200, 200, 200);
    TurnBy(200, 200, 180);
    Carry(400, 400, 200, 400);
    TurnBy(200, 400, 90);
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    for (int id : {10, 11})
    {
        EXPECT_EQ(game->E(id).sequence, CRotateObjects::kUnplaced) << id;
        EXPECT_FLOAT_EQ(game->E(id).angle, 0.0f) << id;
        EXPECT_EQ(game->E(id).currentState, 1) << id;
    }
    EXPECT_EQ(game->E(10).position, engVector(300, 100));
    EXPECT_TRUE(game->IsWon()) << "a won board stays won";

    CountingServices services;
    SetGameServices(&services);
    game->UseHint();
    SetGameServices(nullptr);
    EXPECT_EQ(services.shown, 1);
}

} // namespace rotate_objects_test
