// The node-link maze on a field at (100, 100), nodes painted squares of 64 x 64 centred on
// places 100 apart, links without a picture. The row: start 1 (need_state 1) - 2 - 3 - end 4
// (need_state 1); below 2 the gate 6, joined to 2 and 3; start 5 (need_state 2) below 1.
// - the steppable nodes; the gate's check by the current node's list; a path to its end and the
//   win; a reveal, and a save in the middle of it, which restores won; a save in the middle of a
//   path; two links between two nodes; a stuck path with "mask_boiler"; the load's lacks.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMaze_2.h"
#include "support/SolvedMark.h"

#include <algorithm>

namespace maze_2_test {

using namespace collect_fixture;

namespace
{
using Net = Painted<CMaze_2>;

// Column and row count in steps of 100 field units, so Node(6, 230, 1, 1) stands at (100, 100),
// right below node 2. The mutex sets the kind: 100 for starts and ends, 200 for plain nodes, 230
// for the gate. A needState of 0 is still written as a tag.
std::string Node(int id, int mutex, int col, int row, int needState = 0, const std::string& more = "")
{
    return Element(id, mutex, "square", static_cast<float>(col * 100), static_cast<float>(row * 100),
                   Tag("need_state", needState) + more);
}

// The two ends are node ids, carried as the x and y of need_position. All links share one place
// off the maze, since the tests find them by id and read their visible flag.
std::string Link(int id, int a, int b)
{
    return Element(id, 300, "none", 600, 600,
                   Point("need_position", static_cast<float>(a), static_cast<float>(b)) + Tag("first_state", 1));
}

std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// Options for the net. The tests fill them with designated initializers, which C++ accepts in
// declaration order alone, so reordering the fields breaks those calls.
struct TNet
{
    // Ids split by bars, for node 2's drop_spt. The list sits on node 2 and not on the gate,
    // because the step to the gate is checked against the node the path stands on.
    std::string requirementsOf2{};
    // Ids split by bars, for node 4's icon_spt: the elements revealed once a path ends there.
    // Empty leaves the tag out.
    std::string revealOf4{};
    // A second start, which keeps the maze unwon after one path. Without it start 1 is the last
    // start, and ending its path wins.
    bool withFive = true;
    bool withGate = true;
};

// The order matters: link 21 has to stay the fifth element, as the last test edits the fifth saved
// entry. The optional nodes and links are therefore appended after the row.
std::vector<std::string> Elements(const TNet& net = {})
{
    std::vector<std::string> elements = {
        Node(1, 100, 0, 0, 1),
        Node(2, 200, 1, 0, 0, net.requirementsOf2.empty() ? "" : Text("drop_spt", net.requirementsOf2)),
        Node(3, 200, 2, 0),
        Node(4, 100, 3, 0, 1, net.revealOf4.empty() ? "" : Text("icon_spt", net.revealOf4)),
        Link(21, 1, 2),
        Link(22, 2, 3),
        Link(23, 3, 4),
    };
    if (net.withGate)
        for (const std::string& e : {Node(6, 230, 1, 1), Link(26, 2, 6), Link(27, 6, 3)})
            elements.push_back(e);
    if (net.withFive)
        for (const std::string& e : {Node(5, 100, 0, 1, 2), Link(25, 1, 5)})
            elements.push_back(e);
    return elements;
}

class Maze2Test : public CollectTest
{
protected:
    std::unique_ptr<Net> Start(const std::vector<std::string>& elements = Elements(), const std::string& head = "")
    {
        auto game = Started<Net>(Description(elements, head));
        // Parks the pointer outside the field, which begins at (100, 100), so that no node is
        // under it when a test starts.
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Element positions are relative to the field, so its origin of 100 is added: node 2 at (100,
    // 0) is clicked at (200, 100). Whether the node is steppable is not checked, and tests use
    // this for clicks that must be ignored.
    void ClickNode(Net& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
    // m_Steppable holds element indices, not ids. The ids are sorted so that expectations don't
    // depend on link order, and duplicates are kept because the test with two links counts them.
    std::vector<int> SteppableIds(Net& game)
    {
        std::vector<int> ids;
        for (int i : game.m_Steppable)
            ids.push_back(game.ElementAt(i)->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The caller owns the buffer from Serialize and frees it with delete[]; null becomes an empty
    // string. Saving can change the game: in the middle of a reveal it shows the rest of the list.
    std::string Saved(Net& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
};
} // namespace

// From 3, for example, links 22, 23 and 27 lead to 2, 4 and 6. Node 2 is already on the path and
// drops out, which leaves 4 and 6.
TEST_F(Maze2Test, TheStepsFromANodeAreItsUnvisitedPlainNodesEndsAndOpenGates)
{
    struct Case
    {
        const char* what;
        std::vector<int> path;
        std::vector<int> steppable;
    };
    const Case cases[] = {
        // The start of need_state 2 below is no end of this path.
        {"from the start", {1}, {2}},
        {"from the plain node", {1, 2}, {3, 6}},
        // The end of the path's own need_state; the gate's other link leads back nowhere new.
        {"from the next", {1, 2, 3}, {4, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        for (int id : c.path)
            ClickNode(*game, id);
        EXPECT_EQ(game->m_State, CMaze_2::kPathRuns);
        EXPECT_EQ(game->ElementAt(game->m_Current)->id, c.path.back());
        EXPECT_EQ(SteppableIds(*game), c.steppable);
        // Being steppable also has to be seen: such a node is expected to show look 2.
        for (int id : c.steppable)
            EXPECT_EQ(game->E(id).currentState, 2) << id;
    }
}

// The list is given to node 2, and the path 1 - 2 makes that the current node when the gate is
// checked. In "6|1" the gate's own id must not keep it shut, though it is not visited yet.
TEST_F(Maze2Test, TheGateChecksTheCurrentNodesListAsFarAsItGoes)
{
    struct Case
    {
        const char* what;
        std::string list;
        bool open;
    };
    const Case cases[] = {
        {"no list", "", true},
        {"the start, visited", "1", true},
        {"the gate itself and the start", "6|1", true},
        // The start's own list is empty: counting by it would pass every one of these.
        {"a node not yet visited", "1|3", false},
        {"an id that names nothing", "99", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Elements({.requirementsOf2 = c.list}));
        ClickNode(*game, 1);
        ClickNode(*game, 2);
        const std::vector<int> steps = SteppableIds(*game);
        // Counts the gate alone, since node 3 is steppable from 2 in every case.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 6), c.open ? 1 : 0);
        // Clicked in the closed cases too, where the click has to leave the path and the gate as
        // they were.
        ClickNode(*game, 6);
        // Compares addresses and reads nothing through the pointer, because an ended path may have
        // no current node.
        EXPECT_EQ(game->ElementAt(game->m_Current) == &game->E(6), false);
        if (c.open)
        {
            // The gate ends the path like an end node.
            EXPECT_EQ(game->m_State, CMaze_2::kNoPath);
            EXPECT_EQ(game->E(6).paint, 1);
            EXPECT_TRUE(game->E(26).visible);
        }
        else
        {
            EXPECT_EQ(game->m_State, CMaze_2::kPathRuns);
            EXPECT_EQ(game->E(6).paint, 0);
        }
    }
}

// With 5 and 6 left out, the row is the one way through and 1 the one start, so reaching 4 has to
// win.
TEST_F(Maze2Test, APathToItsEndShowsItsLinksAndTheLastStartWins)
{
    auto game = Start(Elements({.withFive = false, .withGate = false}));
    for (int id : {1, 2, 3})
        ClickNode(*game, id);
    // A link shows once it is walked, so the one from 3 to 4 is still hidden while the path stands
    // on 3.
    EXPECT_FALSE(game->E(23).visible);
    // A click on a node not steppable is no step.
    ClickNode(*game, 1);
    EXPECT_EQ(game->ElementAt(game->m_Current)->id, 3);
    ClickNode(*game, 4);
    for (int link : {21, 22, 23})
        EXPECT_TRUE(game->E(link).visible) << link;
    EXPECT_EQ(game->m_State, CMaze_2::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsSolved());
}

// The wait passes in a single frame with the pointer already on the start, and the press and
// release frames last 0 s. The click thus falls at exactly 0.699 s or 0.7 s, which shows that the
// limit itself counts as enough.
TEST_F(Maze2Test, AClickIsTakenFrom700MsOfPlayOn)
{
    struct Case
    {
        float waited;
        bool taken;
    };
    for (const Case c : {Case{0.699f, false}, Case{0.7f, true}})
    {
        SCOPED_TRACE(c.waited);
        auto game = Started<Net>(Description(Elements()), false);
        const TSpriteStates& start = game->E(1);
        driver().MoveMouse(static_cast<int>(start.position.x + 100.0f), static_cast<int>(start.position.y + 100.0f));
        driver().Frame(c.waited);
        driver().ButtonDown();
        driver().Frame(0.0f);
        driver().ButtonUp();
        driver().Frame(0.0f);
        EXPECT_EQ(game->m_State, c.taken ? CMaze_2::kPathRuns : CMaze_2::kNoPath);
    }
}

TEST_F(Maze2Test, AnEndRevealsItsListOneByOneAndASaveShowsTheRestAtOnce)
{
    // 77 names no element here, so the reveal also has to get past an id it can't find.
    TNet net{.revealOf4 = "30|31|77", .withFive = false, .withGate = false};
    std::vector<std::string> elements = Elements(net);
    elements.push_back(Element(30, 600, "square", 500, 300, Tag("first_state", 1)));
    elements.push_back(Element(31, 600, "square", 500, 400, Tag("first_state", 1)));
    auto game = Start(elements);
    for (int id : {1, 2, 3, 4})
        ClickNode(*game, id);
    // The click on 4 went down one frame and came up a second: 0.1 s not yet gone.
    ASSERT_EQ(game->m_State, CMaze_2::kRevealing);
    EXPECT_FALSE(game->E(30).visible);
    // Stops as soon as 30 shows, which catches the reveal between its first and second element.
    RunWhile([&] { return !game->E(30).visible; }, 10);
    EXPECT_TRUE(game->E(30).visible);
    EXPECT_FALSE(game->E(31).visible);
    // Saving ends the reveal at once: 31 becomes visible and the state goes to won without another
    // frame.
    const std::string text = Saved(*game);
    EXPECT_TRUE(game->E(31).visible);
    EXPECT_EQ(game->m_State, CMaze_2::kWon);

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_TRUE(restored->E(30).visible);
    EXPECT_TRUE(restored->E(31).visible);
    EXPECT_TRUE(restored->E(23).visible);
    EXPECT_EQ(restored->E(4).paint, 1);
    // Its last start visited: the maze restores won.
    EXPECT_EQ(restored->m_State, CMaze_2::kWon);
    EXPECT_TRUE(restored->IsSolved());
    // The first text was taken before a frame could report the win, while the restored game is
    // already solved. The two saves may therefore differ by the solved mark and nothing else.
    EXPECT_EQ(Saved(*restored), WithSolvedMark(text)) << "the same state, written solved";
}

// Besides the fields, the second save has to equal the first, and a further step to 3 shows that
// the restored path can still be walked.
TEST_F(Maze2Test, ASaveInThePathRestoresItsCurrentNodeAndSteps)
{
    auto game = Start();
    ClickNode(*game, 1);
    ClickNode(*game, 2);
    const std::string text = Saved(*game);

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->m_State, CMaze_2::kPathRuns);
    EXPECT_EQ(restored->ElementAt(restored->m_Current)->id, 2);
    EXPECT_EQ(restored->ElementAt(restored->m_Start)->id, 1);
    EXPECT_EQ(SteppableIds(*restored), (std::vector<int>{3, 6}));
    EXPECT_TRUE(restored->E(21).visible);
    EXPECT_EQ(Saved(*restored), text);
    ClickNode(*restored, 3);
    EXPECT_EQ(restored->ElementAt(restored->m_Current)->id, 3);
}

TEST_F(Maze2Test, TwoLinksBetweenTwoNodesListTheNodeTwiceAndTheFirstShows)
{
    std::vector<std::string> elements = Elements({.withFive = false, .withGate = false});
    // Names its ends the other way round from link 21, so it also shows that a link joins its
    // nodes whichever is given first.
    elements.push_back(Link(24, 2, 1));
    auto game = Start(elements);
    ClickNode(*game, 1);
    EXPECT_EQ(SteppableIds(*game), (std::vector<int>{2, 2}));
    ClickNode(*game, 2);
    EXPECT_TRUE(game->E(21).visible);
    EXPECT_FALSE(game->E(24).visible);
}

// Node 4 is there but no link leads to it, and 2 is already visited, so after the click on 3
// nothing is steppable.
TEST_F(Maze2Test, AStuckPathStartsAgainWithMaskBoiler)
{
    struct Case
    {
        const char* what;
        std::string head;
        bool startsAgain;
    };
    const Case cases[] = {
        {"with mask_boiler", Text("mask_boiler", "again"), true},
        {"without", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // 1 - 2 - 3 and no end of need_state 1 that 3 reaches: stuck on 3.
        const std::vector<std::string> elements = {Node(1, 100, 0, 0, 1), Node(2, 200, 1, 0), Node(3, 200, 2, 0),
                                                   Node(4, 100, 3, 1, 1), Link(21, 1, 2), Link(22, 2, 3)};
        auto game = Start(elements, c.head);
        for (int id : {1, 2, 3})
            ClickNode(*game, id);
        EXPECT_EQ(game->m_State, c.startsAgain ? CMaze_2::kNoPath : CMaze_2::kPathRuns);
        EXPECT_EQ(game->E(1).paint, c.startsAgain ? 0 : 1);
        EXPECT_EQ(game->E(3).paint, c.startsAgain ? 0 : 1);
        EXPECT_EQ(game->E(22).visible, !c.startsAgain) << "the links walked hide again";
        if (c.startsAgain)
        {
            const std::string again = Saved(*game);
            // Comparing whole saves also covers state that the checks above don't read. The
            // temporary game lives until the end of this statement, long enough to be saved.
            EXPECT_EQ(again, Saved(*Start(elements, c.head))) << "the start again is a fresh load";
        }
    }
}

TEST_F(Maze2Test, TheLoadsLacksAreLoggedAndASavedCurrentThatIsNoNodeIsRefused)
{
    // One plain node alone lacks both starts and links, so a single load has to log the two
    // together.
    auto game = Start({Node(2, 200, 1, 0)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CMaze_2 game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("start nodes (mutex 100 or 130)"), std::string::npos) << log;
    EXPECT_NE(log.find("links (mutex 300)"), std::string::npos) << log;

    auto net = Start();
    // The link 21 (the fifth element) saved as the current node.
    std::string text = Saved(*net);
    size_t item = 0;
    // Entries follow the order of Elements, so the fifth one belongs to link 21.
    for (int n = 0; n < 5; ++n)
        item = text.find("<intAndEngVector>", item + 1);
    ASSERT_NE(item, std::string::npos);
    // An entry holds its y twice, as an attribute and as an element. Both are changed so that they
    // agree. If either text is not found, replace throws and the test fails.
    text.replace(text.find("y=\"0\">", item), 6, "y=\"1\">");
    text.replace(text.find("<y>0</y>", item), 8, "<y>1</y>");
    // The result is left unread; the refusal is judged by the state, the current index of -1 and
    // the log.
    net->Deserialize(text.c_str());
    EXPECT_EQ(net->m_State, CMaze_2::kNoPath);
    EXPECT_EQ(net->m_Current, -1);
    EXPECT_NE(NewLog().find("the saved current node, element id 21, is no node"), std::string::npos);
}

} // namespace maze_2_test
