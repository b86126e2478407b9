// The padlock of slots on a field at (100, 100), every look an opaque square of 40 x 40 about
// its place: slots (mutex 10) at (50, 50), (120, 50) and (190, 50), pieces under them.
// - picking up and dropping are two presses; holding the button carries nothing further;
// - a piece dropped over two free slots goes into the first in element order; one dropped over
//   a filled slot (the first it overlaps) or beside every slot flies home, and one taken out of a slot flies to its own
//   start;
// - a flight whose way from the last drop point is none does not spin (no division by zero);
//   the last drop point is each game's own;
// - three pieces of one group open the lock, one of another group among them does not; the
//   opening animation's end is the win and its presses do nothing; Reset puts everything back.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/locks/COpenLockGame.h"
#include "media/CAnimationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace slot_lock_test {

namespace
{
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.05f;

class Lock : public framework_fixture::SquareLooks<COpenLockGame>
{
public:
    Lock() : SquareLooks(40) {}
};

std::string Element(int id, int mutex, float x, float y)
{
    return "<Sprite><States><action>sq</action></States>" + XmlTag("id", std::to_string(id)) +
           XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) + "</Sprite>\n";
}

const std::string kSlots = Element(101, 10, 50, 50) + Element(102, 10, 120, 50) + Element(103, 10, 190, 50);

// Pieces 1 to 3 of the groups given, at (50 + 70 k, 200).
std::string Pieces(const std::vector<int>& groups)
{
    std::string out;
    for (size_t k = 0; k < groups.size(); ++k)
        out += Element(1 + static_cast<int>(k), groups[k], 50.0f + 70.0f * static_cast<float>(k), 200);
    return out;
}

std::string Description(const std::string& elements, const std::string& head = std::string())
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n" + head + "<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SlotLockTest : public mini_game_fixture::MiniGameTest
{
protected:
    void TearDown() override
    {
        MiniGameTest::TearDown();
        g_AnimationManager.UnloadAll();
    }
    std::unique_ptr<Lock> Start(const std::string& elements = kSlots + Pieces({4, 4, 4}),
                                const std::string& head = std::string())
    {
        auto game = Enter(std::make_unique<Lock>(), "lock.xml", Description(elements, head));
        Aim(5, 5);
        return game;
    }
    void Aim(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(kDt);
    }
    void PressAt(float x, float y)
    {
        Aim(x, y);
        driver().ButtonDown();
        driver().Frame(kDt);
        driver().ButtonUp();
        driver().Frame(kDt);
    }
    // The piece picked up at its place and dropped with its place at the field point (x, y).
    void Carry(Lock& game, int id, float x, float y)
    {
        const TSpriteStates& e = game.E(id);
        PressAt(100 + e.position.x, 100 + e.position.y);
        PressAt(100 + x, 100 + y);
    }
    bool Land(Lock& game)
    {
        return RunWhile([&] { return game.Phase() == COpenLockGame::kReturning; });
    }
    // A NOLOOP animation "opening" of four frames at 10 frames a second.
    void DeclareOpening()
    {
        const std::string script = folder.Write("open.res", "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n"
                                                            "Animation \"open\" {\n    texture = \"tex\"\n    rect = 0, 0, 8, 8\n"
                                                            "    frames = 4\n    fps = 10\n    mode = FORWARD, NOPINGPONG, NOLOOP\n}\n");
        const std::string description = folder.Write(
            "opening.xml", "<Animation><Resource path=\"" + script + "\"><part><name>open</name></part></Resource></Animation>");
        ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(
            folder.Write("Animations.xml", "<Animations><Animation><name>opening</name><path>" + description +
                                               "</path></Animation></Animations>")
                .c_str()));
    }
};
} // namespace

TEST_F(SlotLockTest, PickingUpAndDroppingAreTwoPressesAndHoldingCarriesNothingFurther)
{
    auto game = Start();
    TSpriteStates& piece = game->E(1);
    const int index = game->IndexOf(&piece);
    Aim(150, 300);
    driver().ButtonDown();
    driver().Frame(kDt);
    EXPECT_EQ(game->Carried(), index);
    // Held and let go over a free slot: still carried, following the pointer.
    Aim(150, 150);
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_EQ(game->Carried(), index);
    EXPECT_EQ(piece.position, engVector(50, 50));
    EXPECT_FALSE(game->E(101).visible);
    // The next press drops it into the slot.
    PressAt(150, 150);
    EXPECT_EQ(game->Carried(), -1);
    EXPECT_TRUE(game->E(101).visible);
    EXPECT_FALSE(piece.visible);
    EXPECT_EQ(game->Filled(), 1u);
}

TEST_F(SlotLockTest, DropsOutsideAFreeSlotFlyHomeAndTheFirstSlotInOrderJudgesAnOverlap)
{
    struct TCase
    {
        const char* what;
        bool fillFirst; // piece 2 into slot 101 first
        float x, y;     // where piece 1 is dropped
        int slot;       // the slot that takes it, 0 for none
    };
    const TCase cases[] = {
        {"over two free slots", false, 85, 50, 101},
        {"over a filled slot first in order and a free one", true, 85, 50, 0},
        {"over a filled slot alone", true, 50, 60, 0},
        {"beside every slot", false, 300, 300, 0},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        if (c.fillFirst)
            Carry(*game, 2, 50, 50);
        Carry(*game, 1, c.x, c.y);
        if (c.slot == 0)
        {
            EXPECT_EQ(game->Phase(), COpenLockGame::kReturning);
            EXPECT_EQ(game->LastDropPoint(), engVector(c.x, c.y));
            ASSERT_TRUE(Land(*game));
            EXPECT_EQ(game->E(1).position, game->E(1).startPosition);
            EXPECT_EQ(game->E(1).angle, 0.0f);
            EXPECT_TRUE(game->E(1).visible);
        }
        else
        {
            EXPECT_TRUE(game->E(c.slot).visible);
            EXPECT_FALSE(game->E(1).visible);
        }
        EXPECT_EQ(game->Filled(), (c.fillFirst ? 1u : 0u) + (c.slot ? 1u : 0u));
    }
}

TEST_F(SlotLockTest, AFlightWithNoWayFromTheLastDropPointDoesNotSpin)
{
    // Taken out of a slot after another piece was dropped on its start: its way from the last
    // drop point is none.
    auto game = Start();
    Carry(*game, 1, 120, 200);
    ASSERT_TRUE(Land(*game));
    Carry(*game, 2, 50, 50);
    ASSERT_EQ(game->Filled(), 1u);
    PressAt(150, 150);
    const TSpriteStates& flying = game->E(2);
    ASSERT_EQ(game->Phase(), COpenLockGame::kReturning);
    EXPECT_EQ(game->LastDropPoint(), flying.startPosition);
    for (int frame = 0; frame < 100 && game->Phase() == COpenLockGame::kReturning; ++frame)
    {
        driver().Frame(kDt);
        ASSERT_TRUE(std::isfinite(flying.angle)) << "frame " << frame;
        EXPECT_EQ(flying.angle, 0.0f);
    }
    EXPECT_EQ(flying.position, flying.startPosition);
    EXPECT_TRUE(flying.visible);
    EXPECT_EQ(game->Filled(), 0u);
    // Each game keeps its own last drop point.
    auto first = Start();
    Carry(*first, 1, 300, 300);
    auto second = Start();
    EXPECT_EQ(second->LastDropPoint(), engVector(0, 0));
    EXPECT_EQ(COpenLockGame::SpinStep(engVector(0, 0), engVector(0, 0)), 0.0f);
    EXPECT_GT(COpenLockGame::SpinStep(engVector(0, 0), engVector(10, 0)), 0.0f);
}

TEST_F(SlotLockTest, OnlyOneGroupInEverySlotOpensTheLock)
{
    struct TCase
    {
        std::vector<int> groups;
        bool opens;
    };
    const TCase cases[] = {{{4, 4, 4}, true}, {{4, 5, 4}, false}, {{0, 0, 0}, false}};
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.groups[1]);
        auto game = Start(kSlots + Pieces(c.groups));
        Carry(*game, 1, 50, 50);
        Carry(*game, 2, 120, 50);
        EXPECT_FALSE(game->IsWon());
        Carry(*game, 3, 190, 50);
        EXPECT_EQ(game->Filled(), 3u);
        EXPECT_EQ(game->IsWon(), c.opens);
        if (c.opens)
            continue;
        // The odd piece taken out and another of the group would open it; the piece flies back.
        PressAt(220, 150);
        EXPECT_EQ(game->Filled(), 2u);
        ASSERT_TRUE(Land(*game));
        EXPECT_EQ(game->E(2).position, game->E(2).startPosition);
        EXPECT_FALSE(game->E(102).visible);
    }
}

TEST_F(SlotLockTest, TheOpeningAnimationsEndIsTheWinAndItsPressesDoNothing)
{
    DeclareOpening();
    auto game = Start(kSlots + Pieces({4, 4, 4}), "<fire_anim>opening</fire_anim>");
    ASSERT_GE(game->Animation(), 0);
    Carry(*game, 1, 50, 50);
    Carry(*game, 2, 120, 50);
    Carry(*game, 3, 190, 50);
    ASSERT_EQ(game->Phase(), COpenLockGame::kOpening);
    EXPECT_FALSE(game->IsWon());
    PressAt(150, 150);
    EXPECT_EQ(game->Filled(), 3u) << "a press while opening takes nothing out";
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }, 100));

    // Reset: every piece loose at its place, the slots empty; the win stays.
    game->Reset();
    EXPECT_EQ(game->Phase(), COpenLockGame::kIdle);
    EXPECT_EQ(game->Filled(), 0u);
    for (const int id : {1, 2, 3})
        EXPECT_TRUE(game->E(id).visible);
    for (const int id : {101, 102, 103})
        EXPECT_FALSE(game->E(id).visible);

    // An animation name nothing declares is logged, and the lock opens at once.
    auto plain = Start(kSlots + Pieces({4, 4, 4}), "<fire_anim>nothing</fire_anim>");
    EXPECT_NE(Log().find("fire_anim \"nothing\""), std::string::npos);
    Carry(*plain, 1, 50, 50);
    Carry(*plain, 2, 120, 50);
    Carry(*plain, 3, 190, 50);
    EXPECT_TRUE(plain->IsWon());
}

TEST_F(SlotLockTest, DataThatCanNeverOpenIsLogged)
{
    Start(Pieces({4, 4}));
    EXPECT_NE(Log().find("COpenLockGame"), std::string::npos);
    EXPECT_NE(Log().find("slots (mutex 10)"), std::string::npos);
    Start(kSlots + Pieces({4, 4, 5}));
    EXPECT_NE(NewLog().find("can never open"), std::string::npos);
}

} // namespace slot_lock_test
