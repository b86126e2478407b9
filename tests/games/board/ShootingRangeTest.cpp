// The shooting gallery, a field at (100, 100): targets of 40 x 40 ("sq", drawn about their place)
// of mutex 1 standing where they are put, a knob (mutex 10, parent 2) at (300, 300) of the
// field whose layer targets (mutex 2) hang 60 above it ("hang") and turn with it; the crosshair
// (mutex 100 and 101) last, opaque where the pointer is.
// - a press selects, a second lets go; two of one kind vanish (on a layer too), two kinds turn
//   back; the solved flag follows the last pair; the crosshair follows the pointer, is never shot
//   and the cursor is hidden (the scene's under the window too);
// - the knob's turn by step / 100 a 1/60 s, alike at 60 and 144 Hz; its stop by max_count; the
//   layer's way by the sign of the knob's angle;
// - the 700 ms delay; Reset ends a turn and keeps what was shot; nothing is read back;
// - a missing crosshair, no knob, a zero step or max_count: logged, and the game as loaded.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/hidden/CFindObject.h"
#include "games/mini/board/CShootingRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace shooting_range_test {

namespace
{
using framework_fixture::PaintedSprite;
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Range : public framework_fixture::SquareLooks<CShootingRange>
{
public:
    Range() : SquareLooks(40), hang(40, 0, 0, 40, 40)
    {
        hang.sprite->SetAnchor(20.0f, 80.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "hang" ? hang.sprite.get() : SquareLooks::GetSprite(name);
    }
    PaintedSprite hang;
};

std::string Looks(const char* look, int count)
{
    std::string out = "<States>";
    for (int i = 0; i < count; ++i)
        out += std::string("<action>") + look + "</action>";
    return out + "</States>";
}

struct TElement
{
    int id;
    int mutex;
    float x;
    float y;
    std::string more;
    const char* look = "sq";
    int looks = 4;
};

std::string Description(const std::vector<TElement>& elements, const std::string& head = "<step>2</step><max_count>1</max_count>")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (const TElement& e : elements)
        xml += "<Sprite>" + Looks(e.look, e.looks) + XmlTag("id", std::to_string(e.id)) +
               XmlTag("mutex", std::to_string(e.mutex)) + XmlPoint("position", e.x, e.y) + e.more + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

std::string Paint(int paint)
{
    return XmlTag("paint", std::to_string(paint));
}

const TElement kCrossRing{300, 100, 0, 0, "<parent>0</parent>", "sq", 1};
const TElement kCrossMark{301, 101, 0, 0, "<parent>0</parent>", "sq", 1};

// Four loose targets (kinds 1, 2, 1, 2), the knob turning by +90 degrees and two layer targets
// of kind 3 (at 0 and 180 degrees), the crosshair.
std::vector<TElement> Board(const std::string& knob = "<rotate>90</rotate>")
{
    return {{1, 1, 0, 0, Paint(1)},
            {2, 1, 60, 0, Paint(2)},
            {3, 1, 120, 0, Paint(1)},
            {4, 1, 180, 0, Paint(2)},
            {10, 10, 300, 300, "<parent>2</parent>" + knob},
            {20, 2, 0, 0, Paint(3), "hang"},
            {21, 2, 0, 0, Paint(3) + "<first_angle>180</first_angle>", "hang"},
            kCrossRing,
            kCrossMark};
}

class ShootingRangeTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Range> Start(const std::vector<TElement>& elements, bool pastDelay = true,
                                 const std::string& head = "<step>2</step><max_count>1</max_count>")
    {
        auto game = Enter(std::make_unique<Range>(), "range.xml", Description(elements, head), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Shoot(Range& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        const float turn = e.angle;
        // A layer target hangs 60 above its place, turned with it.
        const float hang = e.mutex == 2 ? 60.0f : 0.0f;
        ClickAndLeave(100.0f + e.position.x + hang * std::sin(turn), 100.0f + e.position.y - hang * std::cos(turn));
    }
};
} // namespace

TEST_F(ShootingRangeTest, PairsOfOneKindVanishTwoKindsTurnBackAndASecondPressLetsGo)
{
    auto game = Start(Board());
    EXPECT_FLOAT_EQ(game->E(20).position.x, 300.0f) << "a layer stands on its knob";
    Shoot(*game, 1);
    EXPECT_EQ(game->E(1).currentState, 3);
    EXPECT_EQ(game->SelectionCount(), 1);
    Shoot(*game, 1);
    EXPECT_EQ(game->E(1).currentState, 1) << "a second press lets go";
    EXPECT_EQ(game->SelectionCount(), 0);
    Shoot(*game, 1);
    Shoot(*game, 2);
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_TRUE(game->E(1).visible && game->E(2).visible) << "two kinds turn back";
    Shoot(*game, 1);
    Shoot(*game, 3);
    EXPECT_FALSE(game->E(1).visible || game->E(3).visible) << "one kind: both vanish";
    Shoot(*game, 2);
    Shoot(*game, 4);
    Shoot(*game, 20);
    EXPECT_EQ(game->E(20).currentState, 3) << "found with its turn undone";
    EXPECT_FALSE(game->IsWon());
    Shoot(*game, 21);
    EXPECT_FALSE(game->E(20).visible || game->E(21).visible) << "a pair on a layer vanishes too";
    EXPECT_EQ(game->Latch(), CShootingRange::kWon);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ShootingRangeTest, TheCrosshairFollowsThePointerIsNeverShotAndHidesTheCursor)
{
    auto game = Start(Board());
    // The scene under the game's window draws its own cursor: it is hidden too.
    CFindObject scene;
    scene.m_CursorIndex = 4;
    g_MainGame = &scene;
    driver().MoveMouse(160, 100);
    driver().Frame();
    g_MainGame = nullptr;
    EXPECT_EQ(scene.m_CursorIndex, -1);
    EXPECT_FLOAT_EQ(game->E(300).position.x, 60.0f);
    EXPECT_FLOAT_EQ(game->E(301).position.y, 0.0f);
    EXPECT_EQ(game->m_CursorIndex, -1);
    EXPECT_EQ(game->E(2).currentState, 2) << "the target under the crosshair lights";
    // Off every target the crosshair alone is under the pointer: nothing is selected.
    driver().MoveMouse(700, 600);
    driver().Frame();
    Shoot(*game, 300);
    EXPECT_EQ(game->SelectionCount(), 0);
    EXPECT_EQ(game->E(300).currentState, 0);
}

TEST_F(ShootingRangeTest, AKnobTurnsByStepEveryFixedStepAlikeAt60And144Hz)
{
    // 90 degrees at 0.02 rad a step: still turning after 1 s, 60 steps on.
    const auto turned = [&](int hertz) {
        auto game = Start(Board(), true, "<step>2</step><max_count>2</max_count>");
        driver().MoveMouse(400, 400);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame(1.0f / static_cast<float>(hertz));
        driver().ButtonUp();
        EXPECT_EQ(game->Latch(), CShootingRange::kTurning);
        for (int frame = 0; frame < hertz; ++frame)
            driver().Frame(1.0f / static_cast<float>(hertz));
        return std::pair{game->E(10).angle, game->E(20).angle};
    };
    const auto at60 = turned(60);
    const auto at144 = turned(144);
    EXPECT_NEAR(at60.first, 1.2f, 1e-4f);
    EXPECT_NEAR(at60.first, at144.first, 1e-4f);
    EXPECT_NEAR(at60.second, at144.second, 1e-4f);
    EXPECT_NEAR(at60.second, 1.2f, 1e-4f) << "the layer a step each step";
}

TEST_F(ShootingRangeTest, ATurnStopsShortOrLandsByMaxCountAndTheLayerFollowsTheKnobsSign)
{
    struct Case
    {
        const char* what;
        std::string head;
        std::string knob;
        float knobEnd;
        float layerEnd;
    };
    // 10 degrees (0.1745 rad) at 0.05 a step: three steps, then 0.0245 is left.
    const Case cases[] = {
        {"max_count 2 stops short", "<step>5</step><max_count>2</max_count>", "<rotate>10</rotate>", 0.15f, 0.2f},
        {"max_count 3 lands", "<step>5</step><max_count>3</max_count>", "<rotate>10</rotate>", 0.17453292f, 0.2f},
        {"brush turns the other way", "<step>5</step><max_count>3</max_count>", "<rotate>10</rotate><brush>1</brush>",
         -0.17453292f, -0.2f},
    };
    for (const Case& c : cases)
    {
        auto game = Start(Board(c.knob), true, c.head);
        ClickAndLeave(400, 400);
        ASSERT_TRUE(RunWhile([&] { return game->Latch() == CShootingRange::kTurning; })) << c.what;
        EXPECT_NEAR(game->E(10).angle, c.knobEnd, 1e-5f) << c.what;
        EXPECT_NEAR(game->E(20).angle, c.layerEnd, 1e-5f) << c.what << ": a step a step, the stopping one too";
        EXPECT_NEAR(game->E(21).angle, 3.14159265f + c.layerEnd, 1e-5f) << c.what;
    }
}

TEST_F(ShootingRangeTest, InputWaitsForTheDelayResetEndsATurnAndKeepsWhatWasShotAndNothingIsReadBack)
{
    auto early = Start(Board(), false);
    driver().Frames(30, 0.02f);
    Shoot(*early, 1);
    EXPECT_EQ(early->SelectionCount(), 0) << "not before 700 ms";
    driver().Frames(10, 0.02f);
    Shoot(*early, 1);
    EXPECT_EQ(early->SelectionCount(), 1);

    auto game = Start(Board());
    Shoot(*game, 1);
    Shoot(*game, 3);
    ClickAndLeave(400, 400);
    ASSERT_EQ(game->Latch(), CShootingRange::kTurning);
    const float at = game->E(10).angle;
    game->Reset();
    driver().Frames(5);
    EXPECT_EQ(game->Latch(), CShootingRange::kIdle);
    EXPECT_FLOAT_EQ(game->E(10).angle, at) << "the turn stops where it stood";
    EXPECT_FALSE(game->E(1).visible) << "shot targets stay gone";

    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
}

TEST_F(ShootingRangeTest, LacksAreLoggedAndTheGameStaysAsLoaded)
{
    struct Case
    {
        const char* what;
        std::vector<TElement> elements;
        std::string head;
        const char* logged;
        bool plays;
    };
    std::vector<TElement> noMark = Board();
    noMark.pop_back();
    std::vector<TElement> noKnob = Board();
    noKnob.erase(noKnob.begin() + 4);
    const Case cases[] = {
        {"no crosshair mark", noMark, "<step>2</step><max_count>1</max_count>", "mutex 101 (the crosshair)", false},
        {"no knob", noKnob, "<step>2</step><max_count>1</max_count>", "mutex 10 (a turning control)", true},
        {"no step", Board(), "<max_count>1</max_count>", "step", true},
        {"no max_count", Board(), "<step>2</step>", "max_count", true},
    };
    for (const Case& c : cases)
    {
        NewLog();
        auto game = Start(c.elements, true, c.head);
        const std::string log = NewLog();
        EXPECT_NE(log.find(std::string("CShootingRange game_n=9: ")), std::string::npos) << c.what << "\n" << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << "\n" << log;
        Shoot(*game, 1);
        Shoot(*game, 3);
        EXPECT_EQ(game->E(1).visible, !c.plays) << c.what;
        EXPECT_FALSE(game->IsWon()) << c.what;
        if (c.plays)
        {
            ClickAndLeave(400, 400);
            EXPECT_TRUE(RunWhile([&] { return game->Latch() == CShootingRange::kTurning; })) << c.what << ": the turn ends";
        }
        EXPECT_EQ(NewLog().find(c.logged), std::string::npos) << c.what << ": once a load, not per frame";
    }
}

} // namespace shooting_range_test
