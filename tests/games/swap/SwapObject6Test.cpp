// The delivery with advancing runners, a field at (100, 100), looks of 64 x 64: pieces 1 and 2
// on spots at field (100, 100) and (200, 100), a receiver (mutex 300) wanting a piece by its
// "sequence", a sender (mutex 501) sending the piece on (100, 100) to it, a runner (mutex 101) on
// a route of three points at y 300 and a hidden runner (mutex 102).
// - a right delivery hides piece, receiver and sender; a wrong one returns the piece and moves
//   every shown runner one route point on, the win or loss judged once all travels end;
// - a runner at its route's end off its target loses: the loss dialog of the current screen
//   opens, and the game starts again;
// - a Reset forgets the delivery under way; a save ends the travels; a still speed is logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapObject_6.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace swap_object6_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Lanes = framework_fixture::SquareLooks<CSwapObject_6>;

const std::string kLooks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";

std::string Element(int id, float x, float y, const std::string& more, const std::string& speed = "1")
{
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(id)) +
           XmlPoint("position", x, y) + XmlTag("speed", speed) + more + "</Sprite>\n";
}

struct TBoard
{
    float receiverX = 300.0f;
    int rightPiece = 2;
    float runnerX = 400.0f;
    float targetX = 450.0f;
    std::string speed = "1";
    std::string words = "";
};

std::string Description(const TBoard& b)
{
    const std::string route = "<Points size=\"3\">" + XmlPoint("point", 400, 300) + XmlPoint("point", 450, 300) +
                              XmlPoint("point", 500, 300) + "</Points>";
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("words", b.words) + "\n<Sprites_Desc_States>\n";
    // The receiver first: a piece on its place lies over it.
    xml += Element(300, b.receiverX, 100, XmlTag("sequence", std::to_string(b.rightPiece))) +
           Element(1, 100, 100, "", b.speed) + Element(2, 200, 100, "", b.speed) +
           Element(501, 100, 250, XmlPoint("need_position", 100, 100) + XmlTag("paint", "300")) +
           Element(101, b.runnerX, 300, XmlPoint("need_position", b.targetX, 300) + route) +
           Element(102, 600, 300,
                   XmlPoint("need_position", 900, 900) + "<visible>0</visible><Points size=\"2\">" +
                       XmlPoint("point", 600, 300) + XmlPoint("point", 650, 300) + "</Points>");
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapObject6Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Lanes> Start(const TBoard& board = {})
    {
        auto game = Enter(std::make_unique<Lanes>(), "lanes.xml", Description(board), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Release(float x, float y) { ClickAndLeave(x + 100.0f, y + 100.0f); }
    void Trade() { Release(100, 100), Release(200, 100); }
    void Send() { Release(100, 250); }
    bool Settle(Lanes& game)
    {
        return RunWhile([&] { return game.Phase() == CSwapObject_6::kTravelling; });
    }
};
} // namespace

TEST_F(SwapObject6Test, ARightDeliveryHidesItsThreeAndAWrongOneReturnsThePieceAndMovesTheShownRunners)
{
    {
        SCOPED_TRACE("right");
        auto game = Start();
        Trade();
        ASSERT_TRUE(Settle(*game));
        ASSERT_FLOAT_EQ(game->E(2).position.x, 100.0f);
        Send();
        ASSERT_TRUE(Settle(*game));
        for (int id : {2, 300, 501})
            EXPECT_FALSE(game->E(id).visible) << id;
        EXPECT_TRUE(game->E(1).visible);
        EXPECT_FLOAT_EQ(game->E(101).position.x, 400.0f) << "a right delivery moves no runner";
        EXPECT_FALSE(game->IsWon()) << "the runner is off its target";
    }
    {
        SCOPED_TRACE("wrong");
        auto game = Start();
        Send();
        EXPECT_EQ(game->Phase(), CSwapObject_6::kTravelling);
        ASSERT_TRUE(Settle(*game));
        EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f) << "back on its spot";
        EXPECT_TRUE(game->E(1).visible);
        EXPECT_FLOAT_EQ(game->E(101).position.x, 450.0f) << "one route point on, onto its target";
        EXPECT_FLOAT_EQ(game->E(102).position.x, 600.0f) << "a hidden runner stays";
        driver().Frame();
        EXPECT_TRUE(game->IsWon()) << "every shown runner on its target once the travels end";
    }
    {
        SCOPED_TRACE("a runner at no route point goes to the first");
        auto game = Start({.runnerX = 380.0f, .targetX = 400.0f});
        Send();
        ASSERT_TRUE(Settle(*game));
        EXPECT_FLOAT_EQ(game->E(101).position.x, 400.0f);
    }
}

TEST_F(SwapObject6Test, ARunnerAtItsRoutesEndOffItsTargetLosesOpensTheLossDialogAndTheGameStartsAgain)
{
    // The loss dialog stands on the current screen.
    const int screen = g_GuiManager.currentScreen;
    g_GuiManager.currentScreen = GUI_SCREEN_PLAY;
    std::vector<CBaseGui*>& controls = g_GuiManager.screens[GUI_SCREEN_PLAY]->controls;
    CXDialog lost;
    lost.name = "LostDialog";
    lost.SetVisible(false);
    controls.push_back(&lost);
    // Piece 2 on the spot, piece 1 the receiver's right one: both sends are wrong.
    auto wrong = Start({.rightPiece = 1, .targetX = 2000.0f, .words = "LostDialog"});
    Trade();
    ASSERT_TRUE(Settle(*wrong));
    Send();
    ASSERT_TRUE(Settle(*wrong));
    EXPECT_FLOAT_EQ(wrong->E(101).position.x, 450.0f);
    EXPECT_EQ(wrong->Losses(), 0);
    Send();
    ASSERT_TRUE(Settle(*wrong));
    EXPECT_EQ(wrong->Losses(), 1);
    EXPECT_TRUE(lost.IsVisible());
    controls.erase(std::remove(controls.begin(), controls.end(), &lost), controls.end());
    g_ModalDialogs.clear();
    g_GuiManager.currentScreen = screen;
    EXPECT_FALSE(wrong->IsWon());
    EXPECT_FLOAT_EQ(wrong->E(101).position.x, 400.0f) << "as loaded again";
    EXPECT_FLOAT_EQ(wrong->E(1).position.x, 100.0f);
    EXPECT_FLOAT_EQ(wrong->E(2).position.x, 200.0f);
    // Playable at once: piece 1 on the spot again, a send hides the three.
    Send();
    ASSERT_TRUE(Settle(*wrong));
    EXPECT_FALSE(wrong->E(1).visible);
}

TEST_F(SwapObject6Test, AResetForgetsTheDeliveryUnderWay)
{
    // The receiver stands on piece 2's spot and wants neither piece: a delivery judged after the
    // Reset would send the piece found there back and move the runner.
    auto game = Start({.receiverX = 200.0f, .rightPiece = 9});
    Send();
    driver().Frames(2);
    ASSERT_TRUE(game->IsMidMove());
    game->Reset();
    Trade();
    ASSERT_TRUE(Settle(*game));
    EXPECT_FLOAT_EQ(game->E(1).position.x, 200.0f);
    EXPECT_FLOAT_EQ(game->E(101).position.x, 400.0f);
}

TEST_F(SwapObject6Test, ASaveEndsTheTravelsARestoreJudgesTheRunnersAndAStillSpeedArrivesAtOnce)
{
    auto game = Start();
    const std::string start = SavedText(*game);
    Send();
    driver().Frames(2);
    ASSERT_TRUE(game->IsMidMove());
    TSaveSubLocation record;
    record.m_TextA = SavedText(*game);
    EXPECT_FALSE(game->IsMidMove());
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f) << "sent back";
    EXPECT_FLOAT_EQ(game->E(101).position.x, 450.0f);
    {
        auto restored = std::make_unique<Lanes>();
        restored->SetDescription(&desc);
        ASSERT_TRUE(restored->RestoreFromSave(record, false));
        EXPECT_TRUE(restored->IsWon()) << "its runner on its target";
        EXPECT_FALSE(restored->E(102).visible);
        EXPECT_FLOAT_EQ(restored->E(101).position.x, 450.0f);
    }
    // The played game judges the runners on its next frame.
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(SavedText(*game), start);

    NewLog();
    auto still = Start({.speed = "0"});
    EXPECT_NE(NewLog().find("speed"), std::string::npos);
    Trade();
    ASSERT_TRUE(Settle(*still));
    EXPECT_FLOAT_EQ(still->E(1).position.x, 200.0f);
}

} // namespace swap_object6_test
