// The fitted pictures on a field at (100, 100): pieces (mutex 1, opaque squares of 40 about their
// place) start on y 300 at x 50 and 150, their targets on the working area (0, 0) to (300, 250);
// the zoom, turn, width and height knobs (mutex 12 to 15, ids 12 to 15) stand at x 400, 450, 500,
// 550 on y 200, their tracks from y 100 (top) to 300. The turn range -190 (top) to 210 makes two
// degrees a pixel, the others 0.5 to 1.5 (200 pixels).
// - the turn test, by a table; pieces with fewer than ten Points items never lock;
// - a drop on the target locks, the win follows on the next frame; a pick clears the selection,
//   a drop outside the area sends the piece back to its start; the knobs set the selected piece
//   and a release on target locks it; locked pieces take no pointer;
// - Reset keeps the win; the saved text (restored and saved again, the same bytes), a save while
//   carrying and while dragging a knob, a save between the lock and the win, draw orders that are
//   no permutation, bad data.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/drag/CTransformSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace fit_pictures_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Painted : public framework_fixture::SquareLooks<CTransformSprite>
{
public:
    Painted() : SquareLooks(40) {}
};

constexpr float kOrigin = 100.0f;

struct TTarget
{
    float x = 100.0f;
    float y = 100.0f;
    float turn = 0.0f;
    float sx = 1.0f;
    float sy = 1.0f;
    int items = 10;
    float turnLow = -190.0f;
    float turnHigh = 210.0f;
};

std::string Looks(int count)
{
    std::string out = "<States>";
    for (int i = 0; i < count; ++i)
        out += "<action>sq</action>";
    return out + "</States>";
}

std::string PieceXml(int id, float x, const TTarget& t)
{
    const float items[10][2] = {{0.5f, 1.5f}, {t.turnLow, t.turnHigh}, {0.5f, 1.5f}, {0.5f, 1.5f}, {t.x, t.y},
                                {0.0f, t.turn}, {t.sx, t.sy},         {4.0f, 4.0f}, {0.0f, 3.0f}, {0.05f, 0.05f}};
    std::string points = "<Points>";
    for (int i = 0; i < t.items; ++i)
        points += XmlPoint("point", items[i][0], items[i][1]);
    points += "</Points>";
    return "<Sprite>" + Looks(5) + XmlTag("id", std::to_string(id)) + "<mutex>1</mutex>" + XmlPoint("position", x, 300) +
           points + "</Sprite>\n";
}

std::string Description(const std::vector<TTarget>& targets, const std::string& area = std::string(), float knobTop = 100.0f)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      (area.empty() ? "<points>" + XmlPoint("point", 0, 0) + XmlPoint("point", 300, 250) + "</points>\n"
                                    : area) +
                      "<Sprites_Desc_States>\n<Sprite>" + Looks(2) + "<id>90</id><mutex>0</mutex>" +
                      XmlPoint("position", 100, 100) + "</Sprite>\n";
    float x = 50.0f;
    int id = 1;
    for (const TTarget& t : targets)
    {
        xml += PieceXml(id++, x, t);
        x += 100.0f;
    }
    for (int k = 0; k < 4; ++k)
        xml += "<Sprite>" + Looks(3) + XmlTag("id", std::to_string(12 + k)) + XmlTag("mutex", std::to_string(12 + k)) +
               XmlPoint("position", 400.0f + 50.0f * static_cast<float>(k), 200) +
               XmlTag("min_height", std::to_string(knobTop)) + "<max_height>300</max_height></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class FitPicturesTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::string& xml)
    {
        auto game = Enter(std::make_unique<Painted>(), "fit.xml", xml);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Pressed at a design point, carried there in steps, not released.
    void Hold(float fromX, float fromY, float toX, float toY)
    {
        driver().MoveMouse(static_cast<int>(fromX), static_cast<int>(fromY));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        for (int i = 1; i <= 4; ++i)
        {
            const float t = static_cast<float>(i) / 4.0f;
            driver().MoveMouse(static_cast<int>(fromX + (toX - fromX) * t), static_cast<int>(fromY + (toY - fromY) * t));
            driver().Frame();
        }
    }
    void Drag(float fromX, float fromY, float toX, float toY)
    {
        Hold(fromX, fromY, toX, toY);
        driver().ButtonUp();
        driver().Frame();
    }
    // A piece by its id from where it stands to a field point.
    void DragPiece(Painted& game, int id, float x, float y)
    {
        const TSpriteStates& e = game.E(id);
        Drag(e.position.x + kOrigin, e.position.y + kOrigin, x + kOrigin, y + kOrigin);
    }
    // The knob of that id to a field height.
    void DragKnob(Painted& game, int id, float y)
    {
        const TSpriteStates& e = game.E(id);
        Drag(e.position.x + kOrigin, e.position.y + kOrigin, e.position.x + kOrigin, y + kOrigin);
    }
    static const CTransformSprite::TSpriteTransform& T(Painted& game, int id)
    {
        return *game.TransformOf(game.IndexOf(&game.E(id)));
    }
};
} // namespace

TEST(FitPicturesTurnTest, ATargetIsMetAWholeTurnAwayOnItsSide)
{
    struct TCase
    {
        float target, turn, tolerance;
        bool met;
    };
    const TCase cases[] = {
        {350.0f, -10.0f, 1.0f, true},  {-10.0f, 350.0f, 1.0f, true}, {350.0f, 10.0f, 1.0f, false},
        {30.0f, 31.5f, 2.0f, true},    {30.0f, 33.0f, 2.0f, false},  {-30.0f, 330.0f, 0.5f, true},
        {90.0f, 450.0f, 0.5f, true},   {-90.0f, -450.0f, 0.5f, true}, {0.0f, 360.0f, 5.0f, false},
        {0.0f, 2.0f, 5.0f, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CTransformSprite::IsTurnMet(c.target, c.turn, c.tolerance), c.met)
            << "target " << c.target << " turn " << c.turn;
}

TEST_F(FitPicturesTest, ADropOnTheTargetLocksAndTheWinFollows)
{
    auto game = Start(Description({TTarget{}}));
    DragPiece(*game, 1, 100, 100);
    EXPECT_EQ(game->E(1).brush, 1) << "an identity target is met by the drop";
    EXPECT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_EQ(game->E(1).currentState, CTransformSprite::kLookNormal);
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_EQ(game->Phase(), CTransformSprite::kWon);
    EXPECT_FALSE(game->IsWon()) << "the flag comes with the next frame";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(FitPicturesTest, FewerThanTenPointsItemsNeverLock)
{
    for (const int items : {9, 8, 4})
    {
        NewLog();
        TTarget t;
        t.items = items;
        auto game = Start(Description({t}));
        EXPECT_NE(NewLog().find("CTransformSprite game_n=9: Points of the piece 1 (id 1) holds " + std::to_string(items)),
                  std::string::npos);
        DragPiece(*game, 1, 100, 100);
        EXPECT_EQ(game->E(1).brush, 0) << items;
        EXPECT_EQ(game->Selected(), game->IndexOf(&game->E(1))) << "dropped in the area, selected";
        // Every knob moved and let go: still no lock.
        for (int k = 12; k <= 15; ++k)
            DragKnob(*game, k, 150);
        EXPECT_EQ(game->E(1).brush, 0) << items;
        driver().Frames(2);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(FitPicturesTest, ThePickClearsTheSelectionAndADropOutsideGoesBackToTheStart)
{
    TTarget off;
    off.turn = 40.0f;
    auto game = Start(Description({off, off}));
    // Knobs take nothing while no piece is selected.
    DragKnob(*game, 13, 120);
    EXPECT_EQ(game->E(13).position.y, 200.0f);
    DragPiece(*game, 1, 60, 60);
    const int first = game->IndexOf(&game->E(1));
    ASSERT_EQ(game->Selected(), first);
    EXPECT_EQ(game->E(1).currentState, CTransformSprite::kLookSelected);
    EXPECT_EQ(game->DrawOrderKept().back(), first) << "the picked piece is drawn on top";
    // The second piece's pick lets the first go; dropped outside the area it goes home.
    Hold(game->E(2).position.x + kOrigin, game->E(2).position.y + kOrigin, 700, 120);
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_EQ(game->E(1).currentState, CTransformSprite::kLookNormal);
    EXPECT_EQ(game->Phase(), CTransformSprite::kCarryingPiece);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->E(2).position.x, 150.0f);
    EXPECT_EQ(game->E(2).position.y, 300.0f);
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_EQ(game->Phase(), CTransformSprite::kIdle);
}

TEST_F(FitPicturesTest, TheKnobsSetTheSelectedPieceAndAReleaseOnTargetLocksIt)
{
    // 350 degrees met at -10 by the first piece; -10 met at 350 by the second (its range 0 to 400).
    TTarget a;
    a.turn = 350.0f;
    a.sx = 1.25f;
    a.sy = 0.75f;
    TTarget b;
    b.x = 200.0f;
    b.turn = -10.0f;
    b.turnLow = 0.0f;
    b.turnHigh = 400.0f;
    auto game = Start(Description({a, b}));
    DragPiece(*game, 1, 100, 100);
    ASSERT_EQ(game->Selected(), game->IndexOf(&game->E(1)));
    EXPECT_EQ(game->E(13).position.y, 195.0f) << "the turn knob shows 0 degrees";
    DragKnob(*game, 13, 190);
    EXPECT_FLOAT_EQ(T(*game, 1).rotate, -10.0f);
    EXPECT_EQ(game->E(1).brush, 0) << "the scales are still off";
    EXPECT_EQ(game->Selected(), game->IndexOf(&game->E(1))) << "a release off target keeps the selection";
    // Held above the top the knob stops there.
    DragKnob(*game, 14, 20);
    EXPECT_EQ(game->E(14).position.y, 100.0f);
    EXPECT_FLOAT_EQ(T(*game, 1).scale_x, 0.5f);
    DragKnob(*game, 14, 250);
    DragKnob(*game, 15, 150);
    EXPECT_EQ(game->E(1).brush, 1);
    EXPECT_FLOAT_EQ(T(*game, 1).zoom, 1.0f);
    EXPECT_FLOAT_EQ(T(*game, 1).rotate, 350.0f) << "locked on the target's own values";
    EXPECT_FLOAT_EQ(T(*game, 1).scale_x, 1.25f);
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_EQ(game->Phase(), CTransformSprite::kIdle);

    // A locked piece takes no pointer: neither lit nor picked.
    const TSpriteStates& locked = game->E(1);
    Drag(locked.position.x + kOrigin, locked.position.y + kOrigin, 50 + kOrigin, 50 + kOrigin);
    EXPECT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_EQ(game->E(1).currentState, CTransformSprite::kLookNormal);

    DragPiece(*game, 2, 200, 100);
    DragKnob(*game, 13, 275);
    EXPECT_EQ(game->E(2).brush, 1) << "350 degrees meet -10";
    EXPECT_FLOAT_EQ(T(*game, 2).rotate, -10.0f) << "locked on its target's own turn";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(FitPicturesTest, ATurnedAndStretchedPieceIsFoundWhereItIsDrawn)
{
    TTarget t;
    t.turn = 90.0f;
    auto game = Start(Description({t}));
    DragPiece(*game, 1, 150, 150);
    DragKnob(*game, 14, 300); // stretch x 1.5: 60 wide
    DragKnob(*game, 13, 240); // 90 degrees: now 60 tall, 40 wide
    ASSERT_FLOAT_EQ(T(*game, 1).rotate, 90.0f);
    const int piece = game->IndexOf(&game->E(1));
    const float cx = 150.0f + kOrigin;
    const float cy = 150.0f + kOrigin;
    EXPECT_EQ(game->FindElementAtPoint(engVector(cx, cy + 27.0f)), piece);
    EXPECT_EQ(game->FindElementAtPoint(engVector(cx + 27.0f, cy)), -1);
    EXPECT_EQ(game->FindElementAtPoint(engVector(cx + 17.0f, cy)), piece);
    // Zoom 0.5: 30 tall.
    DragKnob(*game, 12, 100);
    EXPECT_EQ(game->FindElementAtPoint(engVector(cx, cy + 27.0f)), -1);
    EXPECT_EQ(game->FindElementAtPoint(engVector(cx, cy + 13.0f)), piece);
}

TEST_F(FitPicturesTest, ResetPutsEveryPieceBackAndAWonGameStaysSolved)
{
    TTarget off;
    off.turn = 40.0f;
    auto game = Start(Description({TTarget{}, off}));
    DragPiece(*game, 2, 200, 120);
    DragKnob(*game, 13, 250);
    DragPiece(*game, 1, 100, 100);
    game->Reset();
    for (const int id : {1, 2})
    {
        EXPECT_EQ(game->E(id).brush, 0);
        EXPECT_EQ(game->E(id).position.y, 300.0f);
        EXPECT_FLOAT_EQ(T(*game, id).rotate, 0.0f);
    }
    EXPECT_EQ(game->DrawOrderKept(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(game->Selected(), -1);

    // The lock's effect goes with the Reset; the win stays.
    const std::string kind = framework_fixture::MakeableParticleKind();
    std::string xml = Description({TTarget{}});
    xml.replace(xml.find("<Points>"), 0, XmlTag("particle_fx", kind));
    auto won = Start(xml);
    const size_t before = g_ParticleManager.LiveCount();
    DragPiece(*won, 1, 100, 100);
    driver().Frame();
    ASSERT_TRUE(won->IsWon());
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + (kind.empty() ? 0u : 1u));
    won->Reset();
    EXPECT_EQ(won->E(1).brush, 0);
    EXPECT_TRUE(won->IsWon());
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
}

TEST_F(FitPicturesTest, TheSavedTextRestoresPlacesLocksTransformsAndTheDrawOrder)
{
    TTarget off;
    off.x = 200.0f;
    off.turn = 40.0f;
    const std::string xml = Description({TTarget{}, off});
    auto game = Start(xml);
    DragPiece(*game, 2, 210, 120);
    DragKnob(*game, 13, 230);
    DragKnob(*game, 12, 250);
    DragPiece(*game, 1, 101, 99);
    ASSERT_EQ(game->E(1).brush, 1);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<eng_vec_array size=\"28\">"), std::string::npos) << saved;

    auto copy = Start(xml);
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_EQ(SavedText(*copy), saved);
    EXPECT_EQ(copy->E(1).brush, 1);
    EXPECT_EQ(copy->E(1).position.x, 100.0f) << "locked on its target";
    EXPECT_EQ(copy->E(2).position.x, 210.0f);
    EXPECT_FLOAT_EQ(T(*copy, 2).rotate, 70.0f);
    EXPECT_FLOAT_EQ(T(*copy, 2).zoom, 1.25f);
    EXPECT_EQ(copy->DrawOrderKept(), (std::vector<int>{0, 3, 4, 5, 6, 2, 1}));
    // The locked piece stays locked; the other is fitted to the win.
    DragPiece(*copy, 2, 200, 100);
    DragKnob(*copy, 12, 200);
    DragKnob(*copy, 13, 215);
    EXPECT_EQ(copy->E(2).brush, 1);
    driver().Frame();
    EXPECT_TRUE(copy->IsWon());

    EXPECT_FALSE(copy->Deserialize("<Serialize><eng_vec_array size=\"1\"></Other>"));
    EXPECT_FALSE(copy->Deserialize(nullptr));
}

TEST_F(FitPicturesTest, ASaveWhileCarryingOrDraggingAKnobEndsTheMove)
{
    TTarget t;
    t.turn = 20.0f;
    const std::string xml = Description({t});
    auto game = Start(xml);
    Hold(50 + kOrigin, 300 + kOrigin, 120 + kOrigin, 140 + kOrigin);
    ASSERT_EQ(game->Phase(), CTransformSprite::kCarryingPiece);
    const std::string carried = SavedText(*game);
    EXPECT_EQ(game->Phase(), CTransformSprite::kIdle);
    EXPECT_EQ(game->E(1).position.x, 50.0f) << "back where it was picked up";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->E(1).position.x, 50.0f) << "the release after the save drops nothing";
    auto copy = Start(xml);
    ASSERT_TRUE(copy->Deserialize(carried.c_str()));
    EXPECT_EQ(copy->E(1).position.y, 300.0f);
    EXPECT_EQ(copy->DrawOrderKept().back(), 1) << "drawn on top since its pick";

    // The knob's drag ends where it stands, and the lock a release there would give comes with it.
    DragPiece(*copy, 1, 100, 100);
    Hold(450 + kOrigin, 195 + kOrigin, 450 + kOrigin, 205 + kOrigin);
    ASSERT_EQ(copy->Phase(), CTransformSprite::kDraggingKnob);
    const std::string dragged = SavedText(*copy);
    EXPECT_EQ(copy->E(1).brush, 1);
    EXPECT_EQ(copy->Phase(), CTransformSprite::kWon);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_TRUE(copy->IsWon());

    // Restored between the lock and the frame that tells the win: won on its next frame.
    auto again = Start(xml);
    ASSERT_TRUE(again->Deserialize(dragged.c_str()));
    EXPECT_EQ(again->E(1).brush, 1);
    driver().Frame();
    EXPECT_TRUE(again->IsWon());
}

TEST_F(FitPicturesTest, ASavedDrawOrderThatIsNoPermutationKeepsTheFileOrder)
{
    const std::string xml = Description({TTarget{}, TTarget{}});
    auto game = Start(xml);
    const std::string saved = SavedText(*game);
    // Element 1's draw index (its third number) written as element 2's, then cut short.
    std::string doubled = saved;
    const std::string second = "<eng_vector x=\"2\" y=\"0\">\n            <x>2</x>";
    const std::string first = "<eng_vector x=\"1\" y=\"0\">\n            <x>1</x>";
    const size_t at = doubled.find(first);
    ASSERT_NE(at, std::string::npos) << saved;
    doubled.replace(at, first.size(), second);

    // The sequence of draw indexes the pieces' picks made (2, then 1 on top) is kept whole.
    DragPiece(*game, 2, 60, 60);
    DragPiece(*game, 1, 300, 50);
    const std::string picked = SavedText(*game);
    auto copy = Start(xml);
    ASSERT_TRUE(copy->Deserialize(picked.c_str()));
    EXPECT_EQ(copy->DrawOrderKept(), (std::vector<int>{0, 3, 4, 5, 6, 2, 1}));

    NewLog();
    ASSERT_TRUE(copy->Deserialize(doubled.c_str()));
    EXPECT_NE(NewLog().find("draw indexes do not name each element once"), std::string::npos);
    EXPECT_EQ(copy->DrawOrderKept(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // A text for fewer elements places those it has and draws every element once.
    const std::string cut = saved.substr(0, saved.find("<eng_vector", saved.find(first) + 1)) + "</eng_vec_array></Serialize>";
    NewLog();
    copy->Deserialize(cut.c_str());
    EXPECT_FALSE(NewLog().empty());
    EXPECT_EQ(copy->DrawOrderKept(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(FitPicturesTest, BadDataIsLoggedAndPlaysAsLoaded)
{
    // Three points: no working area; every drop goes back to the start.
    NewLog();
    auto game = Start(Description({TTarget{}}, "<points>" + XmlPoint("point", 0, 0) + XmlPoint("point", 300, 250) +
                                                   XmlPoint("point", 9, 9) + "</points>\n"));
    EXPECT_NE(NewLog().find("CTransformSprite game_n=9: points holds 3 points"), std::string::npos);
    DragPiece(*game, 1, 100, 100);
    EXPECT_EQ(game->E(1).position.y, 300.0f);
    EXPECT_EQ(game->E(1).brush, 0);
    EXPECT_EQ(game->Selected(), -1);

    // Knobs without a track do not move; a saved NaN is passed over.
    NewLog();
    auto still = Start(Description({TTarget{}}, "", 0.0f));
    EXPECT_NE(NewLog().find("min_height / max_height of the knob 12"), std::string::npos);
    DragPiece(*still, 1, 150, 150);
    DragKnob(*still, 13, 120);
    EXPECT_EQ(still->E(13).position.y, 200.0f);
    EXPECT_FLOAT_EQ(T(*still, 1).rotate, 0.0f);
    std::string saved = SavedText(*still);
    const std::string place = "<eng_vector x=\"150\" y=\"150\">\n            <x>150</x>";
    ASSERT_NE(saved.find(place), std::string::npos) << saved;
    saved.replace(saved.find(place), place.size(), "<eng_vector x=\"nan\" y=\"150\">\n            <x>nan</x>");
    auto copy = Start(Description({TTarget{}}, "", 0.0f));
    NewLog();
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_NE(NewLog().find("the saved position x"), std::string::npos);
    EXPECT_EQ(copy->E(1).position.x, 50.0f);
    EXPECT_TRUE(std::isfinite(copy->E(1).position.y));
}

} // namespace fit_pictures_test
