// The word frame on a row of six letters (ids 1 to 6, places 60 pixels apart): the frame's slides
// by a table (a gap of "height_segment" 3 and "width_segment" 5 skipped both ways, the cursor kept
// on the first to the last but one place whatever the gap says), exchanges up to the win and again
// after a Reset, the letters' looks, clicks while the frame glides, a description without a frame
// or with a letter id twice, and a restore that starts from the loaded layout.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/assembly/CAssembleWords_2.h"

#include <algorithm>

namespace word_frame_test {

using namespace state_games_fixture;

namespace
{
float PlaceX(int place)
{
    return 40.0f + 60.0f * static_cast<float>(place);
}

// Letter i + 1 stands on place order[i] and belongs on place i; the letters are listed in the
// order of the row, as the game reads its places.
std::string Row(const std::vector<int>& order, const std::string& head = std::string(), bool frame = true,
                int doubledId = 0)
{
    std::vector<std::string> elements;
    for (int place = 0; place < static_cast<int>(order.size()); ++place) {
        const size_t i = static_cast<size_t>(std::find(order.begin(), order.end(), place) - order.begin());
        const int id = doubledId && i == 1 ? doubledId : static_cast<int>(i) + 1;
        elements.push_back(Element(id, PlaceX(order[i]), 100.0f,
                                   Tag("mutex", 100) + PointTag("need_position", PlaceX(static_cast<int>(i)), 100.0f)));
    }
    if (frame)
        elements.push_back(Element(999, PlaceX(0), 100.0f, Tag("speed", "10")));
    for (int id = 201; id <= 203; ++id)
        elements.push_back(Element(id, 100.0f * static_cast<float>(id - 200), 300.0f, Tag("mutex", 200)));
    return Description(elements, head);
}

std::string Gap(int height, int width)
{
    return "<height_segment>" + std::to_string(height) + "</height_segment><width_segment>" + std::to_string(width) +
           "</width_segment>\n";
}

std::vector<int> Ids(CAssembleWords_2& game)
{
    std::vector<int> ids;
    for (const CAssembleWords_2::TPlace& place : game.m_Places)
        ids.push_back(place.id);
    return ids;
}
} // namespace

class WordFrameTest : public StateGamesTest
{
protected:
    // Started; with `delayOver` a second of frames past the start delay.
    std::unique_ptr<Tiles<CAssembleWords_2>> Opened(const std::string& xml, bool delayOver = true)
    {
        auto game = Started<CAssembleWords_2>(xml);
        if (delayOver)
            Frames(10, 0.1f);
        return game;
    }
    void Press(CAssembleWords_2& game, int id)
    {
        ClickOn(ById(game, id));
        for (int i = 0; i < 300 && game.m_Phase == CAssembleWords_2::kSliding; ++i)
            Frames(1);
        Frames(1);
    }
};

TEST_F(WordFrameTest, TheFrameSlidesOnePlaceOrAcrossTheGapAndStaysOnTheRow)
{
    struct TCase
    {
        const char* what;
        int height;
        int width;
        std::vector<int> presses;
        std::vector<int> cursors; // after each press
    };
    const TCase cases[] = {
        {"height 3, width 5: 2 straight to 4 and back", 3, 5, {202, 202, 202, 201, 201}, {1, 2, 4, 2, 1}},
        {"left at 0 changes nothing", 0, 0, {201, 202, 201, 201}, {0, 1, 0, 0}},
        {"right up to the last but one place", 0, 0, {202, 202, 202, 202, 202, 202}, {1, 2, 3, 4, 4, 4}},
        {"width 2 at cursor 1 stops at 0, not -1", 0, 2, {202, 201}, {1, 0}},
        {"height 4 at cursor 3 stops at the last but one", 4, 0, {202, 202, 202, 202}, {1, 2, 3, 4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Opened(Row({1, 0, 2, 3, 4, 5}, Gap(c.height, c.width)));
        std::vector<int> cursors;
        for (int id : c.presses) {
            Press(*game, id);
            cursors.push_back(game->m_Cursor);
            EXPECT_FLOAT_EQ(ById(*game, 999).position.x, PlaceX(game->m_Cursor));
        }
        EXPECT_EQ(cursors, c.cursors);
    }
}

TEST_F(WordFrameTest, ExchangesUnderTheFramePutTheWordInOrder)
{
    auto game = Opened(Row({0, 2, 1, 3, 5, 4}));
    // Letters on their places show state 2 from the start.
    EXPECT_EQ(ById(*game, 1).currentState, 2);
    EXPECT_EQ(ById(*game, 2).currentState, 1);
    Press(*game, 202);
    Press(*game, 203);
    EXPECT_EQ(Ids(*game), (std::vector<int>{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(ById(*game, 2).position.x, PlaceX(1));
    EXPECT_EQ(ById(*game, 2).currentState, 2);
    EXPECT_FALSE(game->IsWon());
    for (int i = 0; i < 3; ++i)
        Press(*game, 202);
    Press(*game, 203);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    // Finished is final.
    Press(*game, 203);
    EXPECT_EQ(Ids(*game), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(WordFrameTest, AWonRowResetIsPlayedAgain)
{
    auto game = Opened(Row({1, 0, 2, 3, 4, 5}));
    Press(*game, 203);
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    Frames(1);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(Ids(*game), (std::vector<int>{2, 1, 3, 4, 5, 6}));
    Press(*game, 203);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(WordFrameTest, ClicksWhileTheFrameGlidesAreIgnored)
{
    auto game = Opened(Row({1, 0, 2, 3, 4, 5}));
    engine.driver.MoveMouse(static_cast<int>(kField.x + 200), static_cast<int>(kField.y + 300));
    Frames(1);
    engine.driver.ButtonDown();
    Frames(1);
    engine.driver.ButtonUp();
    ASSERT_EQ(game->m_Phase, CAssembleWords_2::kSliding);
    ClickOn(ById(*game, 203));
    EXPECT_EQ(game->m_Phase, CAssembleWords_2::kSliding);
    EXPECT_EQ(Ids(*game), (std::vector<int>{2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(game->m_Cursor, 1);
}

TEST_F(WordFrameTest, ClicksWaitForTheStartDelay)
{
    auto game = Opened(Row({1, 0, 2, 3, 4, 5}), false);
    Press(*game, 203);
    EXPECT_EQ(Ids(*game), (std::vector<int>{2, 1, 3, 4, 5, 6}));
    Frames(1, 0.7f);
    Press(*game, 203);
    EXPECT_EQ(Ids(*game), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(WordFrameTest, BrokenRowsAreLoggedAndStillPlay)
{
    auto noFrame = Opened(Row({1, 0, 2, 3, 4, 5}, "", false));
    EXPECT_NE(NewLog().find("has no frame (id 999)"), std::string::npos);
    Press(*noFrame, 202);
    EXPECT_EQ(noFrame->m_Cursor, 1);
    EXPECT_EQ(noFrame->m_Phase, CAssembleWords_2::kPlay);
    Press(*noFrame, 201);
    Press(*noFrame, 203);
    Frames(1);
    EXPECT_TRUE(noFrame->IsWon());

    Opened(Row({1, 0, 2}, "", true, 3));
    EXPECT_NE(NewLog().find("letter id 3 is given twice"), std::string::npos);
}

TEST_F(WordFrameTest, ARestoreStartsFromTheLoadedLayout)
{
    auto game = Opened(Row({1, 0, 2, 3, 5, 4}));
    Press(*game, 203);
    Press(*game, 202);
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(saved, "");
    bool read = true;
    auto restored = Restored<CAssembleWords_2>(saved, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(Ids(*restored), (std::vector<int>{2, 1, 3, 4, 6, 5}));
    EXPECT_EQ(restored->m_Cursor, 0);
    EXPECT_FLOAT_EQ(ById(*restored, 999).position.x, PlaceX(0));
    // Reset brings the played game back to the same layout.
    game->Reset();
    EXPECT_EQ(Ids(*game), (std::vector<int>{2, 1, 3, 4, 6, 5}));
    EXPECT_FLOAT_EQ(ById(*game, 999).position.x, PlaceX(0));
}

} // namespace word_frame_test
