// The painted picture, a field at (100, 100): every picture a 20 x 20 opaque square with its
// corner at the element's place, the tip mask 4 x 4. The brush (mutex -1, four looks: clean and
// colours 1 to 3) lies at (0, 0); pots 1 and 3 at (100, 0) and (140, 0); area A (wants 3) at
// (200, 0), area B (wants 1) at (260, 0); a bell (mutex 500) at (320, 0); the paper (mutex 0)
// under all of it. The brush is taken at its middle, so the pointer at a place's middle puts it
// onto that element.
// - dip, paint, put down: solved at the put-down; the last colour stays; the later of two
//   elements under the brush is touched;
// - a pot past the brush's colours loads nothing, an area without that colour keeps its paint;
// - "type_no_demo": the brush is attached by the drawing, follows from the start, is never put
//   down, and the stroke that completes the picture solves it;
// - mends: a clean brush without look 1 or a tip touches nothing (logged); the tip mask judges;
// - the saved places, never read back; a save puts a carried brush back; Reset.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/drag/CGamePaint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game_paint_test {

namespace
{
using framework_fixture::PaintedSprite;
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

const engVector kOrigin(100.0f, 100.0f);

class Paint : public CGamePaint
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "sq")
            return square.sprite.get();
        if (name == "tip")
            return tip.sprite.get();
        return name == "paper" ? paper.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    PaintedSprite square{20, 0, 0, 20, 20};
    PaintedSprite tip{4, 0, 0, 4, 4};
    PaintedSprite paper{600, 0, 0, 600, 600};
};

std::string Looks(int count)
{
    std::string out = "<States>";
    for (int i = 0; i < count; ++i)
        out += "<action>sq</action>";
    return out + "</States>";
}

std::string Element(int id, int mutex, float x, const std::string& more = "", int looks = 1)
{
    return "<Sprite>" + Looks(looks) + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) +
           XmlPoint("position", x, 0.0f) + more + "</Sprite>\n";
}

const std::string kPaper = "<Sprite><States><action>paper</action></States><id>2</id><mutex>0</mutex>" +
                           XmlPoint("position", -100.0f, -100.0f) + "</Sprite>\n";

std::string Brush(int looks = 4, const std::string& more = "")
{
    return Element(1, -1, 0.0f, XmlPoint("need_position", 0.0f, 0.0f) + more, looks);
}

std::string Picture(const std::string& brush = Brush())
{
    return kPaper + Element(11, 1, 100.0f) + Element(13, 3, 140.0f) + Element(21, 101, 200.0f, XmlTag("need_state", "3"), 4) +
           Element(22, 102, 260.0f, XmlTag("need_state", "1"), 4) + Element(31, 500, 320.0f) + brush;
}

std::string Description(const std::string& elements, bool inHand = false)
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data>" + XmlPoint("position", kOrigin.x, kOrigin.y) +
           "</field_data></Puzzle>\n" + std::string(inHand ? "<type_no_demo>1</type_no_demo>" : "") +
           "<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class GamePaintTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Paint> Start(const std::string& elements, bool inHand = false)
    {
        auto game = Enter(std::make_unique<Paint>(), "paint.xml", Description(elements, inHand),
                          {.draws = true, .pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press with the pointer at the middle of the field place x (the brush there, once held).
    void PressAt(float x)
    {
        driver().MoveMouse(static_cast<int>(kOrigin.x + x + 10.0f), static_cast<int>(kOrigin.y + 10.0f));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
};
} // namespace

TEST_F(GamePaintTest, DipPaintAndPutDownSolvesAtThePutDown)
{
    auto game = Start(Picture());
    PressAt(0.0f);
    ASSERT_EQ(game->Phase(), CGamePaint::kCarrying);
    EXPECT_FALSE(game->E(1).visible) << "the brush in hand is drawn over the picture, not in its place";
    PressAt(140.0f);
    EXPECT_EQ(game->E(1).frame, 3);
    PressAt(200.0f);
    EXPECT_EQ(game->E(21).frame, 3);
    PressAt(100.0f);
    PressAt(260.0f);
    EXPECT_EQ(game->E(22).frame, 1);
    PressAt(320.0f);
    EXPECT_EQ(game->Phase(), CGamePaint::kCarrying) << "the bell only rings";
    EXPECT_EQ(game->E(1).frame, 1);
    EXPECT_FALSE(game->IsSolved()) << "judged only when the brush is put down";
    PressAt(400.0f);
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(game->Phase(), CGamePaint::kNoBrush);
    EXPECT_EQ(game->E(1).frame, 0) << "its paint lost";
    EXPECT_TRUE(game->E(1).visible);
    EXPECT_EQ(game->E(1).position, engVector(0.0f, 0.0f));
}

TEST_F(GamePaintTest, TheLastColourAndTheLaterElementAreTaken)
{
    // Pot 1 and, after it in the list, area C (wants 1) at (400, 0): the brush over both paints C.
    auto game = Start(Picture() + Element(14, 1, 400.0f) + Element(23, 103, 400.0f, XmlTag("need_state", "1"), 4));
    PressAt(0.0f);
    PressAt(100.0f);
    PressAt(200.0f);
    EXPECT_EQ(game->E(21).frame, 1);
    PressAt(140.0f);
    PressAt(200.0f);
    EXPECT_EQ(game->E(21).frame, 3) << "painted twice: the last colour";
    PressAt(400.0f);
    EXPECT_EQ(game->E(23).frame, 3) << "the area, later in the list than the pot";
    EXPECT_EQ(game->E(1).frame, 3) << "the brush not dipped";
}

TEST_F(GamePaintTest, ColoursPastTheLooksLoadAndPaintNothing)
{
    // Pot 5 with a brush of four looks; area D of two looks (colours 0 and 1).
    auto game = Start(Picture() + Element(15, 5, 400.0f) + Element(24, 104, 440.0f, "", 2));
    PressAt(0.0f);
    PressAt(400.0f);
    EXPECT_EQ(game->E(1).frame, 0) << "pot 5 does not load the brush";
    PressAt(140.0f);
    PressAt(440.0f);
    EXPECT_EQ(game->E(24).frame, 0) << "no look for colour 3";
    EXPECT_EQ(game->Phase(), CGamePaint::kCarrying) << "both touches, neither a put-down";
}

TEST_F(GamePaintTest, WithTheBrushInHandItFollowsFromTheStartAndTheLastStrokeSolves)
{
    auto game = Start(Picture(), true);
    ASSERT_EQ(game->Phase(), CGamePaint::kCarrying) << "attached by the drawing";
    // No grab offset: the brush's corner is the pointer.
    driver().MoveMouse(static_cast<int>(kOrigin.x) + 145, static_cast<int>(kOrigin.y) + 5);
    driver().Frame();
    EXPECT_EQ(game->E(1).position, engVector(145.0f, 5.0f));
    const auto press = [&](float x) {
        driver().MoveMouse(static_cast<int>(kOrigin.x + x), static_cast<int>(kOrigin.y + 5.0f));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    };
    press(500.0f);
    EXPECT_EQ(game->Phase(), CGamePaint::kCarrying) << "never put down";
    press(140.0f);
    press(200.0f);
    press(100.0f);
    EXPECT_FALSE(game->IsSolved());
    press(260.0f);
    EXPECT_TRUE(game->IsSolved()) << "the stroke that completes the picture";
}

TEST_F(GamePaintTest, TheCleanBrushTouchesByItsTipOrLookOneOrNothing)
{
    // One look, no tip: logged; a press on a pot touches nothing and puts the brush down.
    NewLog();
    auto bare = Start(Picture(Brush(1)));
    EXPECT_NE(NewLog().find("CGamePaint game_n=9: brush id=1: no look 1 and no mask2_spt"), std::string::npos);
    PressAt(0.0f);
    ASSERT_EQ(bare->Phase(), CGamePaint::kCarrying);
    EXPECT_EQ(bare->FindTouched(bare->Brush()), -1);
    PressAt(100.0f);
    EXPECT_EQ(bare->Phase(), CGamePaint::kNoBrush);

    // The tip: only its 4 x 4 corner touches. The brush 16 to the right of pot 1's corner
    // covers the pot with its body, not with its tip: nothing is touched, the brush goes down.
    auto tipped = Start(Picture(Brush(4, "<mask2_spt>tip</mask2_spt>")));
    PressAt(0.0f);
    PressAt(84.0f);
    EXPECT_EQ(tipped->Phase(), CGamePaint::kNoBrush);
    PressAt(0.0f);
    PressAt(100.0f);
    EXPECT_EQ(tipped->E(1).frame, 1) << "the tip on the pot";
}

TEST_F(GamePaintTest, ThePlacesAreSavedNeverReadAndASavePutsTheBrushBack)
{
    auto game = Start(Picture());
    PressAt(0.0f);
    PressAt(140.0f);
    PressAt(200.0f);
    driver().MoveMouse(static_cast<int>(kOrigin.x) + 300, static_cast<int>(kOrigin.y) + 200);
    driver().Frame();
    ASSERT_TRUE(game->IsMidMove());
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos) << saved;
    EXPECT_EQ(game->Phase(), CGamePaint::kNoBrush) << "the save put the brush back";
    EXPECT_EQ(game->E(1).position, engVector(0.0f, 0.0f));
    EXPECT_EQ(game->E(21).frame, 3);

    auto restored = Start(Picture());
    EXPECT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(21).frame, 0) << "the painting is not kept";
    for (const char* hostile : {"", "<Other><eng_vec_array size=\"1\"/></Other>", "not xml"})
        EXPECT_FALSE(restored->Deserialize(hostile)) << hostile;

    PressAt(0.0f);
    PressAt(140.0f);
    PressAt(200.0f);
    PressAt(0.0f);
    game->Reset();
    EXPECT_EQ(game->E(21).frame, 0);
    EXPECT_EQ(game->Phase(), CGamePaint::kNoBrush);
    EXPECT_TRUE(game->E(1).visible);
}

} // namespace game_paint_test
