// Panels filled from a paged bar, on 40 px tiles: objects 11 and 12 open panels 101 and 102;
// panel 101 has slots 301 and 302, panel 102 slot 303; items 201 (slot 301, page 1), 202 (302,
// page 2), 203 (303, page 1) and 204 (naming no slot, page 1); the page buttons 400 and 410; the
// pages " 1 | 2 ". The pages by a table, the panel rules, the movie, a save with a panel open or
// a movie playing, the saved text restored, and an object naming no panel.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CFindSameObjects2.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"

namespace find_same_objects2_test {

using namespace state_games_fixture;

namespace
{
// An object and its panel name each other by "sequence" (11 and 101, 12 and 102), a slot names its
// panel by "parent", and an item its slot by "sequence" and its page by "paint". `movie` goes into
// panel 101 alone; `secondObjectPanel` is what object 12 names, so 777 leaves it without a panel.
std::string Panels(const std::string& movie = std::string(), const std::string& pages = " 1 | 2 ", int secondObjectPanel = 102)
{
    const auto slot = [](int id, float x, int panel) { return Element(id, x, 100.0f, Tag("mutex", 300) + Tag("parent", panel)); };
    const auto item = [](int id, float x, int slot, int page) {
        return Element(id, x, 200.0f, Tag("mutex", 200) + Tag("sequence", slot) + Tag("paint", page));
    };
    // The 40 px tiles stand at least 50 px apart in a row and the rows 100 px apart, so no two
    // overlap and a click meets the tile meant. 999 is no element's id, which makes item 204 the
    // one that fits nowhere.
    return Description({Element(11, 0.0f, 0.0f, Tag("mutex", 10) + Tag("sequence", 101)),
                        Element(12, 60.0f, 0.0f, Tag("mutex", 10) + Tag("sequence", secondObjectPanel)),
                        Element(101, 0.0f, 100.0f, Tag("mutex", 100) + Tag("sequence", 11) + Tag("visible", 0) + movie),
                        Element(102, 60.0f, 100.0f, Tag("mutex", 100) + Tag("sequence", 12) + Tag("visible", 0)),
                        slot(301, 200.0f, 101), slot(302, 250.0f, 101), slot(303, 300.0f, 102),
                        item(201, 0.0f, 301, 1), item(202, 60.0f, 302, 2), item(203, 120.0f, 303, 1), item(204, 180.0f, 999, 1),
                        Element(400, 0.0f, 300.0f, Tag("mutex", 400)), Element(410, 60.0f, 300.0f, Tag("mutex", 410))},
                       Tag("steam_def_anim", pages) + Tag("sound_win", "win") + Tag("sound_lose", "lose"));
}

class FindSameObjects2Test : public StateGamesTest
{
protected:
    using Game = Tiles<CFindSameObjects2>;

    // The base set-up comes first because the clip is declared in the fixture's `folder`. A failed
    // assertion here keeps the test body from running without its clip.
    void SetUp() override
    {
        StateGamesTest::SetUp();
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"panel_clip"}));
    }
    // The movie manager is global and outlives the test, so its movies are destroyed here or the
    // next test would start with them.
    void TearDown() override
    {
        StateGamesTest::TearDown();
        g_MovieManager.DestroyAll();
    }
    // Started past its wait, drawn every frame (the slots take their panel's "visible" there).
    std::unique_ptr<Game> Open(const std::string& xml = Panels())
    {
        // The game is built by hand to give it the fixture's tile before it is entered. The
        // fixture keeps owning that tile; the game gets a plain pointer.
        auto game = std::make_unique<Game>();
        game->tile = tile.get();
        return Enter(std::move(game), "game.xml", xml, {.frames = 2, .draws = true, .pastDelay = true});
    }
    void Click(Game& game, int id) { ClickOn(ById(game, id)); }
    // The page button clicked until that page shows.
    void TurnTo(Game& game, int page)
    {
        // Pages count from 0, so TurnTo(1) brings up the items with "paint" 2. The four tries
        // bound the loop: a button that does not turn ends in the failed assertion below, not in
        // an endless loop.
        for (int k = 0; k < 4 && game.Page() != page; ++k)
            Click(game, 410);
        ASSERT_EQ(game.Page(), page);
    }
};
} // namespace

// With two pages, one step back from page 0 gives 1, and two steps on go 0, 1, 0. Each row starts
// from a fresh game, so no page is carried over from the row before.
TEST_F(FindSameObjects2Test, ThePageButtonsWrapRoundAndShowOnlyThePagesItems)
{
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        int page;
    };
    const TCase cases[] = {
        {"the first page at load", {}, 0},
        {"back from the first: the last", {400}, 1},
        {"on from the last: the first", {410, 410}, 0},
        {"back and on again", {400, 410}, 0},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        for (const int id : c.clicks)
            Click(*game, id);
        EXPECT_EQ(game->Page(), c.page);
        for (const int item : {201, 202, 203, 204})
        {
            // "paint" counts pages from 1 and Page() from 0. On page 1 item 202 (paint 2) is
            // expected on the bar, and 201, 203 and 204 (paint 1) are not.
            const bool shown = ById(*game, item).paint == c.page + 1;
            EXPECT_EQ(game->IsOnPage(game->IndexOf(&ById(*game, item))), shown) << item;
        }
    }
    // No pages: the buttons do nothing and every item stays on the bar.
    auto flat = Open(Panels("", ""));
    // Item 202 is the telling one here: its "paint" 2 would hide it on page 0 if there were pages.
    Click(*flat, 410);
    EXPECT_EQ(flat->Page(), 0);
    for (const int item : {201, 202, 203, 204})
        EXPECT_TRUE(flat->IsOnPage(flat->IndexOf(&ById(*flat, item)))) << item;
}

// Panel 101 is filled in two openings with a close between them, which shows that a filled slot
// outlasts the closing. Panel 102 then finishes the game.
TEST_F(FindSameObjects2Test, ItemsFillTheOpenPanelsSlotsAndAFullPanelMarksItsObjectDone)
{
    auto game = Open();
    TSpriteStates& panel = ById(*game, 101);
    Click(*game, 11);
    ASSERT_EQ(game->Phase(), CFindSameObjects2::kPanelOpen);
    EXPECT_TRUE(panel.visible);
    // The refused click must leave panel 101 as it is, since the items clicked next are judged
    // against the slots of the open panel.
    Click(*game, 12);
    EXPECT_FALSE(ById(*game, 102).visible) << "no other object while a panel is open";
    // Another panel's item, and one naming no slot: both stay on the bar.
    Click(*game, 203);
    Click(*game, 204);
    EXPECT_TRUE(ById(*game, 203).visible);
    // Look 3 is a filled slot. Item 203 belongs to slot 303 of the closed panel 102, so that slot
    // must not take it.
    EXPECT_NE(ById(*game, 303).currentState, 3);
    EXPECT_TRUE(ById(*game, 204).visible);
    // Slot 302 is still empty after this, so the panel stays open and has to be closed by hand
    // below.
    Click(*game, 201);
    EXPECT_FALSE(ById(*game, 201).visible);
    EXPECT_EQ(ById(*game, 301).currentState, 3);
    EXPECT_TRUE(ById(*game, 301).visible) << "the slot shows with its panel";
    // Closed: its slots hide, filled or not, and open again with it.
    Click(*game, 101);
    EXPECT_EQ(game->Phase(), CFindSameObjects2::kChoosing);
    EXPECT_FALSE(ById(*game, 301).visible);
    Click(*game, 11);
    // Item 202 is on the second page, so the bar is turned before the click can reach it.
    TurnTo(*game, 1);
    // This fills the second of the panel's two slots, and that, not a click on the panel, closes
    // it and gives object 11 its done look 3.
    Click(*game, 202);
    EXPECT_EQ(game->Phase(), CFindSameObjects2::kChoosing) << "no movie: done at once";
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(ById(*game, 11).currentState, 3);
    // One object of two is done; 12 still has its panel to fill.
    EXPECT_FALSE(game->IsWon());

    Click(*game, 12);
    TurnTo(*game, 0);
    Click(*game, 203);
    // The click that fills the last slot already sets the phase, while the win is looked for after
    // one more frame.
    EXPECT_EQ(game->Phase(), CFindSameObjects2::kAllDone);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

// Both ways out of the movie must end alike: phase back to choosing, panel hidden, object done.
// The loop runs the same checks on each.
TEST_F(FindSameObjects2Test, AFullPanelPlaysItsMovieThenClosesAndASaveEndsTheMovieFirst)
{
    for (const bool saveDuringMovie : {false, true})
    {
        SCOPED_TRACE(saveDuringMovie ? "saved while the movie plays" : "the movie played out");
        auto game = Open(Panels(Tag("movie", "panel_clip") + PointTag("need_position", 10.0f, 20.0f)));
        Click(*game, 11);
        Click(*game, 201);
        TurnTo(*game, 1);
        Click(*game, 202);
        // While the movie plays the panel stays up and object 11 keeps look 1, so the object
        // counts as done when the movie ends, not when the last slot fills.
        ASSERT_EQ(game->Phase(), CFindSameObjects2::kMoviePlaying);
        EXPECT_TRUE(ById(*game, 101).visible);
        EXPECT_EQ(ById(*game, 11).currentState, 1);
        // No frame is run between the save and the checks, so it is Serialize itself that ends the
        // movie and closes the panel.
        if (saveDuringMovie)
            Saved(game->Serialize());
        else
            ASSERT_TRUE(RunWhile([&] { return game->Phase() == CFindSameObjects2::kMoviePlaying; }));
        EXPECT_EQ(game->Phase(), CFindSameObjects2::kChoosing);
        EXPECT_FALSE(ById(*game, 101).visible);
        EXPECT_EQ(ById(*game, 11).currentState, 3);
    }
}

TEST_F(FindSameObjects2Test, ASaveWithAPanelOpenClosesItAndTheObjectsTakeClicksAgain)
{
    auto game = Open();
    Click(*game, 11);
    Click(*game, 201);
    // Saving changes the running game: the panel is closed as part of it. Were the phase left at
    // panel open, the click on 11 below would be refused.
    const std::string saved = Saved(game->Serialize());
    EXPECT_FALSE(ById(*game, 101).visible);
    EXPECT_EQ(game->Phase(), CFindSameObjects2::kChoosing);
    Click(*game, 11);
    EXPECT_TRUE(ById(*game, 101).visible) << "the object opens its panel again";

    // Per element (shown, look): the panel closed, item 201 used, slot 301 filled.
    bool read = false;
    auto restored = Restored<CFindSameObjects2>(saved, &read);
    ASSERT_TRUE(read);
    EXPECT_FALSE(ById(*restored, 201).visible);
    EXPECT_EQ(ById(*restored, 301).currentState, 3);
    EXPECT_FALSE(ById(*restored, 101).visible);
    // Saving the restored game must give the same text, so nothing is lost or added on the way
    // through.
    EXPECT_EQ(Saved(restored->Serialize()), saved);
}

// The order of clicks matters: each item is clicked with its own panel open and its own page
// showing, 202 on page 1 and 203 on page 0.
TEST_F(FindSameObjects2Test, ARestoredGameWithEveryObjectDoneIsSolved)
{
    auto game = Open();
    Click(*game, 11);
    Click(*game, 201);
    TurnTo(*game, 1);
    Click(*game, 202);
    Click(*game, 12);
    TurnTo(*game, 0);
    Click(*game, 203);
    ASSERT_EQ(game->Phase(), CFindSameObjects2::kAllDone);
    const std::string saved = Saved(game->Serialize());
    // The first game is ended before the second is made, so the frames below run the restored one
    // alone.
    game.reset();
    auto restored = Restored<CFindSameObjects2>(saved);
    // Past the wait, then the frame that sets the solved flag.
    Frames(1, 0.75f);
    Frames(1);
    EXPECT_TRUE(restored->IsWon());
}

// 777 is no element's id. The log must name the game and the tag at fault, and the bad object must
// not stop object 11 from opening its panel.
TEST_F(FindSameObjects2Test, AnObjectNamingNoPanelIsLoggedAndOpensNothing)
{
    auto game = Open(Panels("", " 1 | 2 ", 777));
    EXPECT_NE(Log().find("CFindSameObjects2 game_n=9: "), std::string::npos);
    EXPECT_NE(Log().find("sequence"), std::string::npos) << Log();
    Click(*game, 12);
    EXPECT_EQ(game->Phase(), CFindSameObjects2::kChoosing);
    Click(*game, 11);
    EXPECT_EQ(game->Phase(), CFindSameObjects2::kPanelOpen) << "the other objects still open theirs";
}

} // namespace find_same_objects2_test
