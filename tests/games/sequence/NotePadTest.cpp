// The notepad on three pages (mutex 0, listed with ids out of order) and its two buttons: the
// pages in list order turned by the buttons, each button hidden and finished at its end, one
// page hiding both, a notepad without pages whose buttons turn nothing, never won, the page kept
// at a Reset and nothing saved.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/sequence/CNotePadGame.h"

namespace note_pad_test {

using namespace state_games_fixture;

namespace
{
std::string NotePad(int pages)
{
    std::vector<std::string> elements;
    const int ids[3] = {30, 10, 20};
    for (int page = 0; page < pages; ++page)
        elements.push_back(Element(ids[page], 100, 50, Tag("mutex", 0), 1));
    elements.push_back(Element(1, 0, 300, Tag("mutex", 1), 1));
    elements.push_back(Element(2, 300, 300, Tag("mutex", 2), 1));
    return Description(elements, "<words>4 2</words>\n");
}
} // namespace

class NotePadTest : public StateGamesTest
{
protected:
    std::unique_ptr<Tiles<CNotePadGame>> Pad(int pages) { return Started<CNotePadGame>(NotePad(pages)); }
    // A press on the button and the frames until it completes.
    void Press(CNotePadGame& game, int id)
    {
        ClickOn(ById(game, id));
        Frames(30);
    }
    // Shown and taking presses (not finished), for the buttons 1 and 2.
    static std::vector<bool> Buttons(CNotePadGame& game)
    {
        std::vector<bool> out;
        for (int id : {1, 2}) {
            const TSpriteStates& b = ById(game, id);
            EXPECT_EQ(b.visible, b.mode != kElementFinished) << "button " << id << " hidden yet taking presses";
            out.push_back(b.visible);
        }
        return out;
    }
    // The ids of the pages drawn.
    static std::vector<int> DrawnPages(CNotePadGame& game)
    {
        std::vector<int> ids;
        for (int i = 0; i < static_cast<int>(game.Elements().size()); ++i)
            if (game.ElementAt(i)->mutex == 0 && game.IsElementDrawn(i))
                ids.push_back(game.ElementAt(i)->id);
        return ids;
    }
};

TEST_F(NotePadTest, TheButtonsTurnThePagesInListOrderAndHideAtTheirEnds)
{
    auto game = Pad(3);
    struct TStep
    {
        int press; // 0: none
        int page;
        std::vector<int> drawn;
        std::vector<bool> buttons;
    };
    const TStep steps[] = {
        {0, 0, {30}, {false, true}}, {2, 1, {10}, {true, true}},  {2, 2, {20}, {true, false}},
        {2, 2, {20}, {true, false}}, {1, 1, {10}, {true, true}},  {1, 0, {30}, {false, true}},
        {1, 0, {30}, {false, true}},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE("after a press on " + std::to_string(s.press));
        if (s.press)
            Press(*game, s.press);
        EXPECT_EQ(game->m_Page, s.page);
        EXPECT_EQ(DrawnPages(*game), s.drawn);
        EXPECT_EQ(Buttons(*game), s.buttons);
        EXPECT_FALSE(game->IsWon());
        EXPECT_FALSE(game->IsFinished());
    }
}

TEST_F(NotePadTest, OnePageHidesBothButtonsAndNoPageTurnsNothing)
{
    auto one = Pad(1);
    EXPECT_EQ(Buttons(*one), (std::vector<bool>{false, false}));
    Press(*one, 2);
    EXPECT_EQ(one->m_Page, 0);

    NewLog();
    auto none = Pad(0);
    EXPECT_NE(NewLog().find("CNotePadGame game_n=9: the description has no page (mutex 0); its buttons turn nothing"),
              std::string::npos);
    EXPECT_EQ(Buttons(*none), (std::vector<bool>{false, false}));
    none->TurnPage(none->IndexOf(&ById(*none, 2)));
    EXPECT_EQ(none->m_Page, 0) << "a press on next turned to page -1";
    EXPECT_TRUE(DrawnPages(*none).empty());
}

TEST_F(NotePadTest, ThePageShownSurvivesAResetAndNothingIsSaved)
{
    auto game = Pad(3);
    Press(*game, 2);
    Press(*game, 2);
    game->Reset();
    EXPECT_EQ(game->m_Page, 2);
    EXPECT_EQ(Buttons(*game), (std::vector<bool>{true, false}));
    EXPECT_EQ(game->Serialize(), nullptr);
    EXPECT_FALSE(game->Deserialize("<?xml version=\"1.0\" ?><Serialize/>"));
    Frames(60);
    EXPECT_FALSE(game->IsWon()) << "every page read is no win";
}

} // namespace note_pad_test
