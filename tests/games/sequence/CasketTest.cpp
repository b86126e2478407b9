// The casket on three keys (ids 11 to 13, notes 5 to 7) with a lamp each and the tune 6-5-7:
// compositions by a table of clicks (a note clicked again takes it and the later ones away),
// a right playback that solves the game, wrong ones (too long, too short, empty) with the
// lamps kept lit until the next key, a description without pointer, play button or lamps,
// and the restore of a composition with the saved entries that it refuses.
#include "games/framework/StateGamesFixture.h"

#include "data/TCirclesDesc.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/sequence/CCasket.h"

#include <utility>

namespace casket_test {

using namespace state_games_fixture;

namespace
{
// The ids 11 to 13 land at x 40, 100 and 160. The pointer test compares against these places, so
// moving a key here changes the path expected there. The note is carried by
// need_delta_first_angle.
std::string Key(int id, int note)
{
    return Element(id, 40.0f + 60.0f * static_cast<float>(id - 11), 40.0f,
                   Tag("mutex", 100) + Tag("need_delta_first_angle", note), 8);
}

// A lamp is tied to a key by its note, not by its id: lamp 41 carries note 5 as key 11 does. The
// messages for missing parts show lamps looked up by mutex 10, but the pointer and the play button
// by their ids.
std::string Lamp(int id, int note)
{
    return Element(id, 40.0f + 60.0f * static_cast<float>(id - 41), 400.0f,
                   Tag("mutex", 10) + Tag("need_delta_first_angle", note));
}

// The defaults give a complete game; each flag set to false leaves one kind of element out of the
// description.
struct TParts
{
    // Notes, not key ids: 6, 5, 7 is played by clicking keys 12, 11, 13.
    std::vector<int> tune = {6, 5, 7};
    bool pointer = true;
    bool button = true;
    bool lamps = true;
};

std::string Casket(const TParts& parts = TParts())
{
    std::vector<std::string> elements = {Key(11, 5), Key(12, 6), Key(13, 7)};
    if (parts.lamps)
        for (int i = 0; i < 3; ++i)
            elements.push_back(Lamp(41 + i, 5 + i));
    if (parts.pointer)
        elements.push_back(Element(24, 600.0f, 200.0f, Tag("mutex", 3) + Tag("max_height", "600")));
    if (parts.button)
        elements.push_back(Element(25, 400.0f, 300.0f, Tag("mutex", 4) + IntList("vector_int", parts.tune)));
    return Description(elements, "<pause_time>0.1</pause_time>\n");
}

using TEntries = std::vector<std::pair<int, int>>;

// The composition refers to keys by element index. Turning the index into the id keeps the
// expected tables independent of the order of elements in the description.
TEntries Composition(CCasket& game)
{
    TEntries entries;
    for (const auto& [key, state] : game.m_Composition)
        entries.emplace_back(game.ElementAt(key)->id, state);
    return entries;
}
} // namespace

class CasketTest : public StateGamesTest
{
protected:
    // The order of the ids matters, and an id given twice is a removal, not a repeated note.
    void Compose(CCasket& game, const std::vector<int>& keys)
    {
        for (int id : keys)
            ClickOn(ById(game, id));
    }
    // The play button, then frames until the playback is over.
    void Play(CCasket& game)
    {
        ClickOn(ById(game, 25));
        // The bound of 300 frames ends the loop even if the playback never finishes, so a stuck
        // game fails its expectations instead of hanging the test.
        for (int i = 0; i < 300 && game.m_Phase == CCasket::kPlaying; ++i)
            Frames(1);
        // One more frame runs after the phase has left kPlaying, before a caller asks whether the
        // game is won.
        Frames(1);
    }
    std::vector<int> States(CCasket& game, const std::vector<int>& ids)
    {
        std::vector<int> states;
        for (int id : ids)
            states.push_back(ById(game, id).currentState);
        return states;
    }
};

TEST_F(CasketTest, ClicksComposeAndANoteClickedAgainTakesTheRestAway)
{
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        TEntries composition;
        std::vector<int> keyStates;
    };
    // A composed key shows 2 plus its place: the first shows 3, the second 4, and a key outside
    // the composition 1. In the second row 12, 11, 13 are composed, then 11 again takes away
    // itself and the later 13, leaving only 12. In the last row 13 moves up to the freed second
    // place and so shows 4.
    const TCase cases[] = {
        {"two keys", {12, 11}, {{12, 3}, {11, 4}}, {4, 3, 1}},
        {"the second note again", {12, 11, 13, 11}, {{12, 3}}, {1, 3, 1}},
        {"the first note again", {12, 12}, {}, {1, 1, 1}},
        {"composed again after a removal", {12, 11, 11, 13}, {{12, 3}, {13, 4}}, {1, 3, 4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCasket>(Casket());
        game->Reset();
        Compose(*game, c.clicks);
        EXPECT_EQ(Composition(*game), c.composition);
        EXPECT_EQ(States(*game, {11, 12, 13}), c.keyStates);
    }
}

TEST_F(CasketTest, TheTunePlayedRightSolvesTheGame)
{
    auto game = Started<CCasket>(Casket());
    game->Reset();
    Compose(*game, {12, 11, 13});
    ClickOn(ById(*game, 25));
    EXPECT_EQ(game->m_Phase, CCasket::kPlaying);
    EXPECT_EQ(ById(*game, 25).currentState, 3);
    // The pointer steps onto each key in turn.
    std::vector<float> pointerAt;
    for (int i = 0; i < 300 && game->m_Phase == CCasket::kPlaying; ++i) {
        Frames(1);
        const float x = ById(*game, 24).position.x;
        // Only changes of x are kept, so the frames spent waiting on one key count once.
        if (pointerAt.empty() || pointerAt.back() != x)
            pointerAt.push_back(x);
    }
    // Keys 12, 11 and 13 stand at 100, 40 and 160, and 600 is the pointer's own place. As the loop
    // stops with the phase, the final 600 also shows that the pointer is back by the frame that
    // ends the playback.
    EXPECT_EQ(pointerAt, (std::vector<float>{100.0f, 40.0f, 160.0f, 600.0f}));
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(States(*game, {41, 42, 43}), (std::vector<int>{4, 4, 4}));
}

TEST_F(CasketTest, AWrongPlaybackLetsTheCompositionChangeAndKeepsTheLampsLitUntilAKey)
{
    struct TCase
    {
        const char* what;
        std::vector<int> tune;
        std::vector<int> clicks;
        std::vector<int> lamps;
        bool solved;
    };
    // Lamp states are listed by lamp id, not in playing order: 4 is a right step, 3 a wrong one, 1
    // not played. In the third row the notes 5, 6, 7 meet the tune 6, 5, 7, so the first two steps
    // are wrong and only the lamp of note 7 shows 4. In the second row both played steps are
    // right, yet the missing third leaves the game unsolved.
    const TCase cases[] = {
        {"longer than the tune: the extra step is wrong", {6, 5}, {12, 11, 13}, {4, 4, 3}, false},
        {"shorter than the tune", {6, 5, 7}, {12, 11}, {4, 4, 1}, false},
        {"a wrong note first", {6, 5, 7}, {11, 12, 13}, {3, 3, 4}, false},
        {"an empty composition", {6}, {}, {1, 1, 1}, false},
        {"an empty composition of an empty tune", {}, {}, {1, 1, 1}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TParts parts;
        parts.tune = c.tune;
        auto game = Started<CCasket>(Casket(parts));
        game->Reset();
        Compose(*game, c.clicks);
        Play(*game);
        EXPECT_EQ(game->IsWon(), c.solved);
        EXPECT_EQ(States(*game, {41, 42, 43}), c.lamps);
        if (c.solved)
            continue;
        EXPECT_EQ(game->m_Phase, CCasket::kComposing);
        EXPECT_EQ(ById(*game, 25).currentState, 1);
        EXPECT_EQ(ById(*game, 24).position.x, 600.0f);
        // Key 13 is already composed in some rows and new in others, so the lamps must go out both
        // when a click removes a note and when it adds one.
        ClickOn(ById(*game, 13));
        EXPECT_EQ(States(*game, {41, 42, 43}), (std::vector<int>{1, 1, 1}));
    }
}

TEST_F(CasketTest, MissingPartsAreLoggedAndThePlaybackRunsWithoutThem)
{
    struct TCase
    {
        const char* what;
        TParts parts;
        const char* line;
        bool canPlay;
    };
    TParts noPointer;
    noPointer.pointer = false;
    TParts noButton;
    noButton.button = false;
    TParts noLamps;
    noLamps.lamps = false;
    // The tune is composed correctly in each row, so the win depends only on whether the playback
    // can be started. Without element 25 there is nothing for Play to click, hence the flag.
    const TCase cases[] = {
        {"no pointer", noPointer, "has no pointer (id 24)", true},
        {"no play button", noButton, "has no play button (id 25)", false},
        {"no lamps", noLamps, "has no lamp (mutex 10)", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CCasket>(Casket(c.parts));
        EXPECT_NE(NewLog().find(c.line), std::string::npos);
        game->Reset();
        Compose(*game, {12, 11, 13});
        if (c.canPlay)
            Play(*game);
        Frames(2);
        EXPECT_EQ(game->IsWon(), c.canPlay);
    }
}

TEST_F(CasketTest, ATuneThatCannotBeComposedIsLogged)
{
    // Clicking a note again removes it, so 6 cannot occur twice, and no key carries note 9.
    for (const std::vector<int>& tune : {std::vector<int>{6, 6}, std::vector<int>{9}}) {
        TParts parts;
        parts.tune = tune;
        Started<CCasket>(Casket(parts));
        EXPECT_NE(NewLog().find("the tune cannot be composed"), std::string::npos);
    }
}

TEST_F(CasketTest, ARestoreShowsTheSavedCompositionAndPassesOverWhatItCannotHold)
{
    struct TCase
    {
        const char* what;
        std::vector<engVector> saved;
        TEntries composition;
        const char* line; // "" for none
    };
    // Each saved entry is a pair of key id and state. A refused entry is skipped and the later
    // ones are still taken with their saved state: after (41, 3) is refused, key 11 keeps 4
    // although it is now first.
    const TCase cases[] = {
        {"as saved", {{12, 3}, {11, 4}}, {{12, 3}, {11, 4}}, ""},
        {"a key that does not exist", {{12, 3}, {19, 4}}, {{12, 3}}, "saved key 19 names no element"},
        {"no key", {{41, 3}, {11, 4}}, {{11, 4}}, "(41, 3) is no key"},
        {"a note twice", {{12, 3}, {12, 4}}, {{12, 3}}, "a note composed already"},
        {"no state", {{12, -2}, {11, 4}}, {{11, 4}}, "saved state -2 of item 0 lies outside"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Started<CCasket>(Casket())->Reset();
        // Drops what the first game logged, so the log read below covers the restore alone.
        NewLog();
        TCirclesDesc circles;
        circles.Circles1_pos = c.saved;
        bool read = false;
        auto game = Restored<CCasket>(Saved(SerializeCircles(circles)), &read);
        // Refused entries do not make the whole restore fail.
        EXPECT_TRUE(read);
        const std::string log = NewLog();
        if (*c.line)
            EXPECT_NE(log.find(c.line), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("CCasket"), std::string::npos) << log;
        EXPECT_EQ(Composition(*game), c.composition);
        for (const auto& [id, state] : c.composition)
            EXPECT_EQ(ById(*game, id).currentState, state);
        EXPECT_EQ(game->m_Phase, CCasket::kComposing);
    }
    // What is restored plays on.
    TCirclesDesc circles;
    // Notes 6 and 5 are restored, so key 13 alone completes the tune 6, 5, 7.
    circles.Circles1_pos = {{12, 3}, {11, 4}};
    auto game = Restored<CCasket>(Saved(SerializeCircles(circles)));
    Frames(1);
    Compose(*game, {13});
    Play(*game);
    EXPECT_TRUE(game->IsWon());
}

} // namespace casket_test
