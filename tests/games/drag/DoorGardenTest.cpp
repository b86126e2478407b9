// The garden door on a field at (100, 100): slots (mutex 100 and more) whose drop area is an
// opaque square of 40 x 40 about their place, pieces and pictures of 20 x 20 about theirs.
// - a piece let go beside every slot, on a slot already shown, on its own number or on a slot
//   numbered past the pictures is shown where it was let go and flies home, never lost;
// - a picture numbered past the table of numbers is taken and dropped without writing past it
//   (logged at the load);
// - the drag image takes the number of the last slot hovered;
// - the counts of "points" decide the win, numbers past "max_count" counting nothing;
// - Reset shows the loose pieces at their places and hides the pictures, the solved flag kept;
//   a save mid-drag finds the piece shown at its start; a hostile save is refused item by item;
//   a flight speed below 0 is logged and replaced.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/drag/CDoorGarden.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace door_garden_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.1f;

class Garden : public CDoorGarden
{
public:
    Garden()
    {
        area.sprite->SetAnchor(20.0f, 20.0f);
        piece.sprite->SetAnchor(10.0f, 10.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "area")
            return area.sprite.get();
        return name == "piece" ? piece.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    int IndexOfId(int id) { return IndexOf(GetElementById(id)); }
    int ShownOf(int mutex)
    {
        int n = 0;
        for (const TSpriteStates& e : Elements())
            n += e.visible && e.mutex == mutex ? 1 : 0;
        return n;
    }
    framework_fixture::PaintedSprite area{40, 0, 0, 40, 40};
    framework_fixture::PaintedSprite piece{20, 0, 0, 20, 20};
};

std::string Element(int id, int mutex, const char* look, float x, float y)
{
    return "<Sprite><States><action>" + std::string(look) + "</action></States>" + XmlTag("id", std::to_string(id)) +
           XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) + "</Sprite>\n";
}

// Slots 1 and 2 at (50, 50) and (150, 50), one numbered 150 at (250, 50); loose pieces 1 and 2
// under them; the pictures 1 and 2 at their slots.
const std::string kDoor = Element(101, 101, "area", 50, 50) + Element(102, 102, "area", 150, 50) +
                          Element(103, 250, "area", 250, 50) + Element(1, 0, "piece", 50, 200) +
                          Element(11, 1, "piece", 50, 50) + Element(12, 2, "piece", 150, 50) +
                          Element(2, 0, "piece", 150, 200);

std::string Points(const std::vector<float>& wanted)
{
    std::string out = "<points>";
    for (const float y : wanted)
        out += XmlPoint("point", 0, y);
    return out + "</points>";
}

std::string Description(const std::string& elements, const std::string& head)
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n" + head + "<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

const std::string kWantBoth = "<coeff_swap>1</coeff_swap><max_count>3</max_count>" + Points({0, 1, 1});

class DoorGardenTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Garden> Start(const std::string& elements = kDoor, const std::string& head = kWantBoth)
    {
        auto game = Enter(std::make_unique<Garden>(), "garden.xml", Description(elements, head));
        Aim(5, 5);
        return game;
    }
    void Aim(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(kDt);
    }
    // The button down on the element (its place on the screen), the pointer to the design point.
    void Hold(Garden& game, int id, float x, float y)
    {
        const TSpriteStates& e = game.E(id);
        Aim(100 + e.position.x, 100 + e.position.y);
        driver().ButtonDown();
        driver().Frame(kDt);
        Aim(x, y);
    }
    void Drag(Garden& game, int id, float x, float y)
    {
        Hold(game, id, x, y);
        driver().ButtonUp();
        driver().Frame(kDt);
    }
};
} // namespace

TEST_F(DoorGardenTest, APieceLetGoWhereNoHiddenPictureTakesItFliesHomeAndIsNotLost)
{
    struct TCase
    {
        const char* what;
        bool fillFirst; // piece 1 dropped on slot 1 first
        int id;         // the piece dragged
        float x, y;     // where it is let go
    };
    const TCase cases[] = {
        {"beside every slot", false, 1, 400, 400},
        {"on a slot already shown", true, 2, 150, 150},
        {"a picture on its own number", true, 11, 160, 140},
        {"on a slot numbered past the pictures", false, 1, 350, 150},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        if (c.fillFirst)
        {
            Drag(*game, 1, 150, 150);
            ASSERT_TRUE(game->E(11).visible);
            ASSERT_FALSE(game->E(1).visible);
        }
        const int before1 = game->ShownOf(1), before0 = game->ShownOf(0);
        const engVector home = game->E(c.id).startPosition;
        Drag(*game, c.id, c.x, c.y);
        ASSERT_EQ(game->Phase(), CDoorGarden::kFlyingBack);
        EXPECT_TRUE(game->E(c.id).visible) << "shown where it was let go";
        EXPECT_EQ(game->E(c.id).position, engVector(c.x - 100, c.y - 100));
        ASSERT_TRUE(RunWhile([&] { return game->Phase() != CDoorGarden::kWaiting; }));
        EXPECT_EQ(game->E(c.id).position, home);
        EXPECT_TRUE(game->E(c.id).visible);
        EXPECT_EQ(game->Held(), -1);
        EXPECT_EQ(game->ShownOf(1), before1);
        EXPECT_EQ(game->ShownOf(0), before0);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(DoorGardenTest, TwoPiecesOnTheTwoSlotsSolveTheDoorAndTheDragImageFollowsTheLastSlotHovered)
{
    auto game = Start();
    Hold(*game, 1, 400, 400);
    EXPECT_EQ(game->DragIndex(), 0);
    EXPECT_FALSE(game->E(1).visible) << "taken: the drag image stands for it";
    Aim(240, 140);
    EXPECT_EQ(game->DragIndex(), 2);
    Aim(150, 150);
    EXPECT_EQ(game->DragIndex(), 1);
    Aim(400, 400);
    EXPECT_EQ(game->DragIndex(), 1) << "off every slot the last slot's picture stays";
    driver().ButtonUp();
    ASSERT_TRUE(RunWhile([&] { return game->Phase() != CDoorGarden::kWaiting; }));

    Drag(*game, 1, 150, 150);
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_EQ(game->E(1).position, game->E(1).startPosition);
    EXPECT_FALSE(game->IsWon());
    // The shown picture is taken like a piece: onto slot 2 it shows picture 2 and goes.
    Drag(*game, 11, 250, 150);
    EXPECT_TRUE(game->E(12).visible);
    EXPECT_FALSE(game->E(11).visible);
    Drag(*game, 2, 150, 150);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(DoorGardenTest, APictureNumberedPastTheTableIsTakenAndDroppedWithinItsBounds)
{
    // Numbers 0, 1, then 5: the table holds 0 and 1 only.
    const std::string elements = Element(101, 101, "area", 50, 50) + Element(105, 105, "area", 150, 50) +
                                 Element(1, 0, "piece", 50, 200) + Element(11, 1, "piece", 50, 50) +
                                 Element(15, 5, "piece", 150, 50) + Element(2, 0, "piece", 150, 200);
    auto game = Start(elements, "<max_count>6</max_count>" + Points({0, 1, 0, 0, 0, 0}));
    EXPECT_NE(NewLog().find("CDoorGarden game_n=9: mutex 5"), std::string::npos);
    Drag(*game, 1, 250, 150);
    ASSERT_TRUE(game->E(15).visible);
    Hold(*game, 15, 150, 150);
    EXPECT_EQ(game->DragIndex(), 5);
    game->Render();
    Aim(150, 150);
    EXPECT_EQ(game->DragIndex(), 5) << "a number without an entry is not compared";
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_TRUE(game->E(11).visible);
    EXPECT_FALSE(game->E(15).visible);
    EXPECT_FALSE(game->IsWon()) << "a bag is still shown";
    Drag(*game, 2, 250, 150);
    EXPECT_TRUE(game->E(15).visible);
    EXPECT_FALSE(game->IsWon()) << "five wanted none";
}

TEST_F(DoorGardenTest, TheCountsOfPointsDecideTheWin)
{
    // Two loose pieces and two pictures of number 1.
    const std::string elements = Element(1, 0, "piece", 0, 0) + Element(2, 0, "piece", 0, 0) +
                                 Element(11, 1, "piece", 0, 0) + Element(12, 1, "piece", 0, 0);
    struct TCase
    {
        const char* what;
        int maxCount;
        std::vector<float> wanted;
        std::vector<int> shown;
        bool match;
    };
    const std::vector<TCase> cases = {
        {"loose pieces still shown", 2, {0, 1}, {1, 2, 11}, false},
        {"no loose piece, one picture", 2, {0, 1}, {11}, true},
        {"two pictures", 2, {0, 1}, {11, 12}, false},
        {"nothing shown", 2, {0, 1}, {}, false},
        {"no points", 2, {}, {1, 2}, true},
        {"points past max_count count nothing", 1, {0, 1}, {11}, false},
        {"points past max_count wanting none", 1, {0, 0}, {11}, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(elements, "<max_count>" + std::to_string(c.maxCount) + "</max_count>" + Points(c.wanted));
        for (TSpriteStates& e : game->Elements())
            e.visible = false;
        for (const int id : c.shown)
            game->E(id).visible = true;
        EXPECT_EQ(game->CountsMatch(), c.match);
    }
}

TEST_F(DoorGardenTest, ResetAndSavesKeepNoPieceHalfTaken)
{
    auto game = Start();
    const std::string fresh = SavedText(*game);
    Hold(*game, 1, 300, 300);
    ASSERT_FALSE(game->E(1).visible);
    EXPECT_EQ(SavedText(*game), fresh) << "saved shown at its start";
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(1).position, game->E(1).startPosition);
    driver().ButtonUp();
    driver().Frame(kDt);

    Drag(*game, 1, 150, 150);
    Drag(*game, 2, 250, 150);
    ASSERT_TRUE(game->IsWon());
    const std::string won = SavedText(*game);

    // Reset mid-drag: as loaded, the solved flag kept.
    Hold(*game, 11, 300, 300);
    ASSERT_EQ(game->Held(), game->IndexOfId(11));
    game->Reset();
    EXPECT_TRUE(game->E(1).visible);
    EXPECT_TRUE(game->E(2).visible);
    EXPECT_FALSE(game->E(11).visible);
    EXPECT_FALSE(game->E(12).visible);
    EXPECT_EQ(game->Phase(), CDoorGarden::kWaiting);
    EXPECT_TRUE(game->IsWon());

    {
        auto restored = Start();
        ASSERT_TRUE(restored->Deserialize(won.c_str()));
        EXPECT_EQ(SavedText(*restored), won);
        EXPECT_TRUE(restored->E(12).visible);
        EXPECT_TRUE(restored->IsWon());
    }
    // An entry that is no number keeps its element.
    std::string hostile = fresh;
    const size_t at = hostile.find("param>") + 6;
    hostile.replace(at, hostile.find('<', at) - at, "abc");
    auto other = Start();
    other->Deserialize(hostile.c_str());
    EXPECT_EQ(SavedText(*other), fresh);
}

TEST_F(DoorGardenTest, AFlightSpeedBelowZeroIsLoggedAndTheFlightEnds)
{
    auto game = Start(kDoor, "<coeff_swap>-2</coeff_swap><max_count>3</max_count>" + Points({0, 1, 1}));
    EXPECT_NE(NewLog().find("coeff_swap"), std::string::npos);
    Drag(*game, 1, 400, 400);
    EXPECT_TRUE(RunWhile([&] { return game->Phase() != CDoorGarden::kWaiting; }));
    EXPECT_EQ(game->E(1).position, game->E(1).startPosition);
}

} // namespace door_garden_test
