// The repeat-the-sequence game: the demonstration of "2 0 1", the player's presses that solve
// it or make a complete wrong attempt (flash, demonstration again), the sliding window without a
// demonstration, presses refused while the sequence is shown, and the reading of "words".
#include "FrameworkFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "gui/CGuiManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace press_buttons_game_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
// Three buttons of 40 x 40 at x 0, 100 and 200 of a field at (200, 200).
std::string ButtonsXml(const std::string& words, bool noDemo)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n<words>" +
                      words + "</words>\n<pause_time>0.2</pause_time><wait_demo_step>0.4</wait_demo_step>"
                              "<wait_press_demo>0.1</wait_press_demo><type_no_demo>" +
                      (noDemo ? "1" : "0") + "</type_no_demo>\n<mask_spt>box</mask_spt>\n<Sprites_Desc_States>\n";
    // The ids run from 1 to 3, but "words" names buttons by index from 0: the 2 in "2 0 1" is the
    // button with id 3 at x 200.
    for (int i = 0; i < 3; ++i)
        xml += "<Sprite><States><action>box</action></States><States_Error><action>box</action></States_Error><id>" +
               std::to_string(i + 1) + "</id><position x=\"" + std::to_string(i * 100) + "\" y=\"0\"/></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class TestGame : public CPressButtonsGame
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "box" ? box.sprite.get() : nullptr; }
    PaintedSprite box{40, 0, 0, 40, 40};
};

class PressButtonsGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 21;
        desc.game_type = 21;
        link.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        // TearDown runs after the test body, when the game held there is already destroyed. The
        // hook still has its raw pointer, so it is removed before anything else happens.
        engine.driver.afterGuiUpdate = nullptr;
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    std::unique_ptr<TestGame> Started(const std::string& words, bool noDemo)
    {
        desc.path = folder.Write("buttons.xml", ButtonsXml(words, noDemo));
        auto game = std::make_unique<TestGame>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        // Installed after Init, so the game is set up before its first Update. From then on each
        // GUI update steps the game and takes a sample for the tests.
        engine.driver.afterGuiUpdate = [g = game.get(), this](float dt) {
            g->Update(dt);
            highestOverlay = std::max(highestOverlay, g->m_OverlayAlpha);
            // A button that looks pressed while the game is not taking input is being
            // demonstrated. It stays so for several frames, and the comparison with back() notes
            // it once. A sequence with one button twice in a row would therefore be noted with a
            // single entry.
            for (int i = 0; i < 3; ++i)
                if (g->Elements()[static_cast<size_t>(i)].mode == kElementPressed && g->m_State != CPressButtonsGame::kInput &&
                    (shown.empty() || shown.back() != i))
                    shown.push_back(i);
        };
        return game;
    }

    // Runs until the game takes input (at most 10 s).
    void UntilInput(TestGame& game)
    {
        // Running out of frames also ends the loop, without a failure of its own; the caller's
        // next expectations have to notice that no input came.
        for (int frame = 0; frame < 600 && game.m_State != CPressButtonsGame::kInput; ++frame)
            engine.driver.Frame();
    }

    // A player's press on button i: over it, the look settled, down, up, the press completed.
    void Press(int i)
    {
        GuiFrameDriver& driver = engine.driver;
        // The middle of button i: the field's 200, plus 100 * i, plus half the width of 20. Button
        // 2 is pressed at x 420.
        driver.MoveMouse(220 + 100 * i, 220);
        driver.Frames(25);
        driver.ButtonDown();
        driver.Frames(3);
        driver.ButtonUp();
        driver.Frames(25);
        // The pointer goes outside the field and the look gets time to settle, so the next press
        // starts from a button at rest, even if it is the same one.
        driver.MoveMouse(10, 10);
        driver.Frames(25);
    }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
    std::vector<int> shown;
    // The highest value over the whole run. The flash is over by the time input returns, so a test
    // could not read its peak from the game itself.
    float highestOverlay = 0.0f;
};

TEST_F(PressButtonsGameTest, TheDemonstrationShowsTwoZeroOneAndThosePressesSolve)
{
    auto game = Started("2 0 1", false);
    EXPECT_FALSE(game->IsInputEnabled()) << "the pause before the demonstration";
    UntilInput(*game);
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1}));
    for (int i : {2, 0, 1})
    {
        EXPECT_FALSE(game->IsWon());
        Press(i);
    }
    EXPECT_EQ(game->m_Presses, (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PressButtonsGameTest, ACompleteWrongAttemptFlashesAndShowsTheSequenceAgain)
{
    auto game = Started("2 0 1", false);
    UntilInput(*game);
    // Drops the entries of the first demonstration; otherwise the second would be appended to them
    // and the list would read 2 0 1 2 0 1.
    shown.clear();
    Press(1);
    Press(2);
    EXPECT_EQ(game->m_State, CPressButtonsGame::kInput) << "two presses are no complete attempt";
    // The third press completes 1 2 0, as long as the sequence but in another order. The attempt
    // is judged at that point: the presses are emptied and the game leaves kInput.
    Press(0);
    EXPECT_FALSE(game->IsWon());
    EXPECT_TRUE(game->m_Presses.empty());
    EXPECT_NE(game->m_State, CPressButtonsGame::kInput);
    UntilInput(*game);
    EXPECT_EQ(highestOverlay, 255.0f) << "the overlay flashed";
    EXPECT_EQ(game->m_OverlayAlpha, 0.0f);
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1})) << "the demonstration from its first entry";
    for (int i : {2, 0, 1})
        Press(i);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PressButtonsGameTest, WithoutDemonstrationTheLatestPressesSlide)
{
    auto game = Started("2 0 1", true);
    engine.driver.Frames(2);
    EXPECT_TRUE(game->IsInputEnabled()) << "input at once";
    for (int i : {1, 2, 0})
        Press(i);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->m_State, CPressButtonsGame::kInput) << "a wrong attempt is not punished";
    EXPECT_TRUE(shown.empty()) << "nothing was demonstrated";
    // With 1 2 0 already held, this press pushes out the oldest entry, and 2 0 1 remains.
    Press(1);
    EXPECT_TRUE(game->IsWon()) << "the window holds 2 0 1";
}

TEST_F(PressButtonsGameTest, PressesWhileTheSequenceIsShownDoNotCount)
{
    auto game = Started("2 0 1", false);
    GuiFrameDriver& driver = engine.driver;
    // Passes the opening pause first, so that the presses below fall into the demonstration.
    for (int frame = 0; frame < 600 && game->m_State != CPressButtonsGame::kDemonstration; ++frame)
        driver.Frame();
    driver.MoveMouse(220, 220);
    for (int k = 0; k < 4; ++k)
    {
        driver.Frames(10);
        driver.ButtonDown();
        driver.Frames(3);
        driver.ButtonUp();
    }
    EXPECT_TRUE(game->m_Presses.empty());
}

TEST(PressButtonsSequenceTest, WordsReadLikeAtoiBetweenBlanks)
{
    struct Case
    {
        const char* words;
        std::vector<int> sequence;
    };
    // A single space separates, and an empty part reads as 0: "3 " gives 3 and 0. Reading stops at
    // the first character that is no digit, so "4x" gives 4, and a number too large for int is
    // held at its limit. The tab does not separate; it is skipped in front of the 8, or the last
    // case would have an extra 0.
    const Case cases[] = {
        {"", {0}},
        {"2 0 1", {2, 0, 1}},
        {"3 ", {3, 0}},
        {" 1", {0, 1}},
        {"4x 5", {4, 5}},
        {"-2 99999999999", {-2, INT_MAX}},
        {"+7 -99999999999 \t8", {7, INT_MIN, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPressButtonsGame::ParseSequence(c.words), c.sequence) << '"' << c.words << '"';
}
} // namespace

} // namespace press_buttons_game_test
