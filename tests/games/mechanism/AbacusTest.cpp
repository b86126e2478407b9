// The abacus on one rod of five places 60 pixels apart: slides by a table of layouts and
// clicks (toward the end while a place after the bead is free, else toward the start), the
// win once the rod holds its number packed at its end, a save in the middle of a slide, the
// start delay in game time, a rod whose speed would never bring a bead home, and the saved
// places that a restore puts back or refuses.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/MiniGameSavedState.h"
#include "games/mini/mechanism/CAbacus.h"

#include <cmath>

namespace abacus_test {

using namespace state_games_fixture;

namespace
{
// With places at x 40, 100, 160, 220 and 280, place 3 gives 40 + 60 * 3 = 220. The description and
// the clicks both take their x from here, so a click lands on the place it names.
float PlaceX(int place)
{
    return 40.0f + 60.0f * static_cast<float>(place);
}

// Beads 1.. at the places given, on rod 50 ("mutex" 101) that wants `need` at its end.
std::string Abacus(const std::vector<int>& beads, int need, const std::string& rodSpeed = "<speed>2</speed>")
{
    std::string points = "<Points>";
    for (int p = 0; p < 5; ++p)
        points += PointTag("eng_vector", PlaceX(p), 100.0f);
    points += "</Points>";
    std::vector<std::string> elements;
    // Ids follow the order of the list, not the places: {0, 1, 3} gives bead 1 at x 40, bead 2 at
    // 100 and bead 3 at 220. The tag "sequence" 101 ties each bead to the rod whose "mutex" is
    // 101.
    for (size_t i = 0; i < beads.size(); ++i)
        elements.push_back(Element(static_cast<int>(i) + 1, PlaceX(beads[i]), 100.0f,
                                   Tag("mutex", 1) + Tag("sequence", 101)));
    elements.push_back(Element(50, 500.0f, 300.0f, Tag("mutex", 101) + Tag("need_state", need) + points + rodSpeed));
    return Description(elements);
}

// The bead ids on the places of the first rod, 0 for a free place.
std::vector<int> Places(CAbacus& game)
{
    std::vector<int> ids;
    for (const CAbacus::TPlace& place : game.m_Rods.at(0).places)
    {
        // ElementAt gives null for a place that holds no bead, which becomes 0; bead ids start at
        // 1, so the two can't be confused.
        const TSpriteStates* bead = game.ElementAt(place.bead);
        ids.push_back(bead ? bead->id : 0);
    }
    return ids;
}
} // namespace

class AbacusTest : public StateGamesTest
{
protected:
    // Started, and with `ready` a frame past the start delay of game time.
    std::unique_ptr<Tiles<CAbacus>> Made(const std::string& xml, bool ready = true)
    {
        auto game = Started<CAbacus>(xml);
        // One long frame of 0.5 s on top of the frames the start has already run puts game time
        // past the delay, so the next click is taken.
        if (ready)
            Frames(1, 0.5f);
        return game;
    }
    void UntilAtRest(CAbacus& game)
    {
        // The cap of 600 frames makes a slide that never ends show up as a failed expectation
        // instead of a hung test. If the click began no slide, the loop runs no frame at all.
        for (int i = 0; i < 600 && game.m_Phase == CAbacus::kSliding; ++i)
            Frames(1);
        Frames(1);
    }
    // Field coordinates, with y 100 being the row where the description puts both beads and
    // places.
    void ClickPlace(CAbacus& game, int place)
    {
        ClickAt(PlaceX(place), 100.0f);
        UntilAtRest(game);
    }
};

TEST_F(AbacusTest, ABeadSlidesWithTheBeadsBeyondItTowardTheFreeSide)
{
    struct TCase
    {
        const char* what;
        std::vector<int> beads;
        int click;
        // Indexed by place, with the bead's id as value: {1, 0, 0, 2, 3} is bead 1 on place 0,
        // bead 2 on place 3 and bead 3 on place 4.
        std::vector<int> places;
        bool solved;
    };
    // The rod wants 2 in every row. In the first, place 2 and place 4 are free after the clicked
    // bead 2, so it and bead 3 close up on places 3 and 4. In the second nothing is free after
    // place 3, so beads 1 and 2 go to places 0 and 1, leaving one bead at the end and no win.
    const TCase cases[] = {
        {"beads at 0, 1, 3, a click on 1: two packed at the end", {0, 1, 3}, 1, {1, 0, 0, 2, 3}, true},
        {"every place after the bead full: it and those before go to the start", {2, 3, 4}, 3, {1, 2, 0, 0, 3}, false},
        {"the last bead: all before it to the start", {0, 4}, 4, {1, 2, 0, 0, 0}, false},
        {"a lone bead runs to the end", {1}, 1, {0, 0, 0, 0, 1}, false},
        {"a click on a free place does nothing", {0, 1}, 3, {1, 2, 0, 0, 0}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Made(Abacus(c.beads, 2));
        ClickPlace(*game, c.click);
        EXPECT_EQ(Places(*game), c.places);
        EXPECT_EQ(game->IsWon(), c.solved);
        // The table of places alone would not show a bead drawn short of its place, so the
        // position of each bead is compared with the place that holds it.
        for (const CAbacus::TPlace& place : game->m_Rods[0].places)
            if (const TSpriteStates* bead = game->ElementAt(place.bead)) {
                EXPECT_FLOAT_EQ(bead->position.x, place.at.x);
                EXPECT_FLOAT_EQ(bead->position.y, place.at.y);
            }
    }
}

TEST_F(AbacusTest, EachBeadStartsOnThePlaceNearestToIt)
{
    struct TCase
    {
        const char* what;
        std::vector<float> beadsX;
        std::vector<int> places;
    };
    // In the last row bead 1 is at x 110 and bead 2 at 98. Bead 2 is 2 pixels from place 1 and
    // bead 1 is 10, so bead 2 gets it although it comes later. Bead 1 then takes place 2, 50
    // pixels off, rather than place 0, 70 off.
    const TCase cases[] = {
        {"on places 0, 1 and 3", {PlaceX(0), PlaceX(1), PlaceX(3)}, {1, 2, 0, 3, 0}},
        {"off the places: the nearest", {PlaceX(2) + 20.0f, PlaceX(4) - 25.0f}, {0, 0, 1, 0, 2}},
        {"two near one place: the nearer keeps it, the other the nearest free",
         {PlaceX(1) + 10.0f, PlaceX(1) - 2.0f}, {0, 2, 1, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The description is built by hand because Abacus() can only put beads exactly on places.
        // This rod has neither a wanted number nor a speed, as no bead is moved here.
        std::string points = "<Points>";
        for (int p = 0; p < 5; ++p)
            points += PointTag("eng_vector", PlaceX(p), 100.0f);
        std::vector<std::string> elements;
        for (size_t i = 0; i < c.beadsX.size(); ++i)
            elements.push_back(Element(static_cast<int>(i) + 1, c.beadsX[i], 100.0f, Tag("mutex", 1) + Tag("sequence", 101)));
        elements.push_back(Element(50, 500.0f, 300.0f, Tag("mutex", 101) + points + "</Points>"));
        auto game = Made(Description(elements));
        EXPECT_EQ(Places(*game), c.places);
    }
}

TEST_F(AbacusTest, ClickedBeadKeepsItsPressedLookAndHoverSparesIt)
{
    // Wanting 3 keeps the game going: the click packs only beads 2 and 3 at the end, so the hover
    // looks can still be checked afterwards.
    auto game = Made(Abacus({0, 1, 3}, 3));
    ClickPlace(*game, 1);
    // State 3 is the pressed look, 2 the hovered and 1 the plain one. Bead 2 keeps state 3 even
    // though it has slid away from under the mouse.
    EXPECT_EQ(ById(*game, 2).currentState, 3);
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    engine.driver.MoveMouse(static_cast<int>(kField.x + PlaceX(0)), 300);
    Frames(1);
    EXPECT_EQ(ById(*game, 1).currentState, 2);
    engine.driver.MoveMouse(5, 5);
    Frames(1);
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(AbacusTest, SavingDuringASlideStoresWhereTheSlideEnds)
{
    auto game = Made(Abacus({0, 1, 3}, 2));
    engine.driver.MoveMouse(static_cast<int>(kField.x + PlaceX(1)), 300);
    Frames(1);
    // The button is pressed by hand rather than through ClickPlace, which would run the slide to
    // its end before anything could be saved.
    engine.driver.ButtonDown();
    Frames(2);
    // Without a slide still under way the checks below would pass without showing anything about
    // saving in the middle of one.
    ASSERT_EQ(game->m_Phase, CAbacus::kSliding);
    const std::string saved = Saved(game->Serialize());
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(saved.c_str(), &points));
    // One point for each bead in the order of ids, x being the index of the rod and y that of the
    // place.
    EXPECT_EQ(points, (std::vector<engVector>{{0, 0}, {0, 3}, {0, 4}}));
    EXPECT_EQ(Places(*game), (std::vector<int>{1, 0, 0, 2, 3}));
    // Saving also changes the running game: bead 2 already stands at x 220, with no frame run
    // since the slide was seen under way.
    EXPECT_FLOAT_EQ(ById(*game, 2).position.x, PlaceX(3));
    engine.driver.ButtonUp();
    Frames(2);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(AbacusTest, ClicksBeforeHalfASecondOfGameTimeAreIgnored)
{
    struct TCase
    {
        const char* what;
        float seconds; // of game time since the load when the button goes down
        bool taken;
    };
    const TCase cases[] = {
        {"at 499 ms", 0.499f, false},
        {"at 500 ms", 0.5f, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Made(Abacus({1}, 1), false);
        // The start ran two frames of 16 ms.
        Frames(1, c.seconds - 0.032f);
        engine.driver.MoveMouse(static_cast<int>(kField.x + PlaceX(1)), static_cast<int>(kField.y + 100.0f));
        // Frames of zero seconds let the game see the mouse and the button without moving game
        // time on, so the press falls exactly at c.seconds.
        Frames(1, 0.0f);
        engine.driver.ButtonDown();
        Frames(1, 0.0f);
        engine.driver.ButtonUp();
        UntilAtRest(*game);
        EXPECT_EQ(Places(*game), c.taken ? (std::vector<int>{0, 0, 0, 0, 1}) : (std::vector<int>{0, 1, 0, 0, 0}));
        EXPECT_EQ(game->IsWon(), c.taken);
    }
}

TEST_F(AbacusTest, ARodWithoutSpeedIsLoggedAndItsBeadsStillArrive)
{
    for (const char* speed : {"<speed>0</speed>", "<speed>-3</speed>"}) {
        SCOPED_TRACE(speed);
        auto game = Made(Abacus({0}, 1, speed));
        EXPECT_NE(NewLog().find("rod 50 has speed"), std::string::npos);
        // UntilAtRest gives up after 600 frames, so the bead must arrive within them for the
        // places below to match.
        ClickPlace(*game, 0);
        EXPECT_EQ(Places(*game), (std::vector<int>{0, 0, 0, 0, 1}));
        EXPECT_TRUE(game->IsWon());
    }
}

TEST_F(AbacusTest, LayoutsThatCannotBePlayedOutAreLogged)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    // A full rod has no free place to slide to, so its five beads stay packed at the end and a
    // wanted 2 can never be met.
    const TCase cases[] = {
        {"more wanted than beads", Abacus({0}, 2), "wants 2 beads at its end but holds 1"},
        {"a full rod that wants fewer", Abacus({0, 1, 2, 3, 4}, 2), "wants 2 beads at its end but holds 5"},
        {"no rod", Description({Element(1, 40, 100, Tag("mutex", 1) + Tag("sequence", 101))}), "has no rod"},
        {"a bead of a rod that does not exist",
         Description({Element(1, 40, 100, Tag("mutex", 1) + Tag("sequence", 107)),
                      Element(50, 500, 300, Tag("mutex", 101))}),
         "bead 1 names rod 107"},
        {"two rods of one mutex",
         Description({Element(50, 500, 300, Tag("mutex", 101)), Element(51, 500, 300, Tag("mutex", 101))}),
         "repeats mutex 101"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Made(c.xml);
        EXPECT_NE(NewLog().find(c.line), std::string::npos);
        ClickAt(PlaceX(0), 100.0f);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(AbacusTest, ARestorePutsTheSavedBeadsOnTheirPlacesAndChecksTheRod)
{
    struct TCase
    {
        const char* what;
        std::vector<engVector> saved;
        int need;
        std::vector<int> places;
        bool solved;
        const char* line; // "" for none
    };
    // A refused place takes only its own bead off the rod; the others are still restored and can
    // win. Of two beads on one place the first keeps it: bead 1 holds place 4, bead 3 is left out,
    // and beads 2 and 1 make up the wanted two. Rod 1 with place -1 means no rod and logs nothing,
    // unlike the other places that don't exist.
    const TCase cases[] = {
        {"two packed at the end", {{0, 0}, {0, 3}, {0, 4}}, 2, {1, 0, 0, 2, 3}, true, ""},
        {"need 0 with the last place free", {{0, 0}, {0, 1}, {0, 2}}, 0, {1, 2, 3, 0, 0}, true, ""},
        {"need 0 with the last place taken", {{0, 0}, {0, 1}, {0, 4}}, 0, {1, 2, 0, 0, 3}, false, ""},
        {"a bead written on no rod", {{1, -1}, {0, 3}, {0, 4}}, 2, {0, 0, 0, 2, 3}, true, ""},
        {"a rod that does not exist", {{4, 0}, {0, 3}, {0, 4}}, 2, {0, 0, 0, 2, 3}, true, "(4, 0) of bead 1 does not exist"},
        {"a place that does not exist", {{0, 9}, {0, 3}, {0, 4}}, 2, {0, 0, 0, 2, 3}, true, "(0, 9) of bead 1"},
        {"a negative rod", {{-1, 0}, {0, 3}, {0, 4}}, 2, {0, 0, 0, 2, 3}, true, "of bead 1 does not exist"},
        {"half a place", {{0, 0.5f}, {0, 3}, {0, 4}}, 2, {0, 0, 0, 2, 3}, true, "of bead 1 does not exist"},
        {"two beads on one place", {{0, 4}, {0, 3}, {0, 4}}, 2, {0, 0, 0, 2, 1}, true, "bead 3 is saved on the place of bead 1"},
        {"more places than beads", {{0, 0}, {0, 3}, {0, 4}, {0, 1}}, 2, {1, 0, 0, 2, 3}, true, "4 places for 3 beads"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored takes no description, so this game is made only for the one it leaves behind,
        // and is dropped at once.
        Made(Abacus({0, 1, 2}, c.need));
        // Discards what the load above logged, so that the log read below comes from the restore
        // alone.
        NewLog();
        bool read = false;
        auto game = Restored<CAbacus>(Saved(SerializePoints(c.saved)), &read);
        EXPECT_TRUE(read);
        const std::string log = NewLog();
        if (*c.line)
            EXPECT_NE(log.find(c.line), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("CAbacus"), std::string::npos) << log;
        // Two frames of 0.3 s make 0.6 s, which is past the start delay.
        Frames(2, 0.3f);
        EXPECT_EQ(Places(*game), c.places);
        EXPECT_EQ(game->IsWon(), c.solved);
        // What the restore gave is what the next save writes.
        auto again = Restored<CAbacus>(Saved(game->Serialize()));
        EXPECT_EQ(Places(*again), c.places);
    }
}

TEST_F(AbacusTest, ATextThatIsNoSaveChangesNothing)
{
    auto game = Made(Abacus({0, 1}, 2));
    // The last text is well formed but holds an array of no places, and it is refused like the
    // others.
    for (const char* text : {"", "<Serialize>", "<serialize><eng_vec_array size=\"0\"/></serialize>"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game->Deserialize(text));
        EXPECT_EQ(Places(*game), (std::vector<int>{1, 2, 0, 0, 0}));
        EXPECT_EQ(game->m_Phase, CAbacus::kWaiting);
    }
}

} // namespace abacus_test
