// The gear train on a field at (100, 100): gears are squares of 56 pixels opaque in a picture of
// 64 (hot spot in the middle), pegs squares of 8 in a picture of 16, both loaded from image
// files so that the engine builds their masks. Gears have the radii 20 and 30 unless told.
// - pegs 55, 60 and 45 from the driving gear (meshing and turning the other way, taken without
//   meshing, refused), the win a pause after the last gear turns;
// - a gear over two free pegs refused; off the board a gear stays where let go and does not
//   turn; the board in design units, its pegs near the edge included;
// - only loose gears are picked, on a release, and a drop takes the next release;
// - a gear refused after its peg was taken meanwhile goes back to where it was picked up;
// - the saved places (restored turning and counting down, a save while carrying, texts that are
//   not the state); Reset stopping every gear until the next pick-up; descriptions it cannot
//   play logged.
#include "../collect/CollectFixture.h"
#include "../framework/MaskedSprite.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/mechanism/CGears.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gears_test {

using namespace collect_fixture;
using framework_fixture::SavedText;

namespace
{
const engVector kOrigin(100.0f, 100.0f);

class GearsGame : public CGears
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        const auto found = sprites->find(name);
        return found == sprites->end() ? nullptr : found->second;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    int At(int id) { return IndexOf(GetElementById(id)); }
    std::map<std::string, CSprite*>* sprites = nullptr;
};

std::string Radii(float inner, float outer)
{
    return "<min_height>" + Num(inner) + "</min_height><max_height>" + Num(outer) + "</max_height>";
}

std::string Gear(int id, int mutex, float x, float y, float inner = 20.0f, float outer = 30.0f, const std::string& more = "")
{
    return Element(id, mutex, "gear", x, y, Radii(inner, outer) + more, {"gear"});
}

std::string Peg(int id, float x, float y)
{
    return Element(id, CGears::kPlace, "peg", x, y, "", {"peg"});
}

std::string Board(float x, float y, float w, float h)
{
    return "<points>" + Point("point", x, y) + Point("point", w, h) + "</points>\n";
}

// The driving gear 11 at (200, 200) of the field, its angle growing ("angles" 0), loose gear 31
// in the pile at (500, 450).
const std::string kDriving = Gear(11, CGears::kDriving, 200, 200, 20, 30, Tag("angles", 0));
const std::string kLoose = Gear(31, 2, 500, 450);
} // namespace

class GearsTest : public CollectTest
{
protected:
    std::unique_ptr<GearsGame> Start(const std::vector<std::string>& elements, const std::string& head = std::string())
    {
        auto game = std::make_unique<GearsGame>();
        game->sprites = &sprites;
        game = Enter(std::move(game), "gears.xml", Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    std::unique_ptr<GearsGame> Restore(const std::vector<std::string>& elements, const std::string& saved, bool* read,
                                       const std::string& head = std::string())
    {
        desc.path = folder.Write("gears.xml", Description(elements, head));
        auto game = std::make_unique<GearsGame>();
        game->sprites = &sprites;
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        *read = game->Deserialize(saved.c_str());
        return game;
    }
    // A release on the gear's middle picks it up.
    void PickUp(GearsGame& game, int id)
    {
        const engVector at = kOrigin + game.E(id).position;
        Click(at.x, at.y);
    }
    // The gear picked up at its middle, then let go with its middle at the field point.
    void CarryTo(GearsGame& game, int id, float x, float y)
    {
        PickUp(game, id);
        ASSERT_EQ(game.Held(), game.At(id)) << "gear " << id << " picked up";
        // The pick-up takes the gear a pixel up and left of the pointer.
        driver().MoveMouse(static_cast<int>(kOrigin.x + x + 1.0f), static_cast<int>(kOrigin.y + y + 1.0f));
        driver().Frame();
        Click(kOrigin.x + x + 1.0f, kOrigin.y + y + 1.0f);
    }

    framework_fixture::MaskedSprite gear{folder, "gear", 64, 4, 4, 60, 60};
    framework_fixture::MaskedSprite peg{folder, "peg", 16, 4, 4, 12, 12};
    std::map<std::string, CSprite*> sprites{{"gear", gear.get()}, {"peg", peg.get()}};
};

TEST_F(GearsTest, APegMeshesWithinTheDrivingGearsTeethTakesAGearClearOfThemAndRefusesAnOverlap)
{
    struct Case
    {
        float distance;
        bool placed;
        bool turning;
    };
    // 55 - 30 = 25 lies between the radii 20 and 30; 60 - 30 - 30 = 0 just clear; 45 - 30 = 15
    // overlaps without meshing.
    const Case cases[] = {{55.0f, true, true}, {60.0f, true, false}, {45.0f, false, false}};
    for (const Case& c : cases)
    {
        auto game = Start({kDriving, Peg(21, 200 + c.distance, 200), kLoose});
        CarryTo(*game, 31, 200 + c.distance, 200);
        EXPECT_EQ(game->Held(), -1) << c.distance;
        EXPECT_EQ(game->E(31).position, c.placed ? engVector(200 + c.distance, 200) : engVector(500, 450)) << c.distance;
        EXPECT_EQ(game->IsTurning(game->At(31)), c.turning) << c.distance;
        EXPECT_TRUE(game->IsTurning(game->At(11)));
        // Every gear turning: the win on the next update, with no pause given.
        EXPECT_EQ(game->Phase(), c.turning ? CGears::kAllTurning : CGears::kWaiting) << c.distance;
        EXPECT_FALSE(game->IsWon()) << c.distance;
        const float looseAngle = game->E(31).angle;
        const float drivingAngle = game->E(11).angle;
        driver().Frame(0.25f);
        EXPECT_EQ(game->IsWon(), c.turning) << c.distance;
        EXPECT_NEAR(game->E(11).angle, WrapToTwoPi(drivingAngle + 0.25f), 1e-4f);
        if (c.turning)
        {
            // The other way round, a radian a second, kept within a turn.
            EXPECT_EQ(game->E(31).angles, 1);
            EXPECT_NEAR(game->E(31).angle, WrapToTwoPi(looseAngle - 0.25f), 1e-4f);
        }
        else
            EXPECT_EQ(game->E(31).angle, looseAngle) << c.distance;
    }
}

TEST_F(GearsTest, AGearOverTwoFreePegsIsRefusedOverOneItSnaps)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> pegs;
        engVector after;
    };
    // The gear let go at (310, 200) covers pegs 10 to either side; the driving gear is far.
    const Case cases[] = {
        {"two free pegs", {Peg(21, 300, 200), Peg(22, 320, 200)}, engVector(500, 450)},
        {"one peg", {Peg(21, 300, 200)}, engVector(300, 200)},
        {"one peg and another out of reach", {Peg(21, 300, 200), Peg(22, 360, 200)}, engVector(300, 200)},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> elements = c.pegs;
        elements.push_back(Gear(11, CGears::kDriving, 100, 400));
        elements.push_back(kLoose);
        auto game = Start(elements);
        CarryTo(*game, 31, 310, 200);
        EXPECT_EQ(game->E(31).position, c.after) << c.what;
    }
}

TEST_F(GearsTest, OffTheBoardAGearStaysWhereLetGoAndDoesNotTurnOnItItTurnsToItsEdges)
{
    // The board from (150, 150) to (450, 450) in design units: field x 50 to 350.
    const std::string board = Board(150, 150, 300, 300);
    // The driving gear near the board's right edge, a peg 55 right of it but off the board.
    auto game = Start({Gear(11, CGears::kDriving, 300, 150), Peg(21, 357, 150), kLoose}, board);
    CarryTo(*game, 31, 355, 150);
    EXPECT_EQ(game->E(31).position, engVector(355, 150)) << "left where let go, not on the peg";
    EXPECT_FALSE(game->IsTurning(game->At(31))) << "it meshes, but off the board";
    EXPECT_EQ(game->Phase(), CGears::kWaiting);
    driver().Frames(5);
    EXPECT_FALSE(game->IsWon());

    // A peg just inside the board's left edge (design x 160, field x 60) turns its gear; the
    // driving gear off the board turns all the same.
    auto edge = Start({Gear(11, CGears::kDriving, 5, 150), Peg(21, 60, 150), kLoose}, board);
    CarryTo(*edge, 31, 60, 150);
    EXPECT_EQ(edge->E(31).position, engVector(60, 150));
    EXPECT_TRUE(edge->IsTurning(edge->At(31)));
}

TEST_F(GearsTest, OnlyLooseGearsArePickedOnAReleaseAndTheDropTakesTheNext)
{
    auto game = Start({Element(1, 0, "gear", 300, 300, ""), kDriving, Gear(12, CGears::kFixed, 400, 200), kLoose});
    for (const int id : {1, 11, 12})
    {
        PickUp(*game, id);
        EXPECT_EQ(game->Held(), -1) << "element " << id;
    }
    // A press alone picks nothing; the release does, and the gear is not let go on it.
    const engVector at = kOrigin + game->E(31).position;
    driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->Held(), -1);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Held(), game->At(31));
    EXPECT_EQ(game->Phase(), CGears::kCarrying);
    driver().MoveMouse(static_cast<int>(at.x) - 40, static_cast<int>(at.y) - 20);
    driver().Frame();
    EXPECT_EQ(game->E(31).position, engVector(459, 429)) << "following the pointer a pixel up and left";
    Click(at.x - 40.0f, at.y - 20.0f);
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(31).position, engVector(500, 450)) << "on the board, on no peg: back";
}

TEST_F(GearsTest, ARefusedGearDoesNotLandOnAPegTakenSinceItLastRestedThere)
{
    auto game = Start({kDriving, Peg(21, 255, 200), kLoose, Gear(32, 2, 600, 450)}, Board(100, 100, 500, 400));
    CarryTo(*game, 31, 255, 200);
    ASSERT_EQ(game->E(31).position, engVector(255, 200));
    // Off the board (design x 650), where it stays; then the other gear onto the peg.
    CarryTo(*game, 31, 550, 200);
    ASSERT_EQ(game->E(31).position, engVector(550, 200));
    CarryTo(*game, 32, 255, 200);
    ASSERT_EQ(game->E(32).position, engVector(255, 200));
    // Let go on the board on no peg: its last rest is taken, so back to where it was picked up.
    CarryTo(*game, 31, 300, 350);
    EXPECT_EQ(game->E(31).position, engVector(550, 200));
    EXPECT_EQ(game->E(32).position, engVector(255, 200));
}

TEST_F(GearsTest, ASavedTrainComesBackTurningAndStillCountingDownAndASaveWhileCarryingFindsTheGearPickedUp)
{
    const std::string head = "<pause_time>0.5</pause_time>\n";
    const std::vector<std::string> elements = {kDriving, Peg(21, 255, 200), kLoose};
    auto game = Start(elements, head);
    CarryTo(*game, 31, 255, 200);
    ASSERT_EQ(game->Phase(), CGears::kAllTurning);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<eng_vector x=\"255\" y=\"200\""), std::string::npos) << saved;
    bool read = false;
    auto restored = Restore(elements, saved, &read, head);
    EXPECT_TRUE(read);
    EXPECT_EQ(restored->E(31).position, engVector(255, 200));
    EXPECT_TRUE(restored->IsTurning(restored->At(31)));
    EXPECT_EQ(restored->Phase(), CGears::kAllTurning);
    EXPECT_FLOAT_EQ(restored->WinDelay(), 0.5f);
    EXPECT_EQ(SavedText(*restored), saved);

    // Carried away from the peg and saved: the save finds it on the peg, and so does the game.
    auto carrying = Start(elements, head);
    CarryTo(*carrying, 31, 255, 200);
    carrying->Reset();
    PickUp(*carrying, 31);
    driver().MoveMouse(700, 300);
    driver().Frame();
    ASSERT_NE(carrying->E(31).position, engVector(500, 450));
    const std::string mid = SavedText(*carrying);
    EXPECT_NE(mid.find("<eng_vector x=\"500\" y=\"450\""), std::string::npos) << mid;
    EXPECT_EQ(carrying->Held(), -1);
    EXPECT_EQ(carrying->E(31).position, engVector(500, 450));
}

TEST_F(GearsTest, TextsThatAreNotTheSavedPlacesLeaveTheGameAsLoaded)
{
    const std::vector<std::string> elements = {kDriving, Peg(21, 255, 200), kLoose};
    const std::string head = "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"3\">";
    const auto points = [&](const std::string& third) {
        return head + "<eng_vector x=\"200\" y=\"200\"/><eng_vector x=\"255\" y=\"200\"/>" + third + "</eng_vec_array></Serialize>";
    };
    struct Case
    {
        const char* what;
        std::string text;
        bool read;
        engVector loose;
    };
    const Case cases[] = {
        {"no XML", "gears", false, engVector(500, 450)},
        {"another root", "<Saved><eng_vec_array size=\"0\"></eng_vec_array></Saved>", false, engVector(500, 450)},
        {"a place that is no number", points("<eng_vector x=\"nan\" y=\"200\"/>"), true, engVector(500, 450)},
        {"one entry short", points(""), true, engVector(500, 450)},
        {"an entry too many", points("<eng_vector x=\"255\" y=\"200\"/><eng_vector x=\"1\" y=\"1\"/>"), true,
         engVector(255, 200)},
    };
    for (const Case& c : cases)
    {
        bool read = false;
        auto game = Restore(elements, c.text, &read);
        EXPECT_EQ(read, c.read) << c.what;
        EXPECT_EQ(game->E(31).position, c.loose) << c.what;
        EXPECT_EQ(game->IsTurning(game->At(31)), c.loose == engVector(255, 200)) << c.what;
        EXPECT_TRUE(game->IsTurning(game->At(11))) << c.what;
    }
}

TEST_F(GearsTest, AfterResetNothingTurnsUntilAGearIsPickedUp)
{
    auto game = Start({kDriving, Peg(21, 255, 200), kLoose, Gear(32, 2, 600, 450)});
    CarryTo(*game, 31, 255, 200);
    ASSERT_TRUE(game->IsTurning(game->At(31)));
    game->Reset();
    EXPECT_EQ(game->E(31).position, engVector(500, 450));
    EXPECT_EQ(game->Phase(), CGears::kWaiting);
    const float angle = game->E(11).angle;
    driver().Frames(10);
    EXPECT_EQ(game->E(11).angle, angle) << "not even the driving gear";
    PickUp(*game, 32);
    driver().Frames(2);
    EXPECT_NE(game->E(11).angle, angle);
}

// Each logged, and played as it stands: three points make the board the whole screen, and the
// train is won.
TEST_F(GearsTest, DescriptionsItCannotPlayAreLoggedAndPlayedAsLoaded)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        std::string head;
        const char* logged;
        bool wins = false;
    };
    const Case cases[] = {
        {"three points", {kDriving, Peg(21, 255, 200), kLoose}, "<points>" + Point("point", 0, 0) + Point("point", 1, 1) +
                                                                     Point("point", 2, 2) + "</points>\n",
         "points holds 3 points", true},
        {"a board of no size", {kDriving, Peg(21, 255, 200), kLoose}, Board(100, 100, 0, 300), "a size of 0 x 300"},
        {"no peg", {kDriving, kLoose}, "", "place"},
        {"no driving gear", {Peg(21, 255, 200), kLoose}, "", "driving gear"},
        {"radii the wrong way round", {kDriving, Peg(21, 255, 200), Gear(31, 2, 500, 450, 30, 20)}, "",
         "gear 31's max_height 20 is not above its min_height 30"},
    };
    for (const Case& c : cases)
    {
        NewLog();
        auto game = Start(c.elements, c.head);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CGears"), std::string::npos) << c.what << ": " << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
        CarryTo(*game, 31, 255, 200);
        driver().Frames(3);
        EXPECT_EQ(game->IsWon(), c.wins) << c.what;
    }
}

} // namespace gears_test
