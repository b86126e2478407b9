// The kit's carry: the element follows the pointer by its grab offset, a drop the game takes
// stays where the game put it, a refused one goes back to its pick-up place, and a save while
// carrying writes (and leaves) the element at its pick-up place.
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/TCarry.h"
#include "games/framework/TKeptItem.h"
#include "games/framework/TStateKeeper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit_carry_test {

using framework_fixture::PaintedSprite;
using mini_game_fixture::MiniGameTest;

namespace
{
// Two pieces far enough apart that a move of one cannot pass for a move of the other. Both lists
// of cases below start from these places, so the numbers they expect depend on them.
std::vector<TSpriteStates> TwoPieces()
{
    std::vector<TSpriteStates> elements(2);
    elements[0].position = engVector(10.0f, 20.0f);
    elements[1].position = engVector(100.0f, 20.0f);
    return elements;
}
} // namespace

TEST(KitCarryTest, ADropTheGameTakesStaysElseThePieceGoesBack)
{
    const engVector pickUp(10.0f, 20.0f);
    // One answer of the game to a drop, with what must come out of it: whether the drop reports
    // itself taken, and where the piece then lies.
    struct Case
    {
        const char* name;
        std::function<bool(std::vector<TSpriteStates>&, int)> take; // null: no game answer
        bool taken;
        engVector at;
    };
    // The pick at (15, 25) on a piece at (10, 20) gives a grab offset of (5, 5), so the drop at
    // (220, 130) lays the piece at (215, 125) before the game is asked.
    const Case cases[] = {
        {"taken where it lies", [](auto&, int) { return true; }, true, engVector(215.0f, 125.0f)},
        {"taken onto the game's anchor",
         [](auto& elements, int index) {
             // A taken drop must leave the place the game sets here alone, not write the pointer's
             // place over it.
             elements[static_cast<size_t>(index)].position = engVector(300.0f, 300.0f);
             return true;
         },
         true, engVector(300.0f, 300.0f)},
        {"refused", [](auto&, int) { return false; }, false, pickUp},
        {"refused after the game moved it", 
         [](auto& elements, int index) {
             // The move is undone by the refusal: the piece returns to the place remembered at the
             // pick, not to where the game left it.
             elements[static_cast<size_t>(index)].position = engVector(1.0f, 1.0f);
             return false;
         },
         false, pickUp},
        {"no answer", nullptr, false, pickUp},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<TSpriteStates> elements = TwoPieces();
        TCarry carry;
        ASSERT_TRUE(carry.Pick(elements, 0, engVector(15.0f, 25.0f)));
        EXPECT_EQ(carry.GrabOffset(), engVector(5.0f, 5.0f));
        EXPECT_EQ(carry.PickUpPlace(), pickUp);
        // The refused second pick must also leave the first carry intact; the Follow after it
        // still moves piece 0.
        EXPECT_FALSE(carry.Pick(elements, 1, engVector(100.0f, 20.0f))) << "one at a time";
        carry.Follow(elements, engVector(65.0f, 75.0f));
        EXPECT_EQ(elements[0].position, engVector(60.0f, 70.0f)) << "under the pointer by the grab offset";
        // Stays -1 unless the game is asked, which tells a refusal apart from a drop with no one
        // to ask.
        int asked = -1;
        std::function<bool(int)> take;
        // Without an answer in the case, `take` stays an empty function, which Drop has to accept
        // and treat as a refusal.
        if (c.take)
            take = [&](int index) {
                asked = index;
                EXPECT_EQ(elements[0].position, engVector(215.0f, 125.0f)) << "the game sees it at the drop's pointer";
                return c.take(elements, index);
            };
        const TCarry::TDrop drop = carry.Drop(elements, engVector(220.0f, 130.0f), take);
        EXPECT_EQ(drop.index, 0);
        EXPECT_EQ(drop.taken, c.taken);
        EXPECT_EQ(asked, c.take ? 0 : -1);
        EXPECT_EQ(elements[0].position, c.at);
        EXPECT_EQ(elements[1].position, engVector(100.0f, 20.0f)) << "the other piece is not touched";
        EXPECT_FALSE(carry.IsCarrying());
        EXPECT_EQ(carry.Drop(elements, engVector(0.0f, 0.0f), take).index, -1) << "nothing carried any more";
    }
}

TEST(KitCarryTest, ACarryOutsideTheListIsNone)
{
    std::vector<TSpriteStates> elements = TwoPieces();
    TCarry carry;
    // Index 2 is one past the end of a list of two, the nearest index that must be refused.
    EXPECT_FALSE(carry.Pick(elements, 2, engVector()));
    EXPECT_FALSE(carry.Pick(elements, -1, engVector()));
    ASSERT_TRUE(carry.Pick(elements, 1, engVector(100.0f, 20.0f)));
    elements.resize(1); // a load gave a shorter list
    // The carried index 1 is now outside the list. Follow has to drop the carry rather than reach
    // for the element, and PutBack then reports -1.
    carry.Follow(elements, engVector(5.0f, 5.0f));
    EXPECT_FALSE(carry.IsCarrying());
    EXPECT_EQ(carry.PutBack(elements), -1);
    EXPECT_TRUE(carry.Pick(elements, 0, engVector(10.0f, 20.0f))) << "the forgotten carry holds nothing";
}

namespace
{
// A press picks a piece up, it follows the pointer, the release drops it: taken right of x 600
// (the field's origin is (0, 0)), else sent back. It keeps every piece's position.
constexpr TMiniGameRow kCarryGameRow = {
    .name = "CKitCarryGame",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered},
    .kept = EKeptContainer::Points,
};

class CarryGame : public CTemplateMiniGame
{
public:
    CarryGame() : CTemplateMiniGame(kCarryGameRow) {}
    bool IsSolved() override { return false; }
    // The description's action name "piece" is looked up here; the sprite stays owned by the
    // member `piece`.
    CSprite* GetSprite(const std::string& name) override { return name == "piece" ? piece.sprite.get() : nullptr; }
    bool IsMidMove() override { return carry.IsCarrying(); }
    // One frame of the carry: a frame either picks up or moves and possibly drops, since the
    // picking branch returns. A piece therefore first moves on the frame after its press.
    void Step(const TMiniInput& input, float) override
    {
        // Handled before the pointer is looked at, so finishing a move puts the piece back
        // wherever the pointer is and whether or not a button was released.
        if (input.finishing)
        {
            carry.PutBack(Elements());
            return;
        }
        if (!carry.IsCarrying())
        {
            if (input.click && input.underIndex >= 0)
                carry.Pick(Elements(), input.underIndex, input.mouse);
            return;
        }
        // Following comes before the release check, and both use the same pointer position, so the
        // drop happens where the piece was last drawn to.
        carry.Follow(Elements(), input.mouse);
        if (input.release)
            carry.Drop(Elements(), input.mouse, [&](int) { return input.mouse.x >= 600.0f; });
    }
    // The same callback serves saving and restoring: the item takes the coordinates by reference,
    // so a restore writes straight into the element.
    void KeepState(TStateKeeper& keep) override
    {
        keep.EachElement([&](int index, TKeptItem& item) {
            TSpriteStates& e = *ElementAt(index);
            item.Float(e.position.x, "x");
            item.Float(e.position.y, "y");
        });
    }

    PaintedSprite piece{40, 0, 0, 40, 40};
    TCarry carry;
};

class KitCarryGameTest : public MiniGameTest
{
};
} // namespace

TEST_F(KitCarryGameTest, ASaveWhileCarryingWritesThePieceAtItsPickUpPlace)
{
    auto game = Enter(std::make_unique<CarryGame>(), "carry.xml",
                      "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Sprites_Desc_States>\n"
                      "<Sprite><States><action>piece</action></States><id>1</id><mutex>1</mutex>"
                      "<position x=\"100\" y=\"100\"/></Sprite>\n</Sprites_Desc_States>\n</TWordsDesc>\n",
                      {.frames = 1});
    // This reference is read again after Deserialize, so the test relies on a restore changing the
    // element in place.
    TSpriteStates& piece = *game->ElementAt(0);
    driver().MoveMouse(110, 120);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_TRUE(game->carry.IsCarrying());
    driver().MoveMouse(300, 320);
    driver().Frame();
    // Grabbed at (110, 120) on a piece at (100, 100), the offset is (10, 20), and the pointer at
    // (300, 320) puts it at (290, 300).
    EXPECT_EQ(piece.position, engVector(290.0f, 300.0f));

    // The caller owns the returned array, hence the copy into a string and the delete[].
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_FALSE(game->carry.IsCarrying()) << "the save ended the carry";
    EXPECT_EQ(piece.position, engVector(100.0f, 100.0f));
    // Moved away first, so that the check after the restore proves the text holds (100, 100) and
    // not merely that the piece was still there.
    piece.position = engVector(7.0f, 7.0f);
    ASSERT_TRUE(game->Deserialize(saved.c_str()));
    EXPECT_EQ(piece.position, engVector(100.0f, 100.0f)) << "written at its pick-up place";

    // The button has been held since before the save. With no carry left, Step sees a release
    // without a click and returns.
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(piece.position, engVector(100.0f, 100.0f)) << "the release after the save drops nothing";

    // Carried right of x 600 the drop is taken; left of it refused.
    Click(110.0f, 120.0f);
    // The release came at x 110, below 600, so the piece went back to (100, 100), where the next
    // press finds it.
    EXPECT_FALSE(game->carry.IsCarrying()) << "dropped on the release of the press that took it";
    driver().MoveMouse(110, 120);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().MoveMouse(700, 400);
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(piece.position, engVector(690.0f, 380.0f)) << "taken";
    driver().MoveMouse(700, 400);
    driver().ButtonDown();
    driver().Frame();
    // At x 200 the drop is refused. The place to return to is the one of this latest pick, (690,
    // 380), not the (100, 100) of the description.
    driver().MoveMouse(200, 200);
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(piece.position, engVector(690.0f, 380.0f)) << "refused: back where it was picked up";
}

} // namespace kit_carry_test
