// The stones on the way, a field at (100, 100): the way (id 11) is an L of 40-pixel lanes, the top
// row y < 40 and the left column x < 40 of a 400 x 400 picture at the field's corner; slots
// (mutex 200) of 40 x 40 and stones (mutex 100) of 20 x 20, both drawn about their place. Slot A
// stands at the foot of the column (20, 360), slot B at the end of the row (360, 20). A glide is
// 10 pixels a frame (100 px/s, frames of 0.1 s), the dead zone 2.
// - a held stone glides toward the pointer, stops within the dead zone, slides along x (then y)
//   at 1.3 times the step where the way is blocked, and keeps gliding while the button is up;
// - it settles in the first free slot it reaches after leaving the slots, never enters an
//   occupied one; a release with no stone held judges (slots by kind, or sides of the line);
// - mends: Reset brings the slots' free flags back with the stones; a grab on no slot frees none;
// - a missing way is logged and nothing hangs; nothing is saved.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "games/mini/drag/CSpriteOnTheWay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace drag_way_pieces_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.1f;

// A texture of `size` pixels, opaque where the test holds, and a sprite over it, its anchor given.
class ShapeSprite
{
public:
    ShapeSprite(int size, float anchor, const std::function<bool(int, int)>& opaque)
    {
        texture = engine ? engine->Texture_MakeBlank(size, size, 1, 1) : nullptr;
        if (texture)
            if (uint32_t* pixels = engine->Texture_LockPixels(texture, false, 0, 0, size, size))
            {
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        pixels[y * size + x] = opaque(x, y) ? 0xFFFFFFFFu : 0u;
                engine->Texture_UnlockPixels(texture);
            }
        sprite = std::make_unique<CSprite>(texture, 0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size));
        sprite->SetAnchor(anchor, anchor);
    }
    ~ShapeSprite()
    {
        sprite.reset();
        if (texture && engine)
            engine->Texture_Release(texture, 0);
    }
    ShapeSprite(const ShapeSprite&) = delete;
    ShapeSprite& operator=(const ShapeSprite&) = delete;

    EngineRef engine;
    TEngineTexture* texture = nullptr;
    std::unique_ptr<CSprite> sprite;
};

class Stones : public CSpriteOnTheWay
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "way")
            return way.sprite.get();
        if (name == "slot")
            return slot.sprite.get();
        return name == "stone" ? stone.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    ShapeSprite way{400, 0.0f, [](int x, int y) { return x < 40 || y < 40; }};
    ShapeSprite slot{40, 20.0f, [](int, int) { return true; }};
    ShapeSprite stone{20, 10.0f, [](int, int) { return true; }};
};

std::string Looks(const char* name, int count)
{
    std::string out = "<States>";
    for (int i = 0; i < count; ++i)
        out += std::string("<action>") + name + "</action>";
    return out + "</States>";
}

std::string Slot(int id, float x, float y, int paint, bool free)
{
    return "<Sprite>" + Looks("slot", 2) + XmlTag("id", std::to_string(id)) + "<mutex>200</mutex>" +
           XmlPoint("position", x, y) + XmlTag("paint", std::to_string(paint)) +
           XmlTag("accept_good_state", free ? "1" : "0") + "</Sprite>\n";
}

std::string Stone(int id, float x, float y, int paint, float needY = 0.0f)
{
    return "<Sprite>" + Looks("stone", 5) + XmlTag("id", std::to_string(id)) + "<mutex>100</mutex>" +
           XmlPoint("position", x, y) + XmlTag("paint", std::to_string(paint)) + XmlPoint("need_position", 0, needY) +
           "</Sprite>\n";
}

const std::string kWay = "<Sprite>" + Looks("way", 1) + "<id>11</id>" + XmlPoint("position", 0, 0) + "</Sprite>\n";

std::string Description(const std::string& elements, bool byKind = true, int speed = 100)
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n<divide_max_lim>2</divide_max_lim>" + XmlTag("divide_min_lim", std::to_string(speed)) +
           std::string(byKind ? "<type_no_demo>1</type_no_demo>" : "") + "<Sprites_Desc_States>\n" + elements +
           "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class DragWayPiecesTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Stones> Start(const std::string& elements, bool byKind = true, int speed = 100)
    {
        auto game = Enter(std::make_unique<Stones>(), "way.xml", Description(elements, byKind, speed), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame(kDt);
        return game;
    }
    // Held over the stone: taken on that frame.
    void Grab(Stones& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        driver().MoveMouse(static_cast<int>(e.position.x) + 100, static_cast<int>(e.position.y) + 100);
        driver().Frame(kDt);
        driver().ButtonDown();
        driver().Frame(kDt);
    }
    // The pointer to a field point, then `frames` frames.
    void Aim(float x, float y, int frames = 1)
    {
        driver().MoveMouse(static_cast<int>(x) + 100, static_cast<int>(y) + 100);
        driver().Frames(frames, kDt);
    }
};
} // namespace

TEST_F(DragWayPiecesTest, AHeldStoneGlidesOverTheWayStopsShortAndSlidesWhereBlocked)
{
    // 30 pixels a frame.
    auto game = Start(kWay + Slot(201, 20, 360, 1, false) + Stone(1, 20, 360, 1), true, 300);
    Grab(*game, 1);
    ASSERT_EQ(game->Held(), game->IndexOf(&game->E(1)));
    EXPECT_EQ(game->E(1).currentState, 3);
    EXPECT_TRUE(game->E(201).accept_good_state) << "its slot freed at the grab";
    Aim(20, 200);
    EXPECT_FLOAT_EQ(game->E(1).position.y, 330.0f);
    EXPECT_FLOAT_EQ(game->E(1).need_position2.y, 360.0f) << "the place before the step";
    EXPECT_TRUE(game->HasLeftSlots());
    // Within 2 pixels on both axes it stands.
    Aim(21, 331, 3);
    EXPECT_EQ(game->E(1).position, engVector(20.0f, 330.0f));
    // A step never passes the pointer: the last one ends on it.
    Aim(20, 20, 11);
    EXPECT_EQ(game->E(1).position, engVector(20.0f, 20.0f));
    // Down and to the right the way is blocked: it slides along x at 1.3 times the step.
    Aim(200, 200);
    EXPECT_NEAR(game->E(1).position.x, 20.0f + 39.0f * 0.70710678f, 1e-3f);
    EXPECT_FLOAT_EQ(game->E(1).position.y, 20.0f);

    // Let go, the stone stays held; a hold anywhere guides it on.
    driver().ButtonUp();
    Aim(20, 100, 2);
    EXPECT_EQ(game->Held(), game->IndexOf(&game->E(1)));
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay::kGuiding);
    EXPECT_FLOAT_EQ(game->E(1).position.y, 20.0f);
    driver().ButtonDown();
    driver().Frame(kDt);
    EXPECT_GT(game->E(1).position.y, 20.0f);
}

TEST_F(DragWayPiecesTest, AStoneSettlesInTheFirstFreeSlotAndTheReleaseJudges)
{
    // Slot B is taken by stone 2: stone 1 is put back at its edge; once 2 has gone, 1 settles.
    auto game = Start(kWay + Slot(201, 20, 360, 2, false) + Slot(202, 360, 20, 1, false) + Stone(1, 20, 360, 1) +
                      Stone(2, 360, 20, 2));
    Grab(*game, 1);
    Aim(20, 20, 40);
    Aim(360, 20, 30);
    EXPECT_LT(game->E(1).position.x, 340.0f) << "not into the taken slot";
    EXPECT_EQ(game->Held(), game->IndexOf(&game->E(1)));
    // Stone 1 back down into its own slot, which it left: it settles there.
    Aim(20, 20, 40);
    Aim(20, 380, 40);
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(1).position, engVector(20.0f, 360.0f));
    EXPECT_FALSE(game->E(201).accept_good_state);
    EXPECT_EQ(game->E(1).currentState, 1);
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay::kIdle) << "judged: stone 1 is on a slot of kind 2";

    // Stone 2 down the column would meet slot A, taken; it is left in the corner, 1 goes to B.
    Grab(*game, 2);
    EXPECT_TRUE(game->E(202).accept_good_state);
    Aim(20, 20, 40);
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay::kGuiding) << "still held: no judgement";
    Grab(*game, 1);
    EXPECT_EQ(game->Held(), game->IndexOf(&game->E(2))) << "the hold guides the stone held";
}

TEST_F(DragWayPiecesTest, AWinIsJudgedAtTheReleaseAndEndsWithItsEffect)
{
    auto game = Start(kWay + Slot(201, 20, 360, 2, false) + Slot(202, 360, 20, 1, true) + Stone(1, 20, 360, 1));
    Grab(*game, 1);
    Aim(20, 20, 40);
    Aim(380, 20, 40);
    ASSERT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(1).position, engVector(360.0f, 20.0f));
    EXPECT_FALSE(game->IsWon());
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay::kWon);
    EXPECT_FALSE(game->IsWon());
    driver().Frame(kDt);
    EXPECT_TRUE(game->IsWon()) << "no effect to wait for";
}

TEST_F(DragWayPiecesTest, WithoutKindsTheLineJudgesAndSetsTheLooks)
{
    const std::string line = "<Sprite>" + Looks("slot", 1) + "<id>211</id>" + XmlPoint("position", 300, 200) + "</Sprite>\n";
    // Stone 1 wants above the line and is, stone 2 wants above and is below, 3 wants below.
    auto game = Start(kWay + line + Stone(1, 20, 100, 0, 1) + Stone(2, 20, 300, 0, 1) + Stone(3, 20, 380, 0, 0), false);
    EXPECT_EQ(game->E(1).currentState, 4);
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_EQ(game->E(3).currentState, 4);
    EXPECT_FALSE(game->CheckLayout());
    game->E(2).position.y = 150.0f;
    EXPECT_TRUE(game->CheckLayout());
    EXPECT_EQ(game->E(2).currentState, 4);
    game->Reset();
    EXPECT_EQ(game->E(2).position.y, 300.0f);
    EXPECT_EQ(game->E(2).currentState, 1) << "the looks again at Reset";

    NewLog();
    auto lineless = Start(kWay + Stone(1, 20, 100, 0, 1), false);
    EXPECT_NE(NewLog().find("CSpriteOnTheWay game_n=9: the description has no dividing line (id 211)"), std::string::npos);
    EXPECT_FALSE(lineless->CheckLayout()) << "without the line no stone is right";
}

TEST_F(DragWayPiecesTest, ResetBringsTheFreeFlagsBackAndAGrabOnNoSlotFreesNone)
{
    auto game = Start(kWay + Slot(201, 20, 360, 2, false) + Slot(202, 360, 20, 1, true) + Slot(203, 360, 380, 1, false) +
                      Stone(1, 20, 360, 1) + Stone(2, 20, 200, 2));
    Grab(*game, 1);
    Aim(20, 20, 40);
    Aim(380, 20, 40);
    ASSERT_EQ(game->E(1).position, engVector(360.0f, 20.0f));
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_TRUE(game->E(201).accept_good_state);
    EXPECT_FALSE(game->E(202).accept_good_state);
    game->Reset();
    EXPECT_EQ(game->E(1).position, engVector(20.0f, 360.0f));
    EXPECT_FALSE(game->E(201).accept_good_state) << "slot A holds stone 1 again";
    EXPECT_TRUE(game->E(202).accept_good_state) << "slot B is free again";
    EXPECT_FALSE(game->HasLeftSlots());
    EXPECT_EQ(game->Held(), -1);

    // Stone 2 stands on the way between slots: its grab frees no slot.
    Grab(*game, 2);
    EXPECT_EQ(game->Held(), game->IndexOf(&game->E(2)));
    EXPECT_FALSE(game->E(201).accept_good_state);
    EXPECT_TRUE(game->E(202).accept_good_state);
    EXPECT_FALSE(game->E(203).accept_good_state);
}

TEST_F(DragWayPiecesTest, AMissingOrDoubledWayIsLoggedAndNothingHangs)
{
    NewLog();
    auto game = Start(Slot(201, 20, 360, 1, true) + Stone(1, 20, 200, 1));
    EXPECT_NE(NewLog().find("CSpriteOnTheWay game_n=9: the description has no way (id 11)"), std::string::npos);
    Grab(*game, 1);
    Aim(300, 300, 20);
    driver().ButtonUp();
    driver().Frames(3, kDt);
    game->Render();

    auto doubled = Start(kWay + kWay + Stone(1, 20, 200, 1));
    EXPECT_NE(NewLog().find("way (id 11) is given 2 times; the first is used"), std::string::npos);
    Grab(*doubled, 1);
    Aim(20, 100, 3);
    EXPECT_LT(doubled->E(1).position.y, 200.0f) << "the first way is used";
}

TEST_F(DragWayPiecesTest, NothingIsSavedAndARestoreOrResetMidGlideStartsOver)
{
    auto game = Start(kWay + Slot(201, 20, 360, 2, false) + Slot(202, 360, 20, 1, true) + Stone(1, 20, 360, 1));
    Grab(*game, 1);
    Aim(20, 20, 5);
    const engVector gliding = game->E(1).position;
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_EQ(game->E(1).position, gliding) << "the save moves nothing";
    EXPECT_EQ(game->Held(), game->IndexOf(&game->E(1)));
    EXPECT_FALSE(game->Deserialize(saved.c_str()));

    TSaveSubLocation record;
    record.m_TextA = saved;
    auto restored = std::make_unique<Stones>();
    restored->SetDescription(&desc);
    EXPECT_FALSE(restored->RestoreFromSave(record, false));
    EXPECT_EQ(restored->E(1).position, engVector(20.0f, 360.0f));
    EXPECT_FALSE(restored->E(201).accept_good_state);
    EXPECT_EQ(restored->Held(), -1);

    game->Reset();
    EXPECT_EQ(game->E(1).position, engVector(20.0f, 360.0f));
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay::kIdle);
    EXPECT_EQ(SavedText(*game), saved);
}

} // namespace drag_way_pieces_test
