// The carried and turned pieces on a field at (100, 100), each an opaque square of 40 x 40 about
// its place:
// - input opens 700 ms of play after the load, not before, and again after a second load;
// - a press without moving turns a piece by an eighth, eight of them bring it back to 0; a
//   piece at an eighth put down on its place does not snap; at 0 it snaps and stays;
// - a piece that glides back reaches its start in the same game time at any frame rate, and
//   can be picked up again;
// - a save mid-carry finds the piece at its pick-up place; a restore with every piece placed is
//   won and nothing can be picked up; hostile saves and data are logged, the game as loaded.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/assembly/CStrangePuzzleGame_2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace turned_places_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.05f;

class Places : public framework_fixture::SquareLooks<CStrangePuzzleGame_2>
{
public:
    Places() : SquareLooks(40) {}
};

std::string Piece(int id, float x, float y, float nx, float ny, int firstAngle, int angles, bool back)
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action>"
           "<action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(id)) + XmlPoint("position", x, y) +
           XmlPoint("need_position", nx, ny) + XmlTag("min_length", "10") + XmlTag("first_angle", std::to_string(firstAngle)) +
           XmlTag("angles", std::to_string(angles)) + XmlTag("accept_good_state", back ? "1" : "0") + "</Sprite>\n";
}

std::string Description(const std::string& elements, const std::string& head = "<step>30</step>")
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n" + head + "<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Piece 1 turned by 90 degrees at (200, 50), wanted at (50, 50), staying where put; piece 2
// straight at (200, 150), wanted at (50, 150), gliding back.
const std::string kTwo = Piece(1, 200, 50, 50, 50, 90, 8, false) + Piece(2, 200, 150, 50, 150, 0, 8, true);

class TurnedPlacesTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Places> Start(const std::string& elements = kTwo, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Places>(), "places.xml", Description(elements), {.pastDelay = pastDelay});
        Aim(5, 5);
        return game;
    }
    void Aim(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(kDt);
    }
    // A press and release where the pointer is, a frame each.
    void Press(float dt = kDt)
    {
        driver().ButtonDown();
        driver().Frame(dt);
        driver().ButtonUp();
        driver().Frame(dt);
    }
    void PressAt(float x, float y)
    {
        Aim(x, y);
        Press();
    }
    // The element's place on the screen.
    static float X(const TSpriteStates& e) { return 100 + e.position.x; }
    static float Y(const TSpriteStates& e) { return 100 + e.position.y; }
};
} // namespace

TEST_F(TurnedPlacesTest, InputOpensSevenHundredMillisecondsAfterEveryLoadAndNotBefore)
{
    // The first aim takes 50 ms; the press then lands on the frame that ends at 650 or 700 ms.
    struct TCase
    {
        int frames;
        bool taken;
    };
    for (const TCase& c : {TCase{10, false}, TCase{11, true}})
    {
        SCOPED_TRACE(c.frames);
        auto game = Start(kTwo, false);
        driver().Frames(c.frames, kDt);
        Aim(300, 250);
        driver().ButtonDown();
        driver().Frame(kDt);
        EXPECT_EQ(game->Phase(), c.taken ? CStrangePuzzleGame_2::kCarrying : CStrangePuzzleGame_2::kIdle);
        EXPECT_EQ(game->Carried(), c.taken ? 1 : -1);
        driver().ButtonUp();
        driver().Frame(kDt);
    }
    auto game = Start(kTwo, false);
    driver().Frames(14, kDt);
    Aim(300, 250);
    Press();
    ASSERT_EQ(game->Phase(), CStrangePuzzleGame_2::kCarrying);
    // A second load starts the wait again.
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    Aim(300, 250);
    Press();
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_2::kIdle);
    driver().Frames(14, kDt);
    Press();
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_2::kCarrying);
}

TEST_F(TurnedPlacesTest, PressesWithoutMovingTurnByEighthsAndOnlyAStraightPieceSnaps)
{
    auto game = Start();
    TSpriteStates& turned = game->E(1);
    EXPECT_FLOAT_EQ(turned.angle, 1.5707964f);
    // Six turns bring 90 degrees round to exactly 0; the piece stays where it was each time.
    for (int k = 1; k <= 6; ++k)
    {
        PressAt(X(turned), Y(turned));
        PressAt(X(turned), Y(turned));
        EXPECT_EQ(game->Phase(), CStrangePuzzleGame_2::kIdle) << "turn " << k;
    }
    EXPECT_EQ(turned.angle, 0.0f);
    // Eight more come round to 0 again, the last within 0.1 of a full turn.
    for (int k = 1; k <= 8; ++k)
    {
        PressAt(X(turned), Y(turned));
        PressAt(X(turned), Y(turned));
        if (k < 8)
            EXPECT_NE(turned.angle, 0.0f) << "turn " << k;
    }
    EXPECT_EQ(turned.angle, 0.0f);
    // One more eighth, then dropped exactly on its place: it does not snap.
    PressAt(X(turned), Y(turned));
    PressAt(X(turned), Y(turned));
    PressAt(X(turned), Y(turned));
    PressAt(150, 150);
    EXPECT_EQ(turned.position, engVector(50, 50));
    EXPECT_NE(turned.currentState, CStrangePuzzleGame_2::kPlaced);
    EXPECT_FALSE(game->IsWon());
    // Seven turns on its place make it straight there: it snaps on the seventh press's drop.
    for (int k = 0; k < 7; ++k)
    {
        PressAt(150, 150);
        PressAt(150, 150);
    }
    EXPECT_EQ(turned.angle, 0.0f);
    EXPECT_EQ(turned.currentState, CStrangePuzzleGame_2::kPlaced);
    // Placed, it can no longer be picked up.
    PressAt(150, 150);
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_2::kIdle);

    // The straight piece put down near its place (within min_length) snaps: the game is won.
    TSpriteStates& straight = game->E(2);
    PressAt(X(straight), Y(straight));
    PressAt(156, 253);
    EXPECT_EQ(straight.position, straight.need_position);
    driver().Frame(kDt);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(TurnedPlacesTest, APieceGlidesBackInTheSameGameTimeAtAnyFrameRateAndIsTakenAgain)
{
    float took[2] = {0.0f, 0.0f};
    const float rates[2] = {1.0f / 144.0f, 1.0f / 24.0f};
    for (int r = 0; r < 2; ++r)
    {
        SCOPED_TRACE(r);
        auto game = Start();
        TSpriteStates& piece = game->E(2);
        PressAt(X(piece), Y(piece));
        Aim(420, 400);
        driver().ButtonDown();
        driver().Frame(rates[r]);
        driver().ButtonUp();
        ASSERT_EQ(game->Phase(), CStrangePuzzleGame_2::kGlidingBack);
        EXPECT_EQ(game->Carried(), 1);
        float t = 0.0f;
        while (game->Phase() == CStrangePuzzleGame_2::kGlidingBack && t < 20.0f)
        {
            driver().Frame(rates[r]);
            t += rates[r];
        }
        EXPECT_EQ(piece.position, piece.startPosition);
        took[r] = t;
        PressAt(X(piece), Y(piece));
        EXPECT_EQ(game->Phase(), CStrangePuzzleGame_2::kCarrying) << "back at its start it is picked up again";
    }
    EXPECT_NEAR(took[0], took[1], 1.0f / 20.0f);
}

TEST_F(TurnedPlacesTest, SavesFinishTheMoveAndAWholeLayoutRestoresWon)
{
    auto game = Start();
    const std::string fresh = SavedText(*game);
    TSpriteStates& piece = game->E(2);
    PressAt(X(piece), Y(piece));
    Aim(380, 300);
    ASSERT_EQ(game->Phase(), CStrangePuzzleGame_2::kCarrying);
    EXPECT_EQ(SavedText(*game), fresh) << "a carried piece is saved where it was picked up";
    EXPECT_EQ(game->Phase(), CStrangePuzzleGame_2::kIdle);

    // Both pieces in place: restored into a new game it is won, nothing can be picked up.
    auto done = Start();
    done->E(1).position = done->E(1).need_position;
    done->E(1).angle = 0.0f;
    done->E(2).position = done->E(2).need_position;
    const std::string whole = SavedText(*done);
    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(whole.c_str()));
    EXPECT_TRUE(restored->IsWon());
    EXPECT_EQ(restored->E(1).currentState, CStrangePuzzleGame_2::kPlaced);
    PressAt(150, 150);
    EXPECT_EQ(restored->Phase(), CStrangePuzzleGame_2::kWon);
    EXPECT_EQ(SavedText(*restored).find("solved=\"1\"") != std::string::npos, true);
}

TEST_F(TurnedPlacesTest, HostileSavesAndDataAreLoggedAndTheGameGoesOnAsLoaded)
{
    struct TCase
    {
        const char* what;
        const char* angle; // piece 1's saved angle
        float want;
        const char* logged;
    };
    const TCase cases[] = {
        {"no number", "nan", 1.5707964f, "angle"},
        {"past a turn", "7.0685835", 0.7853982f, "outside [0, 2pi)"},
        {"below zero", "-0.7853982", 5.4977875f, "outside [0, 2pi)"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        NewLog();
        const std::string text = std::string("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\">"
                                             "<eng_vector x=\"200\" y=\"50\"/><eng_vector x=\"") +
                                 c.angle + "\" y=\"0\"/></eng_vec_array></Serialize>";
        game->Deserialize(text.c_str());
        EXPECT_NEAR(game->E(1).angle, c.want, 1e-5f);
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
    }

    // A speed below 0, a piece that never turns to 0, no pieces at all: each logged.
    auto game = Enter(std::make_unique<Places>(), "bad.xml",
                      Description(Piece(1, 200, 50, 50, 50, 30, 8, true) + Piece(2, 200, 150, 50, 150, 90, 0, true),
                                  "<step>-5</step>"));
    const std::string log = Log();
    EXPECT_NE(log.find("CStrangePuzzleGame_2"), std::string::npos);
    EXPECT_NE(log.find("step"), std::string::npos);
    EXPECT_NE(log.find("piece 1: its first_angle 30"), std::string::npos);
    EXPECT_NE(log.find("piece 2: its first_angle 90"), std::string::npos);
    auto empty = Enter(std::make_unique<Places>(), "none.xml",
                       Description("<Sprite><States><action>sq</action></States><id>5</id><mutex>0</mutex></Sprite>"));
    EXPECT_NE(Log().find("no pieces to place"), std::string::npos);
    driver().Frames(20, kDt);
    EXPECT_FALSE(empty->IsWon());
}

} // namespace turned_places_test
