// The web of coloured slots on a field at (100, 100): beads of 20 x 20 (opaque all over, their hot
// spot in the middle), a post (mutex 10) whose "Animations" declare the slots.
// - the slot strings: blanks stripped, "id=", "x=", "y=" read, the field origin added; a string
//   without a number for x= or y= is logged and left out, one without an id has none;
// - a bead hangs centred under the pointer (the hot spot and the field origin taken into
//   account), the post of the free slot under it lights, the next press puts it centred on the
//   slot, where a restore seats it too; elsewhere it flies back to its socket;
// - the win waits for every occupied slot to hold its colour (free slots do not matter), and
//   the solved flag for the end of the win effect;
// - of two beads over each other the earlier in the list is taken, one without a carried look
//   hanging by the look it shows;
// - a save while carrying finds the bead in its socket; a hostile save changes nothing; a Reset
//   mid-carry saves what a fresh load saves.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/drag/CColorWeb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace color_web_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.1f;

class Web : public CColorWeb
{
public:
    Web()
    {
        bead.sprite->SetAnchor(10.0f, 10.0f);
        post.sprite->SetAnchor(20.0f, 20.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "bead")
            return bead.sprite.get();
        return name == "post" ? post.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    int IndexOfId(int id) { return IndexOf(GetElementById(id)); }
    framework_fixture::PaintedSprite bead{20, 0, 0, 20, 20};
    framework_fixture::PaintedSprite post{40, 0, 0, 40, 40};
};

std::string Post(const std::vector<std::string>& slots, int id = 50)
{
    std::string animations = "<Animations>";
    for (const std::string& s : slots)
        animations += "<param>" + s + "</param>";
    return "<Sprite><States><action>post</action><action>post</action><action>post</action></States>" +
           XmlTag("id", std::to_string(id)) + "<mutex>10</mutex>" + XmlPoint("position", 150, 150) + animations +
           "</Animations></Sprite>\n";
}

std::string Bead(int id, int colour, float x, float y, int looks = 4, const std::string& more = std::string())
{
    std::string states = "<States>";
    for (int i = 0; i < looks; ++i)
        states += "<action>bead</action>";
    return "<Sprite>" + states + "</States>" + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(colour)) +
           XmlPoint("position", x, y) + more + "</Sprite>\n";
}

std::string Description(const std::string& elements, const std::string& head = std::string())
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n" + head + "<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Three sockets in a row: red (0) at (50, 50), yellow (1) at (150, 50), any at (250, 50).
const std::string kThreeSockets = Post({"id=0|x=50|y=50", "id=1|x=150|y=50", "x=250|y=50"});

engVector DrawnCentre(const TSpriteStates& e)
{
    // Field origin + position - hot spot + half the size.
    return engVector(100.0f, 100.0f) + e.position;
}

class ColorWebTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Web> Start(const std::string& elements, const std::string& head = std::string())
    {
        auto game = Enter(std::make_unique<Web>(), "web.xml", Description(elements, head));
        Aim(5, 5);
        return game;
    }
    void Aim(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(kDt);
    }
    void Press(float x, float y)
    {
        Aim(x, y);
        driver().ButtonDown();
        driver().Frame(kDt);
        driver().ButtonUp();
        driver().Frame(kDt);
    }
    // Picks the bead at its socket and presses again at the design point.
    void Move(Web& game, int id, float x, float y)
    {
        const engVector at = DrawnCentre(game.E(id));
        Press(at.x, at.y);
        ASSERT_EQ(game.Held(), game.IndexOfId(id));
        Press(x, y);
    }
};
} // namespace

TEST_F(ColorWebTest, SlotStringsAreReadPieceByPieceAndAStringWithoutACoordinateIsLoggedAndLeftOut)
{
    struct TCase
    {
        const char* text;
        bool kept;
        int id;
        float x, y;
        const char* logged;
    };
    const TCase cases[] = {
        {"id=3|x=40|y=60", true, 3, 140, 160, nullptr},
        {" id = 2 | x = 4 0 |y=6", true, 2, 140, 106, nullptr},
        {"x=40|y=60|colour=red", true, -1, 140, 160, nullptr},
        {"id=z|x=1|y=2", true, -1, 101, 102, "no number after id="},
        {"id=1|y=60", false, 0, 0, 0, "no number after x="},
        {"id=1|x=5|y=", false, 0, 0, 0, "no number after y="},
        {"id=1|x=five|y=5", false, 0, 0, 0, "no number after x="},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        NewLog();
        auto game = Start(Post({c.text}));
        ASSERT_EQ(game->Slots().size(), c.kept ? 1u : 0u);
        if (c.kept)
        {
            EXPECT_EQ(game->Slots()[0].id, c.id);
            EXPECT_EQ(game->Slots()[0].at, engVector(c.x, c.y));
        }
        const std::string log = NewLog();
        if (c.logged)
        {
            EXPECT_NE(log.find("CColorWeb"), std::string::npos) << log;
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
        else
            EXPECT_EQ(log.find("no number"), std::string::npos) << log;
    }
}

TEST_F(ColorWebTest, ABeadHangsCentredUnderThePointerAndIsPutCentredOnTheFreeSlotWhereARestoreSeatsItToo)
{
    // Both beads start off their sockets: each goes to the nearest free one.
    auto game = Start(kThreeSockets + Bead(1, 0, 140, 45) + Bead(2, 1, 60, 58));
    EXPECT_EQ(game->E(1).position, engVector(150.0f, 50.0f));
    EXPECT_EQ(game->E(2).position, engVector(50.0f, 50.0f));
    EXPECT_EQ(game->E(1).currentState, 1);

    Press(250, 150);
    ASSERT_EQ(game->Held(), game->IndexOfId(1));
    EXPECT_EQ(game->E(1).currentState, 3) << "the carried look, kept while the pointer moves";
    Aim(320, 260);
    EXPECT_EQ(DrawnCentre(game->E(1)), engVector(320.0f, 260.0f));
    EXPECT_EQ(game->E(1).currentState, 3);
    EXPECT_NE(game->E(50).currentState, 2) << "no free slot under the bead";
    // The post lights by where the bead hung at the frame before.
    Aim(352, 148);
    driver().Frame(kDt);
    EXPECT_EQ(game->E(50).currentState, 2) << "the post of the free slot under it lights";

    Press(352, 148);
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(1).position, engVector(250.0f, 50.0f)) << "centred on the slot at (350, 150)";
    EXPECT_EQ(game->E(50).currentState, 1);
    Aim(5, 5);
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_EQ(game->Slots()[1].occupant, -1) << "the socket it came from is free";
    EXPECT_EQ(game->Slots()[2].occupant, game->IndexOfId(1));

    // A restore seats it where the put-down did.
    const std::string saved = SavedText(*game);
    auto again = Start(kThreeSockets + Bead(1, 0, 140, 45) + Bead(2, 1, 60, 58));
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(again->E(1).position, engVector(250.0f, 50.0f));
    EXPECT_EQ(again->Slots()[2].occupant, again->IndexOfId(1));
    EXPECT_EQ(SavedText(*again), saved);
}

TEST_F(ColorWebTest, APressWhereNoFreeSlotLiesSendsTheBeadFlyingBackToItsSocket)
{
    auto game = Start(kThreeSockets + Bead(1, 0, 150, 50) + Bead(2, 1, 50, 50));
    Press(250, 150);
    Aim(250, 500);
    driver().ButtonDown();
    driver().Frame(kDt);
    ASSERT_EQ(game->Held(), game->IndexOfId(1));
    EXPECT_FALSE(game->E(1).accept_good_state) << "flying back";
    // 3330 px/s: 333 px in a frame of 0.1 s, 350 to go.
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_EQ(game->Held(), game->IndexOfId(1));
    EXPECT_NE(game->E(1).position, engVector(150.0f, 50.0f));
    driver().Frame(kDt);
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(game->E(1).position, engVector(150.0f, 50.0f));
    EXPECT_TRUE(game->E(1).accept_good_state);
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_EQ(game->Slots()[1].occupant, game->IndexOfId(1));
    // Onto the other bead's socket: occupied, so back again.
    Press(250, 150);
    Press(150, 150);
    driver().Frames(3, kDt);
    EXPECT_EQ(game->E(1).position, engVector(150.0f, 50.0f));
    EXPECT_EQ(game->Slots()[0].occupant, game->IndexOfId(2));
}

TEST_F(ColorWebTest, TheWebIsSolvedOnceEveryOccupiedSlotHoldsItsColourAndTheWinEffectHasPlayed)
{
    // Red in yellow's socket, yellow in red's, the third free: swapped through the free one.
    auto game = Start(kThreeSockets + Bead(1, 0, 150, 50) + Bead(2, 1, 50, 50));
    Move(*game, 1, 350, 150);
    EXPECT_EQ(game->Action(), CColorWeb::kPlaying) << "red on the any-colour socket is not its own";
    Move(*game, 2, 250, 150);
    EXPECT_EQ(game->Action(), CColorWeb::kPlaying) << "yellow home, red still out";
    Press(350, 150);
    ASSERT_EQ(game->Held(), game->IndexOfId(1));
    Aim(150, 150);
    driver().ButtonDown();
    driver().Frame(kDt);
    EXPECT_EQ(game->Action(), CColorWeb::kWinEffect);
    EXPECT_FALSE(game->IsWon());
    // No emitter to play: the effect ends at once, the flag on the next update.
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_TRUE(game->IsWon());

    // Free sockets do not block the win; a wrong occupant does.
    auto lone = Start(kThreeSockets + Bead(1, 1, 50, 50));
    Move(*lone, 1, 350, 150);
    EXPECT_EQ(lone->Action(), CColorWeb::kPlaying);
    Move(*lone, 1, 250, 150);
    EXPECT_EQ(lone->Action(), CColorWeb::kWinEffect);
}

TEST_F(ColorWebTest, OfTwoBeadsOverEachOtherTheEarlierInTheListIsTakenAndHangsByItsOnlyLook)
{
    // Single looks: neither is seated, both lie at the same place.
    const std::string held = "<accept_good_state>1</accept_good_state>";
    auto game = Start(kThreeSockets + Bead(7, 2, 400, 200, 1, held) + Bead(8, 3, 400, 200, 1, held));
    Press(500, 300);
    EXPECT_EQ(game->Held(), game->IndexOfId(7));
    // Without a carried look it hangs by the look it shows.
    Aim(300, 320);
    EXPECT_EQ(DrawnCentre(game->E(7)), engVector(300.0f, 320.0f));
}

TEST_F(ColorWebTest, ASaveWhileCarryingFindsTheBeadInItsSocketAndAHostileSaveChangesNothing)
{
    const std::string elements = kThreeSockets + Bead(1, 0, 150, 50) + Bead(2, 1, 50, 50);
    auto game = Start(elements);
    const std::string fresh = SavedText(*game);
    Press(250, 150);
    Aim(420, 300);
    const std::string saved = SavedText(*game);
    EXPECT_EQ(saved, fresh);
    EXPECT_EQ(game->Held(), -1) << "the save ended the carry";

    // A Reset while carrying: as loaded.
    Press(250, 150);
    Press(350, 150);
    Press(350, 150);
    ASSERT_NE(game->Held(), -1);
    game->Reset();
    EXPECT_EQ(game->Held(), -1);
    EXPECT_EQ(SavedText(*game), fresh);
    EXPECT_EQ(game->Slots()[2].occupant, -1);

    // The first place's x no number, the second's past the float's range.
    std::string numbers = fresh;
    const auto spoil = [&](size_t from, const char* value) {
        size_t at = numbers.find("x=\"", from) + 3;
        numbers.replace(at, numbers.find('"', at) - at, value);
        const size_t child = numbers.find("<x>", at) + 3;
        numbers.replace(child, numbers.find('<', child) - child, value);
        return child;
    };
    spoil(spoil(0, "nan"), "1e40");
    for (const std::string& hostile : {numbers, std::string("<Other/>"), std::string("not xml")})
    {
        SCOPED_TRACE(hostile);
        auto restored = Start(elements);
        restored->Deserialize(hostile.c_str());
        EXPECT_EQ(SavedText(*restored), fresh);
    }
}

} // namespace color_web_test
