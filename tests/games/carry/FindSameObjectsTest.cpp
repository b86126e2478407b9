// Groups under covers on 40 px tiles: objects 11 and 12 (group 1), 13 (group 2, alone) and 14
// (group 3, alone, "paint" 4) on the top row, their places 200 px below; cover 21 lists a paint
// no object has, cover 22 lies over 14. The picking rules by a table of clicks, the flights
// landing and solving (the hint button untouched to the game's end), a save during a flight,
// a restored finished arrangement, and the hint's three choices.
#include "games/framework/StateGamesFixture.h"

#include "games/hidden/hints/CParticleHint.h"
#include "games/mini/carry/CFindSameObjects.h"
#include "gui/CButton.h"

namespace find_same_objects_test {

using namespace state_games_fixture;

namespace
{
// An object's home is straight below its start: x stays and y goes from 0 to 200. `speed` is text
// so that a test can write "0"; `more` is added after the other tags.
std::string Object(int id, float x, int group, int paint, const std::string& more = std::string(), const char* speed = "2")
{
    return Element(id, x, 0.0f,
                   Tag("mutex", 10) + Tag("sequence", group) + Tag("paint", paint) + PointTag("need_position", x, 200.0f) +
                       Tag("speed", speed) + more);
}

// A cover lists the "paint" of what it hides: {4} ties cover 22 to object 14, while 9 belongs to
// no object, so cover 21 hides nothing.
std::string Cover(int id, float x, int paint)
{
    return Element(id, x, 0.0f, Tag("mutex", 1) + IntList("vector_int", {paint}));
}

std::string Groups()
{
    // Cover 22 has the same place as object 14, so a click on either id lands on one point and the
    // cover's state decides which of them takes it. The offset of 5 on object 12 is for the hint
    // test.
    return Description({Object(11, 0.0f, 1, 1), Object(12, 60.0f, 1, 2, PointTag("particle_fx_highlight_delta", 5.0f, 0.0f)),
                        Object(13, 120.0f, 2, 3), Object(14, 180.0f, 3, 4), Cover(21, 300.0f, 9), Cover(22, 180.0f, 4)});
}

// The points of a saved text, in order.
std::vector<engVector> SavedPoints(const std::string& saved)
{
    // The searched text is 15 characters long and `y="` 3, which gives the two offsets; stof stops
    // at the closing quote. `<eng_vector x="60" y="200">` becomes (60, 200). Each point is
    // expected to have its y after its x.
    std::vector<engVector> points;
    for (size_t at = saved.find("<eng_vector x=\""); at != std::string::npos; at = saved.find("<eng_vector x=\"", at + 1))
    {
        const size_t y = saved.find("y=\"", at);
        points.emplace_back(std::stof(saved.substr(at + 15)), std::stof(saved.substr(y + 3)));
    }
    return points;
}

class FindSameObjectsTest : public StateGamesTest
{
protected:
    using Game = Tiles<CFindSameObjects>;

    std::unique_ptr<Game> Open(const std::string& xml = Groups()) { return Started<CFindSameObjects>(xml); }
    void Click(Game& game, int id) { ClickOn(ById(game, id)); }
    // True once nothing is in flight, also when nothing was flying to begin with, as in the hint
    // test's row without clicks.
    bool Land(Game& game)
    {
        return RunWhile([&] { return !game.Flying().empty(); });
    }
};
} // namespace

// An object's looks run 1 waiting, 2 picked, 3 flying, 4 landed. They are read before the flights
// are run to their ends, so a whole group shows 3 here.
TEST_F(FindSameObjectsTest, PicksOfOneGroupFlyOnceWholeAndAnotherGroupDropsTheChoice)
{
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        int look11, look12, look13, look14;
        size_t picked;
    };
    const TCase cases[] = {
        {"one of a pair: picked", {11}, 2, 1, 1, 1, 1},
        {"picked again: nothing more", {11, 11}, 2, 1, 1, 1, 1},
        {"another group drops the choice, the clicked one not picked", {11, 13}, 1, 1, 1, 1, 0},
        {"a one-object group flies at once", {13}, 1, 1, 3, 1, 0},
        {"the pair whole: both fly", {11, 12}, 3, 3, 1, 1, 0},
        {"a covered object cannot be picked", {14}, 1, 1, 1, 1, 0},
        {"once its cover is open it can", {22, 14}, 1, 1, 1, 3, 0},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        for (const int id : c.clicks)
            Click(*game, id);
        EXPECT_EQ(ById(*game, 11).currentState, c.look11);
        EXPECT_EQ(ById(*game, 12).currentState, c.look12);
        EXPECT_EQ(ById(*game, 13).currentState, c.look13);
        EXPECT_EQ(ById(*game, 14).currentState, c.look14);
        // The choice is emptied both when a group flies off and when another group's object is
        // clicked; look 3 or 1 tells the two apart.
        EXPECT_EQ(game->Picked().size(), c.picked);
    }
}

TEST_F(FindSameObjectsTest, TheLastLandingWithEveryObjectHomeSolvesAndACoverOpensOnce)
{
    framework_fixture::HudHintButton hud;
    // The button is put in a state that any change by the game would show; it is compared at the
    // end, after the game is gone.
    hud.button.SetState(CButton::Press);
    auto game = Open();
    Click(*game, 22);
    TSpriteStates& cover = ById(*game, 22);
    // For a cover look 3 means open, not flying. The look changes at the click, while the alpha
    // drops below 255 and is back at 255 when the fade is over.
    EXPECT_EQ(cover.currentState, 3);
    EXPECT_LT(cover.alpha, 255.0f) << "fading open";
    ASSERT_TRUE(RunWhile([&] { return cover.alpha != 255.0f; }));
    // Open, it is passed over: the click reaches 14 beneath, a group of one.
    Click(*game, 22);
    EXPECT_EQ(cover.currentState, 3);
    EXPECT_EQ(ById(*game, 14).currentState, 3);
    ASSERT_TRUE(Land(*game));
    EXPECT_EQ(game->Phase(), CFindSameObjects::kPlaying) << "three objects still on the row";
    // 11 and 12 fly as a pair on the second click, which empties the choice, so the click on 13
    // has nothing to drop and sends it off alone.
    for (const int id : {11, 12, 13})
        Click(*game, id);
    ASSERT_TRUE(Land(*game));
    for (const int id : {11, 12, 13, 14})
    {
        // The comparison is exact: a landing must put the object on its place, not merely near it.
        EXPECT_EQ(ById(*game, id).position, ById(*game, id).need_position) << id;
        EXPECT_EQ(ById(*game, id).currentState, 4) << id;
    }
    EXPECT_EQ(game->Phase(), CFindSameObjects::kAllPlaced);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    game.reset();
    EXPECT_EQ(hud.button.GetState(), CButton::Press) << "the hint button is never touched, nor at the game's end";
}

TEST_F(FindSameObjectsTest, ASaveDuringAFlightLandsItAndTheTextComesBackTheSame)
{
    auto game = Open();
    Click(*game, 22);
    Click(*game, 11);
    Click(*game, 12);
    ASSERT_EQ(game->Flying().size(), 2u);
    // Serialize lands the flying pair in the running game too, which the checks below see before
    // any frame is run. The flight list still has to be emptied by the next frame.
    const std::string saved = Saved(game->Serialize());
    for (const int id : {11, 12})
    {
        EXPECT_EQ(ById(*game, id).position, ById(*game, id).need_position) << id;
        EXPECT_EQ(ById(*game, id).currentState, 4) << id;
    }
    // Per element its place, then (look, 0): 11 and 12 landed, 13 and 14 waiting, the covers
    // closed but 22.
    const std::vector<engVector> kept = {{0, 200}, {4, 0}, {60, 200}, {4, 0}, {120, 0}, {1, 0},
                                         {180, 0}, {1, 0}, {300, 0}, {1, 0}, {180, 0}, {3, 0}};
    EXPECT_EQ(SavedPoints(saved), kept) << saved;
    Frames(1);
    EXPECT_TRUE(game->Flying().empty()) << "landed on the next frame";

    bool read = false;
    auto restored = Restored<CFindSameObjects>(saved, &read);
    ASSERT_TRUE(read);
    EXPECT_EQ(ById(*restored, 12).position, engVector(60.0f, 200.0f));
    EXPECT_EQ(ById(*restored, 22).currentState, 3);
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    // Objects 13 and 14 are still on the top row, so the frames must not turn the restored game
    // into a won one.
    Frames(2);
    EXPECT_FALSE(restored->IsWon());
}

TEST_F(FindSameObjectsTest, ARestoredArrangementWithEveryObjectHomeIsSolved)
{
    auto game = Open();
    // The cover is opened first; otherwise the click on 14 would go to the cover and that object
    // would stay on the row.
    Click(*game, 22);
    for (const int id : {11, 12, 13, 14})
        Click(*game, id);
    ASSERT_TRUE(Land(*game));
    const std::string saved = Saved(game->Serialize());
    game.reset();
    auto restored = Restored<CFindSameObjects>(saved);
    Frames(1);
    EXPECT_TRUE(restored->IsWon());
}

// A save with one of a pair picked: the restored game holds the choice, and picking the other
// flies both.
TEST_F(FindSameObjectsTest, ARestoredPickIsTheChoiceStill)
{
    auto game = Open();
    Click(*game, 11);
    ASSERT_EQ(game->Picked().size(), 1u);
    const std::string saved = Saved(game->Serialize());
    game.reset();
    auto restored = Restored<CFindSameObjects>(saved);
    // The choice holds places in the element list, not ids: object 11 is the first element, hence
    // 0.
    EXPECT_EQ(restored->Picked(), std::vector<int>{0});
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    Click(*restored, 12);
    EXPECT_EQ(ById(*restored, 11).currentState, 3);
    EXPECT_EQ(ById(*restored, 12).currentState, 3);
    EXPECT_EQ(restored->Flying().size(), 2u);
}

// The hint looks for a pair first, and the rows take the choices away one by one by sending groups
// home before it is asked.
TEST_F(FindSameObjectsTest, TheHintShowsAFreePairElseTheCoverOverAnObjectElseAClosedCover)
{
    // The middle of the tile at (x, 0) of the field at (200, 200) (the tile's anchor is its middle).
    const auto middle = [](float x) { return engVector(200.0f + x, 200.0f); };
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        engVector first;
        bool second;
        engVector secondAt;
    };
    // The second target is 60 plus the offset 5, so (265, 200). With the pair gone 13 is free but
    // alone, and the cover over 14 is shown at (380, 200). With 13 gone too, cover 21 is taken at
    // (500, 200), being listed before 22 although it hides nothing.
    const TCase cases[] = {
        {"a free pair, the second with its offset", {}, middle(0.0f), true, middle(65.0f)},
        {"no pair free, an object free: the cover over 14", {11, 12}, middle(180.0f), false, engVector()},
        {"nothing free: the first closed cover", {11, 12, 13}, middle(300.0f), false, engVector()},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        // The description is the fixture's and shared by the rows, so the path set for this row is
        // cleared again at its end.
        desc.path_inside = "inside.xml";
        for (const int id : c.clicks)
            Click(*game, id);
        // Objects still flying are brought home first, so the hint judges a settled field.
        ASSERT_TRUE(Land(*game));
        game->UseHint();
        EXPECT_EQ(game->m_HintState, 1);
        EXPECT_NE(game->m_SceneHint->GetMode(), 0);
        EXPECT_EQ(game->m_SceneHint->GetTargetPos(), c.first);
        // The second hint object shows for a pair alone; a cover is pointed at by the first one,
        // and the other must stay at mode 0.
        EXPECT_EQ(game->m_InventoryHint->GetMode() != 0, c.second);
        if (c.second)
        {
            EXPECT_EQ(game->m_InventoryHint->GetTargetPos(), c.secondAt);
        }
        desc.path_inside.clear();
    }
}

TEST_F(FindSameObjectsTest, AGameWithoutObjectsOrWithAStoppedFlightSaysSoAtLoad)
{
    auto game = Open(Description({Cover(21, 0.0f, 1)}));
    EXPECT_NE(Log().find("CFindSameObjects game_n=9: "), std::string::npos);
    // At speed 0 the object would not get home and the game could not be won. The load must log
    // the tag, and the flight below must still land, which solves this one-object game.
    auto still = Open(Description({Object(11, 0.0f, 1, 1, "", "0")}));
    EXPECT_NE(Log().find("speed"), std::string::npos) << Log();
    Click(*still, 11);
    ASSERT_TRUE(Land(*still)) << "flies at the fallback speed";
    Frames(1);
    EXPECT_TRUE(still->IsWon());
}

} // namespace find_same_objects_test
