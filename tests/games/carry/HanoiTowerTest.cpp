// The tower of Hanoi on three pegs ("mutex" 501 to 503) with discs 40, 60 and 80 wide: the seven
// moves that solve three discs, the drop rules by a table (an empty peg, ranks and widths, the
// home peg, no peg), the pick of top discs only on the release, the saved towers (restored and
// saved again; groups that do not fit, a disc twice, a short text, texts that are not the state;
// a restored right stack solved), a save while a disc is held under a dialog, and the gates.
#include "games/framework/StateGamesFixture.h"

#include "games/hidden/hints/HintButton.h"
#include "games/mini/carry/CHanoiTower.h"
#include "gui/CButton.h"
#include "gui/CXDialog.h"

#include <map>

namespace hanoi_tower_test {

using namespace state_games_fixture;

namespace
{
// All five looks use one sprite, so a state change never alters the drawn size or the clickable
// area. The tests expect currentState values as high as 4, which is why five are given.
std::string Looks(const std::string& sprite)
{
    return "<States><action>" + sprite + "</action><action>" + sprite + "</action><action>" + sprite + "</action><action>" +
           sprite + "</action><action>" + sprite + "</action></States>";
}

// A disc of "mutex" `mutex`, `width` wide (sprite "discW"), belonging on peg `need`.
std::string Disc(int mutex, int width, int paint, int need = 503)
{
    // The id equals the mutex, so ById and Stack name a disc by the same number. The position of
    // (0, 0) is a placeholder: where a disc stands follows from the peg that lists it.
    return "<Sprite>" + Looks("disc" + std::to_string(width)) + Tag("id", mutex) + Tag("mutex", mutex) + Tag("paint", paint) +
           Tag("need_state", need) + PointTag("position", 0.0f, 0.0f) + "</Sprite>\n";
}

// Peg 501 + k at x 100 + 140 k, its base at y 120.
std::string Peg(int k, const std::vector<int>& discs)
{
    // `discs` lists disc numbers from the base up, so {3, 2, 1} puts disc 1 on top. Peg(2, ...) is
    // peg 503 at x 380.
    return "<Sprite>" + Looks("peg") + Tag("id", 501 + k) + Tag("mutex", 501 + k) +
           PointTag("position", 100.0f + 140.0f * static_cast<float>(k), 0.0f) + "<min_height>120</min_height>" +
           IntList("vector_int", discs) + "</Sprite>\n";
}

// By default a disc's number, rank and width all grow together (40, 60, 80). A case that needs odd
// ranks or equal widths passes its own `discs`.
std::string Tower(const std::vector<int>& a, const std::vector<int>& b = {}, const std::vector<int>& c = {},
                  const std::vector<std::string>& discs = {Disc(1, 40, 1), Disc(2, 60, 2), Disc(3, 80, 3)})
{
    std::vector<std::string> elements = {Peg(0, a), Peg(1, b), Peg(2, c)};
    elements.insert(elements.end(), discs.begin(), discs.end());
    return Description(elements);
}

// The numbers of a saved text's "param" items, in order.
std::vector<int> Params(const std::string& text)
{
    // The offset 7 is the length of "<param>", and stoi stops at the "<" of the closing tag.
    // Counts and disc numbers come out in one flat list, as the save writes them.
    std::vector<int> out;
    for (size_t at = text.find("<param>"); at != std::string::npos; at = text.find("<param>", at + 1))
        out.push_back(std::stoi(text.substr(at + 7)));
    return out;
}

// Builds a saved text by hand in the form Serialize writes, so a case can hold groups that a
// played game would not produce. The size attribute always matches the number of values; an empty
// list gives size 0 and no items.
std::string Ints(const std::vector<int>& values)
{
    std::string text = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        text += "<param>" + std::to_string(v) + "</param>";
    return text + "</int_array></Serialize>";
}

// Discs, their top-left corners at their positions, and pegs 120 x 120 hung from their middle.
template <class Base>
class DiscLooks : public Base
{
public:
    // An unknown name gives a null sprite. The map keeps ownership, so the returned pointer is
    // valid as long as the fixture's map holds that entry.
    CSprite* GetSprite(const std::string& name) override
    {
        const auto found = sprites->find(name);
        return found == sprites->end() ? nullptr : found->second.get();
    }
    // Not owned. It has to be set before the game asks for its first sprite, because GetSprite
    // dereferences it; Open and Restore therefore set it right after construction.
    std::map<std::string, std::unique_ptr<CSprite>>* sprites = nullptr;
};
} // namespace

// Shares one set of sprites among all the games a test opens, and plays them through real mouse
// clicks at field coordinates computed from the peg and disc layout.
class HanoiTowerTest : public StateGamesTest
{
protected:
    using Game = DiscLooks<CHanoiTower>;

    void SetUp() override
    {
        StateGamesTest::SetUp();
        for (int width : {40, 60, 80})
        {
            // With the anchor at the top-left corner, a disc's position is its corner. A 40 wide
            // disc centred on the peg at x 100 therefore stands at x 80, and being 20 tall it
            // raises the next disc by 20.
            auto disc = std::make_unique<CSprite>(solid.texture, 0.0f, 0.0f, static_cast<float>(width), 20.0f);
            disc->SetAnchor(0.0f, 0.0f);
            sprites["disc" + std::to_string(width)] = std::move(disc);
        }
        auto peg = std::make_unique<CSprite>(solid.texture, 0.0f, 0.0f, 120.0f, 120.0f);
        // The anchor halfway along the top edge makes the peg at x 100 cover x 40 to 160 and y 0
        // to 120. Neighbours 140 apart leave a 20 px gap.
        peg->SetAnchor(60.0f, 0.0f);
        sprites["peg"] = std::move(peg);
    }

    // `waited` is the length in seconds of the frame run after entering. The default of one second
    // is past the 700 ms during which clicks are ignored.
    std::unique_ptr<Game> Open(const std::string& xml, float waited = 1.0f)
    {
        auto game = std::make_unique<Game>();
        game->sprites = &sprites;
        game = Enter(std::move(game), "game.xml", xml);
        driver().Frame(waited);
        return game;
    }
    // Loads the description first, then applies the saved text on top of it, and runs no frame
    // afterwards. The checks thus see exactly what Deserialize left behind, including the win.
    std::unique_ptr<Game> Restore(const std::string& xml, const std::string& saved, bool* read)
    {
        desc.path = folder.Write("game.xml", xml);
        auto game = std::make_unique<Game>();
        game->sprites = &sprites;
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        *read = game->Deserialize(saved.c_str());
        return game;
    }

    // A click on the top disc of peg 501 + k (or on the peg's middle when it has none).
    void ClickTop(CHanoiTower& game, int k)
    {
        // A tower holds element indices, not disc numbers, with the top disc last.
        const std::vector<int>& stack = game.m_Towers[501 + k];
        if (stack.empty())
            return ClickPeg(k);
        const TSpriteStates& top = *game.ElementAt(stack.back());
        // Ten pixels in from the corner is inside even the narrowest disc and at half its height
        // of 20.
        ClickAt(top.position.x + 10.0f, top.position.y + 10.0f);
    }
    void ClickPeg(int k) { ClickAt(100.0f + 140.0f * static_cast<float>(k), 60.0f); }
    // Two full clicks: the first picks the top disc up, the second puts it down. Whether the drop
    // was accepted is left for the caller to check.
    void Move(CHanoiTower& game, int from, int to)
    {
        ClickTop(game, from);
        ClickPeg(to);
    }
    // The discs' "mutex" values on peg 501 + k, bottom first.
    static std::vector<int> Stack(CHanoiTower& game, int k)
    {
        // Translates element indices to mutex values, so that expectations do not depend on the
        // order of elements in the description.
        std::vector<int> out;
        for (int disc : game.m_Towers[501 + k])
            out.push_back(game.ElementAt(disc)->mutex);
        return out;
    }

    // Its texture backs every sprite below. Members are destroyed in reverse order, so the sprites
    // go before the texture they point to; keep this declaration first.
    framework_fixture::MaskedSprite solid{folder, "solid", 128, 0, 0, 128, 128};
    std::map<std::string, std::unique_ptr<CSprite>> sprites;
};

TEST_F(HanoiTowerTest, SevenMovesSolveThreeDiscs)
{
    auto game = Open(Tower({3, 2, 1}));
    // Stacked from the base up, each centred on its peg.
    EXPECT_EQ(ById(*game, 3).position, engVector(60.0f, 100.0f));
    // Disc 1 is third from the base: y = 120 - 3 * 20 = 60, and x = 100 - 40 / 2 = 80.
    EXPECT_EQ(ById(*game, 1).position, engVector(80.0f, 60.0f));
    // Pairs of source and target peg. Disc 1 goes right, disc 2 to the middle, disc 1 onto it,
    // disc 3 right, then disc 1 left, disc 2 right and disc 1 right.
    const int moves[7][2] = {{0, 2}, {0, 1}, {2, 1}, {0, 2}, {1, 0}, {1, 2}, {0, 2}};
    for (const auto& move : moves)
    {
        // Checked before every move, the seventh included, so the win can come from the last drop
        // alone.
        EXPECT_FALSE(game->IsWon());
        Move(*game, move[0], move[1]);
        EXPECT_EQ(game->m_State, CHanoiTower::kChoosing);
    }
    EXPECT_EQ(Stack(*game, 2), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(ById(*game, 1).position, engVector(360.0f, 60.0f));
    // The win changes the look of all three pegs, not just the one that holds the discs.
    for (int peg : {501, 502, 503})
        EXPECT_EQ(ById(*game, peg).currentState, 4) << peg;
}

TEST_F(HanoiTowerTest, ADiscGoesOnlyWhereItMayElseBack)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        int from;
        int to; // -1: dropped over no peg
        bool taken;
    };
    // Discs 1 and 2 match in both rank and width. Either may lie on the other, so the rule must
    // not demand a strictly smaller disc.
    const std::vector<std::string> equal = {Disc(1, 60, 2), Disc(2, 60, 2), Disc(3, 80, 3)};
    // Rank 0 on the moving disc: it may go to an empty peg but onto no other disc, even a wider
    // one.
    const std::vector<std::string> unranked = {Disc(1, 40, 0), Disc(2, 60, 2), Disc(3, 80, 3)};
    // Rank 0 on the lying disc: nothing may be put on it, though it is the widest.
    const std::vector<std::string> rankless = {Disc(1, 40, 1), Disc(2, 60, 2), Disc(3, 80, 0)};
    const TCase cases[] = {
        {"onto an empty peg", Tower({3, 2, 1}), 0, 1, true},
        {"a smaller disc onto a larger", Tower({3}, {1}), 1, 0, true},
        {"a larger disc onto a smaller", Tower({1}, {3}), 1, 0, false},
        {"a disc of rank 0 onto a larger", Tower({3}, {1}, {}, unranked), 1, 0, false},
        {"a disc of rank 0 onto an empty peg", Tower({3}, {1}, {}, unranked), 1, 2, true},
        {"a disc onto one of rank 0", Tower({3}, {1}, {}, rankless), 1, 0, false},
        {"equal ranks and widths one way", Tower({1}, {2}, {}, equal), 1, 0, true},
        {"equal ranks and widths the other way", Tower({1}, {2}, {}, equal), 0, 1, true},
        {"back onto its own peg", Tower({3, 2, 1}), 0, 0, false},
        {"over no peg", Tower({3, 2, 1}), 0, -1, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const int disc = game->m_Towers[501 + c.from].back();
        const engVector before = game->ElementAt(disc)->position;
        const size_t fromCount = game->m_Towers[501 + c.from].size();
        ClickTop(*game, c.from);
        ASSERT_EQ(game->m_State, CHanoiTower::kHolding);
        // The pegs end at x 440 and y 120, so (450, 300) is clear of them all.
        if (c.to < 0)
            ClickAt(450.0f, 300.0f);
        else
            ClickPeg(c.to);
        EXPECT_EQ(game->m_State, CHanoiTower::kChoosing);
        if (c.taken)
        {
            EXPECT_EQ(game->m_Towers[501 + c.to].back(), disc);
            EXPECT_EQ(game->m_Towers[501 + c.from].size(), fromCount - 1);
        }
        else
        {
            // A refused disc must return to its exact place, not merely to the right peg. Dropping
            // it on its own peg counts as this case too.
            EXPECT_EQ(game->ElementAt(disc)->position, before);
            EXPECT_EQ(game->m_Towers[501 + c.from].size(), fromCount);
        }
        EXPECT_EQ(game->ElementAt(disc)->currentState, 1);
    }
}

TEST_F(HanoiTowerTest, OnlyATopDiscIsPickedOnTheReleaseWhichDropsNothing)
{
    auto game = Open(Tower({3, 2, 1}));
    // The bottom disc's uncovered edge.
    ClickAt(62.0f, 110.0f);
    // Disc 3 covers x 60 to 140 and y 100 to 120, so the click did hit it; it is refused because
    // other discs lie above.
    EXPECT_EQ(game->m_State, CHanoiTower::kChoosing);
    // The press alone picks nothing; its release does, and the disc stays held after it.
    driver().MoveMouse(static_cast<int>(kField.x + 90.0f), static_cast<int>(kField.y + 70.0f));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_State, CHanoiTower::kChoosing);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_State, CHanoiTower::kHolding);
    EXPECT_EQ(ById(*game, 1).currentState, 3);
    // Frames with the button up must not read the picking release a second time as a drop.
    driver().Frames(3);
    EXPECT_EQ(game->m_State, CHanoiTower::kHolding);
    // A held disc stays listed in its tower until a drop is accepted.
    EXPECT_EQ(Stack(*game, 0), (std::vector<int>{3, 2, 1}));
}

TEST_F(HanoiTowerTest, TheSavedTowersRestoreWholeOrNotAtAll)
{
    const std::string xml = Tower({3, 2, 1});
    auto game = Open(xml);
    Move(*game, 0, 2);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<int_array size=\"9\">"), std::string::npos) << saved;
    // Groups of peg, count, then discs from the base up: 501 has two (3, 2), 502 none, 503 one
    // (1).
    EXPECT_EQ(Params(saved), (std::vector<int>{501, 2, 3, 2, 502, 0, 503, 1, 1}));
    bool read = false;
    auto restored = Restore(xml, saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(Stack(*restored, 2), (std::vector<int>{1}));
    EXPECT_EQ(ById(*restored, 1).position, engVector(360.0f, 100.0f));
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    EXPECT_FALSE(restored->IsWon());

    struct TCase
    {
        const char* what;
        std::vector<int> values;
        bool taken;
        bool solved;
    };
    // A repeated or absent peg is tolerated as long as every disc ends up placed exactly once. A
    // count that does not fit the values, or a disc twice or nowhere, refuses the whole text.
    const TCase cases[] = {
        {"a restored right stack is solved", {501, 0, 502, 0, 503, 3, 3, 2, 1}, true, true},
        {"a peg given twice: the later group passed over", {501, 3, 3, 2, 1, 501, 0, 502, 0}, true, false},
        {"a peg left out stays empty", {503, 3, 3, 2, 1}, true, true},
        {"a count past the end", {501, 3, 3, 2, 1, 502, 4, 1}, false, false},
        {"a negative count", {501, -1, 3, 2, 1}, false, false},
        {"a disc twice", {501, 2, 3, 2, 502, 1, 2, 503, 1, 1}, false, false},
        {"a disc missing", {501, 2, 3, 2}, false, false},
        {"no groups at all", {}, false, false},
        {"a peg without its count", {501, 3, 3, 2, 1, 502}, false, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Takes the lines logged so far, so that the search below concerns this restore.
        NewLog();
        auto again = Restore(xml, Ints(c.values), &read);
        EXPECT_EQ(read, c.taken);
        EXPECT_EQ(again->IsWon(), c.solved);
        if (!c.taken)
        {
            // Groups read before the bad one must leave no trace: the description's stack stands.
            EXPECT_EQ(Stack(*again, 0), (std::vector<int>{3, 2, 1}));
            EXPECT_NE(NewLog().find("CHanoiTower game_n=9: the saved towers"), std::string::npos);
        }
        EXPECT_EQ(ById(*again, 503).currentState, c.solved ? 4 : 1);
    }

    // Texts that are not the state: the towers as the description stacks them, each disc once.
    const std::string fresh = Saved(Open(xml)->Serialize());
    for (const char* text : {"", "not a text", "<Serialize/>", "<Serialise><int_array size=\"0\"/></Serialise>",
                             "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"0\"/></Serialize>"})
    {
        SCOPED_TRACE(text);
        auto again = Restore(xml, text, &read);
        EXPECT_FALSE(read);
        EXPECT_EQ(Stack(*again, 0), (std::vector<int>{3, 2, 1}));
        EXPECT_TRUE(Stack(*again, 1).empty() && Stack(*again, 2).empty());
        // Comparing with an untouched game's save also shows that no disc was added twice.
        EXPECT_EQ(Saved(again->Serialize()), fresh);
    }
}

TEST_F(HanoiTowerTest, ASaveWhileADiscIsHeldUnderADialogReturnsWithTheDiscBack)
{
    CXDialog modal;
    auto game = Open(Tower({3, 2, 1}));
    ClickTop(*game, 0);
    // Moves the held disc off its place, so that its return during Serialize can be seen.
    driver().MoveMouse(static_cast<int>(kField.x + 250.0f), static_cast<int>(kField.y + 40.0f));
    driver().Frame();
    ASSERT_EQ(game->m_State, CHanoiTower::kHolding);
    ASSERT_NE(ById(*game, 1).position, engVector(80.0f, 60.0f));
    // The dialog opens after the pick, since a click under a dialog would pick nothing.
    g_ModalDialogs.push_back(&modal);
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(Params(saved), (std::vector<int>{501, 3, 3, 2, 1, 502, 0, 503, 0}));
    EXPECT_EQ(game->m_State, CHanoiTower::kChoosing);
    EXPECT_EQ(ById(*game, 1).position, engVector(80.0f, 60.0f));
    EXPECT_EQ(ById(*game, 1).currentState, 1);
    // The list is global and holds a pointer to the local dialog, so it is emptied before that
    // dialog goes.
    g_ModalDialogs.clear();
}

TEST_F(HanoiTowerTest, TheGatesOfTheTower)
{
    framework_fixture::HudHintButton hud;
    CXDialog modal;
    struct TCase
    {
        const char* what;
        float waited;
        bool dialog;
        bool taken;
    };
    // The limit itself is still too early: 0.7 s is refused and 0.701 s taken.
    const TCase cases[] = {
        {"a click at 700 ms", 0.7f, false, false},
        {"a click past 700 ms", 0.701f, false, true},
        {"a click under a dialog", 1.0f, true, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(Tower({3, 2, 1}), c.waited);
        if (c.dialog)
            g_ModalDialogs.push_back(&modal);
        // Set to another state first, so that finding it disabled proves the tower did it, in all
        // three cases.
        hud.button.SetState(CButton::Press);
        driver().MoveMouse(static_cast<int>(kField.x + 90.0f), static_cast<int>(kField.y + 70.0f));
        driver().ButtonDown();
        // Zero-length frames keep the clock at `waited`; a normal frame would carry the 0.7 s case
        // past the limit.
        driver().Frame(0.0f);
        driver().ButtonUp();
        driver().Frame(0.0f);
        EXPECT_EQ(game->m_State == CHanoiTower::kHolding, c.taken);
        EXPECT_EQ(hud.button.GetState(), CButton::Disabled);
        g_ModalDialogs.clear();
    }
}

} // namespace hanoi_tower_test

namespace hanoi_tower_test {

TEST_F(HanoiTowerTest, DescriptionsThatCannotBePlayedAreLogged)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    // The third case lists disc 1 on both 501 and 502; the line names the later peg.
    const TCase cases[] = {
        {"one peg", Description({Peg(0, {2, 1}), Disc(1, 40, 1), Disc(2, 60, 2)}), "has 1 peg"},
        {"no disc", Description({Peg(0, {}), Peg(1, {})}), "the description has no disc"},
        {"a disc on two pegs", Tower({3, 2, 1}, {1}), "disc 1 stands on peg 502's vector_int and an earlier peg's"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find("CHanoiTower game_n=9: "), std::string::npos);
        // Play goes on after the log line: the clicks must do no harm even where a disc or the
        // second peg does not exist, and must not win.
        ClickTop(*game, 0);
        ClickPeg(1);
        EXPECT_FALSE(game->IsWon());
    }
}

} // namespace hanoi_tower_test
