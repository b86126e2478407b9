// The conveyor matching game on a field at (100, 100): kinds 1 and 2 (64 x 64 looks, hot spot
// at the top left) off to the side, a target of each kind ("sequence" 3: looks n1..n3, lit
// l1..l3), the belt's near end at (0, 0) and its far end at x 200, the catch point (32, 32)
// with a radius of 10. Most cases lay the belt themselves and leave it standing (speed 0):
// - the piece nearest the catch point lights its kind's targets, on the radius too, and the
//   pointer's look is the target's page's, by a table;
// - a press matches only a lit target, by a table: with and without the clip, the last one;
// - the belt stays whole while it runs; kinds without a look of some width stay off it; under a
//   dialog it stands and takes no press;
// - the saved flags, restored and saved again, and the refused texts.
#include "TimingFixture.h"

#include "games/mini/timing/CMatchAndClick.h"
#include "gui/CXDialog.h"

#include <map>

namespace match_and_click_test {

using namespace timing_fixture;

namespace
{
constexpr int kKindA = 1;
constexpr int kKindB = 2;
constexpr int kTargetA = 21;
constexpr int kTargetB = 22;
constexpr int kHidden = 30;

// Every look a 64 x 64 opaque square of its own, hot spot at the top left; "none..." is no
// sprite and "thin" one of width 0.
class Belt : public CMatchAndClick
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name.rfind("none", 0) == 0)
            return nullptr;
        if (name == "thin")
            return &thin;
        std::unique_ptr<framework_fixture::PaintedSprite>& s = sprites[name];
        if (!s)
            s = std::make_unique<framework_fixture::PaintedSprite>(64, 0, 0, 64, 64);
        return s->sprite.get();
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    int Kind(int id) { return IndexOf(GetElementById(id)); }
    // The look shown, by its name.
    std::string Shown(int id)
    {
        CSprite* shown = E(id).statesSprites.front();
        for (auto& [name, s] : sprites)
            if (s->sprite.get() == shown)
                return name;
        return "?";
    }

    std::map<std::string, std::unique_ptr<framework_fixture::PaintedSprite>> sprites;
    framework_fixture::PaintedSprite thinTexture{64, 0, 0, 64, 64};
    CSprite thin{thinTexture.texture, 0.0f, 0.0f, 0.0f, 64.0f};
};

std::string Kind(int id, const std::string& look = "k")
{
    return Element(id, CMatchAndClick::kKindMutex, "", 600 + 100 * id, 400, "", {look, look, look + "_over"});
}

std::string Target(int id, int kind, float x, const std::string& extra = "")
{
    return Element(id, CMatchAndClick::kTargetMutex, "", x, 0,
                   Tag("need_state", kind) + Tag("sequence", 3) + extra, {"t0", "n1", "n2", "n3", "l1", "l2", "l3"});
}

// A saved text of these flags, under that root.
std::string Flags(const std::vector<int>& flags, const std::string& root = "Serialize")
{
    std::string text = "<" + root + " size=\"" + std::to_string(flags.size()) + "\">";
    for (const int flag : flags)
        text += "<intAndEngVector><coord x=\"0\" y=\"0\"/>" + Tag("int", flag) + "</intAndEngVector>";
    return text + "</" + root + ">";
}

std::string Head(float speed, const std::string& more = "")
{
    return Point("back_fx_up_pos", 0, 0) + Point("back_fx_pos", 200, 0) + "<back_fx_time_on>" + Num(speed) +
           "</back_fx_time_on>" + Point("steam_position", 32, 32) + "<steam_time>10</steam_time>" +
           Point("arroy_pos", 100, 100) + Point("gun_delta_pos", 300, 64) + more;
}

// Two kinds, their targets at field x 300 and 400, the element hidden while the clip plays.
std::string TwoKinds(float speed = 0, const std::string& more = "")
{
    return Description({Kind(kKindA), Kind(kKindB), Target(kTargetA, kKindA, 300), Target(kTargetB, kKindB, 400),
                        Element(kHidden, CMatchAndClick::kHiddenMutex, "h", 0, 300, "")},
                       Head(speed, more));
}

class MatchAndClickTest : public CollectTest
{
protected:
    std::unique_ptr<Belt> Game(const std::string& xml) { return Enter(std::make_unique<Belt>(), "belt.xml", xml); }
    // The belt: pieces of these kinds, the first at field x `x`, one behind the other.
    void Lay(Belt& game, const std::vector<int>& kinds, float x)
    {
        game.m_Belt.clear();
        for (const int kind : kinds)
        {
            game.m_Belt.push_back({game.Kind(kind), engVector(x, 0)});
            x += 64;
        }
    }
    // A point on the target, on the design screen.
    void Over(int target)
    {
        driver().MoveMouse(target == kTargetA ? 420 : 520, 120);
    }
};

TEST_F(MatchAndClickTest, ThePieceNearestTheCatchPointLightsItsKindsTargetsAndThePointerTakesTheirPage)
{
    struct Case
    {
        const char* what;
        std::vector<int> kinds;
        float x; // of the first piece; its middle is 32 further
        int over; // the target under the pointer, 0 for none
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"9 from the point", {kKindA}, 9, 0, "l1", "n1"},
        {"on the radius", {kKindA}, 10, 0, "l1", "n1"},
        {"past the radius", {kKindA}, 11, 0, "n1", "n1"},
        {"the nearer of two", {kKindA, kKindB}, -60, 0, "n1", "l1"},
        {"a lit target under the pointer", {kKindA}, 0, kTargetA, "l2", "n1"},
        {"an unlit one under the pointer", {kKindA}, 0, kTargetB, "l1", "n2"},
        {"under the pointer, nothing caught", {kKindB}, 40, kTargetA, "n2", "n1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Game(TwoKinds());
        if (c.over)
            Over(c.over);
        else
            driver().MoveMouse(5, 5);
        Lay(*game, c.kinds, c.x);
        driver().Frame();
        driver().Frame();
        EXPECT_EQ(game->Shown(kTargetA), c.a);
        EXPECT_EQ(game->Shown(kTargetB), c.b);
        EXPECT_EQ(game->E(kTargetA).brush, c.a[0] == 'l' ? 2 : 1);
        EXPECT_EQ(game->E(c.over ? c.over : kTargetA).currentState, c.over ? 2 : 1) << "the look, not its index";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(MatchAndClickTest, APressMatchesOnlyALitTarget)
{
    struct Case
    {
        const char* what;
        int caught; // the kind at the catch point
        bool onlyA; // target B is not in the description
        bool clip;
        int paint;
        int state; // the frame after the press
        int later; // some frames on
        bool hidden; // the element of mutex 60 the frame after the press
    };
    const Case cases[] = {
        {"not lit", kKindB, false, false, 0, CMatchAndClick::kPlaying, CMatchAndClick::kPlaying, false},
        {"lit, one left", kKindA, false, false, 1, CMatchAndClick::kPlaying, CMatchAndClick::kPlaying, false},
        {"lit, the last", kKindA, true, false, 1, CMatchAndClick::kWon, CMatchAndClick::kWon, false},
        {"lit, with the clip", kKindA, false, true, 1, CMatchAndClick::kVideo, CMatchAndClick::kPlaying, true},
        {"lit, the last, with the clip", kKindA, true, true, 1, CMatchAndClick::kVideo, CMatchAndClick::kWon, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string clip = c.clip ? "<fire_anim>" + folder.File("no_clip.ogv") + "</fire_anim>" : std::string();
        std::vector<std::string> elements = {Kind(kKindA), Kind(kKindB), Target(kTargetA, kKindA, 300),
                                             Element(kHidden, CMatchAndClick::kHiddenMutex, "h", 0, 300, "")};
        if (!c.onlyA)
            elements.push_back(Target(kTargetB, kKindB, 400));
        auto game = Game(Description(elements, Head(0, clip)));
        Lay(*game, {c.caught}, 0);
        Over(kTargetA);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        EXPECT_EQ(game->E(kTargetA).paint, c.paint);
        EXPECT_EQ(game->Shown(kTargetA), c.paint ? "n3" : c.caught == kKindA ? "l2" : "n2");
        EXPECT_EQ(game->m_State, c.state);
        EXPECT_EQ(game->E(kHidden).visible, !c.hidden);
        EXPECT_FALSE(game->IsWon()) << "won on the update after";
        driver().ButtonUp();
        driver().Frames(3);
        EXPECT_EQ(game->m_State, c.later);
        EXPECT_EQ(game->IsWon(), c.later == CMatchAndClick::kWon);
        EXPECT_EQ(game->E(kHidden).visible, !c.hidden || c.later != CMatchAndClick::kWon) << "shown again for the next match";
        EXPECT_EQ(game->E(kTargetA).paint, c.paint) << "a match holds";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(MatchAndClickTest, TheRunningBeltStaysWholeAndLeavesOutKindsWithoutALookOfSomeWidth)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> kinds;
        size_t pieces;
        const char* logged;
    };
    const Case cases[] = {
        {"two kinds", {Kind(kKindA), Kind(kKindB)}, 5, nullptr},
        {"a kind without a look", {Kind(kKindA, "none"), Kind(kKindB)}, 5,
         "CMatchAndClick game_n=9: kind 1 has no look or a look of width 0; it stays off the belt"},
        {"a kind of width 0", {Kind(kKindA), Kind(kKindB, "thin")}, 5,
         "CMatchAndClick game_n=9: kind 2 has no look or a look of width 0; it stays off the belt"},
        {"no kind to lay", {Kind(kKindA, "none")}, 0,
         "CMatchAndClick game_n=9: no kind (mutex 10) has a look to lay; the belt stays empty"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = c.kinds;
        elements.push_back(Target(kTargetA, kKindA, 300));
        auto game = Game(Description(elements, Head(64)));
        if (c.logged)
        {
            EXPECT_NE(NewLog().find(c.logged), std::string::npos) << Log();
        }
        // Laid from the near end until a piece lies past the far end: 0, 64 ... 256.
        ASSERT_EQ(game->m_Belt.size(), c.pieces);
        for (int frame = 0; frame < 24; ++frame)
        {
            driver().Frame(0.25f);
            ASSERT_EQ(game->m_Belt.size(), c.pieces);
            if (c.pieces == 0)
                continue;
            EXPECT_GT(game->m_Belt.front().position.x + 64.0f, -16.0f) << "the front leaves once past the near end";
            float x = game->m_Belt.front().position.x;
            for (const CMatchAndClick::TBeltItem& piece : game->m_Belt)
            {
                EXPECT_EQ(piece.position.x, x) << "one behind the other";
                EXPECT_EQ(piece.position.y, 0.0f);
                EXPECT_NE(game->ElementAt(piece.kind)->statesSprites.front(), nullptr);
                EXPECT_NE(game->ElementAt(piece.kind)->id, std::string(c.what) == "a kind of width 0" ? kKindB : 0);
                x += 64.0f;
            }
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(MatchAndClickTest, UnderADialogTheBeltStandsAndTakesNoPress)
{
    auto game = Game(TwoKinds(64));
    Lay(*game, {kKindA, kKindA, kKindA}, 0);
    Over(kTargetA);
    driver().Frame(0.0f);
    ASSERT_EQ(game->E(kTargetA).brush, 2);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    const float before = game->m_Belt.front().position.x;
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frames(3);
    EXPECT_EQ(game->m_Belt.front().position.x, before);
    EXPECT_EQ(game->E(kTargetA).paint, 0);
    g_ModalDialogs.clear();
    driver().Frames(2);
    EXPECT_LT(game->m_Belt.front().position.x, before);
    EXPECT_EQ(game->E(kTargetA).paint, 0) << "the press under the dialog is not taken later";
}

TEST_F(MatchAndClickTest, TheMatchedFlagsRestoreAndSaveTheSameText)
{
    auto game = Game(TwoKinds());
    Lay(*game, {kKindB}, 0);
    Over(kTargetB);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    ASSERT_EQ(game->E(kTargetB).paint, 1);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("<int>1</int>"), std::string::npos) << saved;
    driver().afterGuiUpdate = nullptr;

    auto restored = Game(TwoKinds());
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(kTargetB).paint, 1);
    EXPECT_EQ(restored->Shown(kTargetB), "n3");
    EXPECT_EQ(restored->E(kTargetA).paint, 0);
    char* again = restored->Serialize();
    EXPECT_EQ(saved, again);
    delete[] again;

    // Every target matched: state 10 on the first update, solved on the second.
    for (TSpriteStates& e : restored->Elements())
        e.paint = 1;
    char* all = restored->Serialize();
    const std::string allMatched = all;
    delete[] all;
    driver().afterGuiUpdate = nullptr;
    auto won = Game(TwoKinds());
    ASSERT_TRUE(won->Deserialize(allMatched.c_str()));
    driver().Frame();
    EXPECT_EQ(won->m_State, CMatchAndClick::kWon);
    EXPECT_FALSE(won->IsWon());
    driver().Frame();
    EXPECT_TRUE(won->IsWon());
    EXPECT_EQ(won->m_Video, nullptr);
    driver().afterGuiUpdate = nullptr;
}

TEST_F(MatchAndClickTest, AShortOrForeignTextLeavesTheRestAsLoaded)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool read;
        int paintA; // the first target is the third element
    };
    const Case cases[] = {
        {"three items", Flags({0, 0, 1}), true, 1},
        {"two items", Flags({1, 1}), true, 0},
        {"seven items", Flags({0, 0, 1, 0, 0, 1, 1}), true, 1},
        {"another root", Flags({1, 1, 1, 1, 1}, "serialize"), false, 0},
        {"a root with more letters", Flags({1, 1, 1, 1, 1}, "Serialized"), false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Game(TwoKinds());
        EXPECT_EQ(game->Deserialize(c.text.c_str()), c.read);
        EXPECT_EQ(game->E(kTargetA).paint, c.paintA);
        EXPECT_EQ(game->E(kTargetB).paint, 0);
        EXPECT_EQ(game->Shown(kTargetA), c.paintA ? "n3" : "n1");
        driver().afterGuiUpdate = nullptr;
    }
}

} // namespace

} // namespace match_and_click_test
