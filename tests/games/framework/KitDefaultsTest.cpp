// What the kit does for a game that writes none of it: a game with only a Step (no IsSolved,
// ResetPlay, emitter or report code of its own) is won by its flag, put back to its whole load
// by Reset, keeps one set of element effects over loads, Resets and restores and frees them
// with itself (the sanitizers watch for leaks and use after free), and effects started on an
// event are made once, stopped and kept, freed at a Reset, a load and its end; its answers come from its
// declarations, the turned click column one the turned search finds (or none); a press and
// release within one frame is a click for the press-or-held edge; a state written solved restores
// won.
#include "MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "media/CParticleManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kit_defaults_test {
namespace
{
using framework_fixture::PaintedSprite;
using mini_game_fixture::MiniGameTest;

// Three boxes of 40 x 40 at x 0, 100, 200 of a field at (200, 200), numbered 1 to 3, each with
// an effect of `particle` 10 px above it.
std::string BoxesXml(const std::string& particle)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    for (int i = 0; i < 3; ++i)
        xml += "<Sprite><States><action>box</action><action>box</action><action>box</action><action>box</action></States><id>" +
               std::to_string(i + 1) + "</id><mutex>" + std::to_string(i + 1) + "</mutex><position x=\"" +
               std::to_string(i * 100) + "\" y=\"0\"/><particle_fx>" + particle +
               "</particle_fx><particle_fx_delta x=\"0\" y=\"-10\"/></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// A click on a box moves it 50 px down and lights it (look 3); the third box clicked wins. Its
// load turns every box a quarter: Reset must give that back too.
template <EElementEffects kEffects>
class BareGame : public CTemplateMiniGame
{
public:
    static constexpr TMiniGameRow kRow = {
        .name = "BareGame",
        .edge = EClickEdge::Release,
        .pointer = {.pick = EPointerPick::Numbered},
        .looks = EDrawnLooks::ByGame,
        .effects = kEffects,
        .kept = EKeptContainer::Points,
    };
    BareGame() : CTemplateMiniGame(kRow) {}

    bool LoadDescription(const char* path) override
    {
        const bool loaded = CTemplateMiniGame::LoadDescription(path);
        for (TSpriteStates& e : Elements())
            e.angle = 1.5f;
        return loaded;
    }
    void Step(const TMiniInput& input, float) override
    {
        if (!input.click || !input.under)
            return;
        input.under->position.y += 50.0f;
        SetElementState(input.under, 3);
        if (input.under->id == 3)
            m_Solved = true;
    }
    void KeepState(TStateKeeper& keep) override
    {
        keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
    }
    void DeclareReport(TReportSheet& sheet) override
    {
        using namespace report;
        sheet.Answer("boxes")
            .Kind("boxes")
            .Solved()
            .Flag("solvedToo", m_Solved)
            .Int("first", [this] { return long{Elements().empty() ? -1 : Elements()[0].currentState}; })
            .Rows("b", [](const TSpriteStates& e) { return e.id != 2; }, {Index(), Id(), Look(), Place()})
            .Joined("lit", [](const TSpriteStates& e) { return e.currentState == 3; }, {Id(), Place()})
            .Answer("again")
            .Rows("x", nullptr, {Mutex()}, nullptr);
    }
    CSprite* GetSprite(const std::string& name) override { return name == "box" ? box.sprite.get() : nullptr; }

    PaintedSprite box{40, 0, 0, 40, 40};
};

// A click on a box starts its effect by the kit, box 3's highlight; Step answers the kit's
// question of any effect still running.
class EventEffectsGame : public CTemplateMiniGame
{
public:
    static constexpr TMiniGameRow kRow = {
        .name = "EventEffectsGame",
        .edge = EClickEdge::Release,
        .pointer = {.pick = EPointerPick::Numbered},
        .looks = EDrawnLooks::ByGame,
        .effects = EElementEffects::OnEvent,
    };
    EventEffectsGame() : CTemplateMiniGame(kRow) {}
    void Step(const TMiniInput& input, float) override
    {
        if (input.click && input.under)
            StartRowEffect(IndexOf(input.under), input.under->id == 3);
    }
    CSprite* GetSprite(const std::string& name) override { return name == "box" ? box.sprite.get() : nullptr; }

    PaintedSprite box{40, 0, 0, 40, 40};
};

class KitDefaultsTest : public MiniGameTest
{
protected:
    KitDefaultsTest() : MiniGameTest(31, 0) {}
    void TearDown() override
    {
        MiniGameTest::TearDown();
        g_ParticleManager.DestroyAll();
    }
    // A release on box i (in the middle of where it stands now).
    template <class Game>
    void ClickBox(Game& game, int i)
    {
        const TSpriteStates& e = game.Elements()[static_cast<size_t>(i)];
        Click(200.0f + e.position.x + 20.0f, 200.0f + e.position.y + 20.0f);
    }
};

TEST_F(KitDefaultsTest, AGameOfOnlyAStepIsWonResetToItsWholeLoadAndKeepsOneSetOfEffects)
{
    const std::string kind = framework_fixture::MakeableParticleKind();
    ASSERT_FALSE(kind.empty()) << "no particle kind of the game's declarations can be made";
    struct Case
    {
        const char* name;
        EElementEffects effects;
        size_t made; // emitters the game holds while it lives
    };
    const Case cases[] = {
        {"no effects", EElementEffects::None, 0},
        {"effects at the load's place", EElementEffects::AtLoadPlace, 3},
        {"effects following their elements", EElementEffects::FollowElement, 3},
    };
    // The emitters the game holds whatever its row (its hint's and its field's), read in the first
    // case.
    size_t ownEmitters = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = g_ParticleManager.LiveCount();
        {
            std::unique_ptr<CTemplateMiniGame> game;
            switch (c.effects)
            {
            case EElementEffects::None:
                game = Enter(std::make_unique<BareGame<EElementEffects::None>>(), "boxes.xml", BoxesXml(kind), {.draws = true});
                break;
            case EElementEffects::AtLoadPlace:
                game = Enter(std::make_unique<BareGame<EElementEffects::AtLoadPlace>>(), "boxes.xml", BoxesXml(kind),
                             {.draws = true});
                break;
            case EElementEffects::FollowElement:
                game = Enter(std::make_unique<BareGame<EElementEffects::FollowElement>>(), "boxes.xml", BoxesXml(kind),
                             {.draws = true});
                break;
            case EElementEffects::OnEvent: // started by the game's rule: its own test below
                break;
            }
            ASSERT_TRUE(game);
            ASSERT_EQ(game->Elements().size(), 3u);
            if (c.effects == EElementEffects::None)
                ownEmitters = g_ParticleManager.LiveCount() - before;
            const size_t held = before + ownEmitters + c.made;
            EXPECT_EQ(g_ParticleManager.LiveCount(), held) << "each element's effect made at the load";
            for (const TSpriteStates& e : game->Elements())
                EXPECT_EQ(e.particleFx >= 0, c.made > 0);

            for (int i = 0; i < 3; ++i)
                ClickBox(*game, i);
            EXPECT_TRUE(game->IsWon()) << "won by the flag its Step set";
            EXPECT_EQ(game->Elements()[0].position.y, 50.0f);

            game->Reset();
            EXPECT_FALSE(game->IsWon());
            for (const TSpriteStates& e : game->Elements())
            {
                EXPECT_EQ(e.position.y, 0.0f) << "element " << e.id << " back where it was loaded";
                EXPECT_EQ(e.angle, 1.5f) << "element " << e.id << " as the game's own load turned it";
                EXPECT_NE(e.currentState, 3) << "element " << e.id << " no longer lit";
                EXPECT_EQ(e.particleFx >= 0, c.made > 0) << "element " << e.id << " has its effect again";
            }
            EXPECT_EQ(g_ParticleManager.LiveCount(), held) << "Reset frees the effects and makes them anew";
            char* fresh = game->Serialize();
            ASSERT_NE(fresh, nullptr);
            const std::string afterReset = fresh;
            delete[] fresh;

            ClickBox(*game, 1);
            EXPECT_EQ(game->Elements()[1].position.y, 50.0f) << "a click after the Reset";
            TSaveSubLocation record;
            game->SaveState(record);
            game->LoadDescription(desc.path.c_str());
            EXPECT_EQ(g_ParticleManager.LiveCount(), held) << "a reload frees the last load's effects";
            char* loaded = game->Serialize();
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(std::string(loaded), afterReset) << "a Reset gives the game as loaded";
            delete[] loaded;

            EXPECT_TRUE(game->RestoreFromSave(record, false));
            EXPECT_EQ(game->Elements()[1].position.y, 50.0f) << "the saved move comes back";
            EXPECT_EQ(g_ParticleManager.LiveCount(), held) << "a restore keeps one set";
            driver().Frames(3);
        }
        EXPECT_EQ(g_ParticleManager.LiveCount(), before) << "the game takes its effects with it";
    }
}

TEST_F(KitDefaultsTest, EffectsStartedOnAnEventAreMadeOnceStoppedKeptAndFreedWithTheirLoad)
{
    const std::string kind = framework_fixture::MakeableParticleKind();
    ASSERT_FALSE(kind.empty()) << "no particle kind of the game's declarations can be made";
    std::string xml = BoxesXml(kind);
    for (size_t at = xml.find("</particle_fx>"); at != std::string::npos; at = xml.find("</particle_fx>", at + 1))
        xml.insert(at + 14, "<particle_fx_highlight>" + kind + "</particle_fx_highlight>");
    const size_t before = g_ParticleManager.LiveCount();
    {
        auto game = Enter(std::make_unique<EventEffectsGame>(), "boxes.xml", xml, {.draws = true});
        const size_t own = g_ParticleManager.LiveCount();
        for (const TSpriteStates& e : game->Elements())
            EXPECT_LT(e.particleFx, 0) << "none at the load";
        EXPECT_FALSE(game->AnyRowEffectActive());

        ClickBox(*game, 0);
        ClickBox(*game, 0);
        ClickBox(*game, 2);
        EXPECT_GE(game->Elements()[0].particleFx, 0);
        EXPECT_LT(game->Elements()[0].particleFxHighlight, 0);
        EXPECT_GE(game->Elements()[2].particleFxHighlight, 0) << "box 3's highlight";
        EXPECT_LT(game->Elements()[1].particleFx, 0) << "box 2 never clicked";
        EXPECT_EQ(g_ParticleManager.LiveCount(), own + 2) << "a second start of one effect makes none";
        EXPECT_TRUE(game->AnyRowEffectActive());
        EXPECT_FALSE(game->StartRowEffect(7, false)) << "no such element";

        game->StopRowEffects();
        EXPECT_FALSE(game->AnyRowEffectActive()) << "stopped at once";
        EXPECT_EQ(g_ParticleManager.LiveCount(), own + 2) << "kept for a later start";
        EXPECT_TRUE(game->StartRowEffect(0, false));
        EXPECT_TRUE(game->AnyRowEffectActive());
        driver().Frames(3);

        game->Reset();
        EXPECT_EQ(g_ParticleManager.LiveCount(), own) << "Reset frees them and starts none";
        ClickBox(*game, 1);
        EXPECT_EQ(g_ParticleManager.LiveCount(), own + 1);
        game->LoadDescription(desc.path.c_str());
        EXPECT_EQ(g_ParticleManager.LiveCount(), own) << "a load frees them";
        ClickBox(*game, 1);
        EXPECT_EQ(g_ParticleManager.LiveCount(), own + 1);
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), before) << "the game takes its effects with it";
}

TEST_F(KitDefaultsTest, TheAnswersComeFromTheDeclaredStateAtEachQuestion)
{
    auto game = Enter(std::make_unique<BareGame<EElementEffects::None>>(), "boxes.xml", BoxesXml(""));
    const std::string start = game->ReportForTests("boxes");
    // Words in the order declared; box 2 left out of the rows, nothing lit yet.
    EXPECT_EQ(start, "kind=boxes solved=0 solvedToo=0 first=0 b0=0,1,0,200,200 b1=2,3,0,400,200 count=2 lit=-");
    ClickBox(*game, 0);
    ClickBox(*game, 2);
    EXPECT_EQ(game->ReportForTests("boxes"),
              "kind=boxes solved=1 solvedToo=1 first=3 b0=0,1,3,200,250 b1=2,3,3,400,250 count=2 lit=1:200:250+3:400:250")
        << "read at each question";
    EXPECT_EQ(game->ReportForTests("again"), "x0=1 x1=2 x2=3") << "a second answer, rows without a count";
    EXPECT_EQ(game->ReportForTests("elements").rfind("count=3 kind=template", 0), 0u)
        << "a question the sheet does not answer goes to the kit's own";
}

TEST_F(KitDefaultsTest, TheTurnedOpaqueClickReachesTheLookAsItIsTurnedOrTellsNone)
{
    struct Clicks : BareGame<EElementEffects::None>
    {
        void DeclareReport(TReportSheet& sheet) override
        {
            sheet.Answer("clicks").Rows("c", nullptr, {report::TurnedOpaqueClick()}, nullptr);
        }
    };
    auto game = Enter(std::make_unique<Clicks>(), "boxes.xml", BoxesXml(""));
    // Box 1 square, box 2 turned as its load left it (1.5), box 3 without a look.
    game->Elements()[0].angle = 0.0f;
    game->Elements()[2].statesSprites.clear();
    std::istringstream words(game->ReportForTests("clicks"));
    std::vector<engVector> clicks;
    for (std::string word; words >> word;)
    {
        engVector at;
        ASSERT_EQ(std::sscanf(word.c_str(), "c%*d=%f,%f", &at.x, &at.y), 2) << word;
        clicks.push_back(at);
    }
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(game->FindElementAtRotated(clicks[0]), 0);
    EXPECT_EQ(game->FindElementAtRotated(clicks[1]), 1) << clicks[1].x << "," << clicks[1].y;
    EXPECT_TRUE(clicks[1].x < 300.0f || clicks[1].y < 200.0f) << "off the box unturned";
    EXPECT_EQ(clicks[2], engVector(-1.0f, -1.0f));
}

TEST_F(KitDefaultsTest, APressAndReleaseWithinOneFrameIsAClickOnlyForThePressOrHeldEdge)
{
    struct Case
    {
        EClickEdge edge;
        bool clicks;
    };
    for (const Case c : {Case{EClickEdge::NewFromHeld, false}, Case{EClickEdge::NewFromPressOrHeld, true}})
    {
        SCOPED_TRACE(c.edge == EClickEdge::NewFromHeld ? "new from held" : "new from press or held");
        TMiniGameRow row;
        row.name = "EdgeProbe";
        row.edge = c.edge;
        struct Probe : CTemplateMiniGame
        {
            explicit Probe(const TMiniGameRow& r) : CTemplateMiniGame(r) {}
            void Step(const TMiniInput& input, float) override { clicks += input.click ? 1 : 0; }
            int clicks = 0;
        };
        auto game = Enter(std::make_unique<Probe>(row), "boxes.xml", BoxesXml(""), {.frames = 2});
        driver().MoveMouse(220, 220);
        driver().ButtonDown();
        driver().ButtonUp();
        driver().Frame();
        driver().Frames(2);
        EXPECT_EQ(game->clicks, c.clicks ? 1 : 0);
    }
}
// A win its Step told by a flag: the state written solved says so, and a restore of it is won
// (nothing else tells the layout of two boxes moved from one of three); a state written before
// the win, or a mark the text does not carry as written or on a text that cannot be read,
// restores unsolved.
TEST_F(KitDefaultsTest, AStateWrittenSolvedRestoresWonAndNoOtherStateIsMarked)
{
    auto game = Enter(std::make_unique<BareGame<EElementEffects::None>>(), "boxes.xml", BoxesXml(""));
    ClickBox(*game, 0);
    TSaveSubLocation before;
    game->SaveState(before);
    EXPECT_EQ(before.StateText().find("solved"), std::string::npos) << "an unsolved state is written as before";
    ClickBox(*game, 2);
    ASSERT_TRUE(game->IsWon());
    TSaveSubLocation won;
    game->SaveState(won);
    EXPECT_NE(won.StateText().find("<Serialize solved=\"1\""), std::string::npos) << won.StateText();

    std::string moved = won.StateText();
    moved.replace(moved.find(" solved=\"1\""), 11, " solved=\"0\"");
    struct Case
    {
        const char* name;
        std::string text;
        bool won;
    };
    const Case cases[] = {
        {"written solved", won.StateText(), true},
        {"written before the win", before.StateText(), false},
        {"marked other than solved", moved, false},
        {"marked on a text cut short", "<Serialize solved=\"1\"><eng_vec_array size=", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSaveSubLocation record = won;
        record.m_TextA = record.m_SceneText1 = record.m_SceneText3 = c.text;
        auto restored = std::make_unique<BareGame<EElementEffects::None>>();
        restored->SetDescription(&desc);
        restored->RestoreFromSave(record, false);
        EXPECT_EQ(restored->IsWon(), c.won);
        TSaveSubLocation again;
        restored->SaveState(again);
        if (c.won)
        {
            EXPECT_EQ(again.StateText(), won.StateText()) << "a restored win is written as it was read";
        }
    }
}
} // namespace
} // namespace kit_defaults_test
