// The diagonal beam across clicked mirrors: a field at (100, 100), the beam's field its 600 x 400
// from there, looks painted squares of 64 x 64 (hot spot in the middle). The source (with a
// look, last in the list, so that it lies over what the beam reaches) starts at (50, 50) going
// down and right (direction 0) onto the mirror at (200, 200); its beam is a particle kind of the
// game's declarations.
// - a mirror's class turns the beam by the table, a turn of 4 eighths being class 0, and once
//   however long the beam stays on it;
// - "step" 0 moves one unit an update; the target wins and holds the head;
// - clicks: within the start delay nothing, on the target or the source nothing, on a mirror a
//   turn and a new beam from the source;
// - the saved angles; a missing source or beam kind is logged and nothing travels.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CGameMirror.h"
#include "media/CParticleManager.h"

#include <cmath>

namespace mirror_beam_test {

using namespace collect_fixture;

namespace
{
using Beam = Painted<CGameMirror>;

constexpr int kMirrorIndex = 0;

std::string Mirror(int firstState, float x = 200, float y = 200)
{
    return Element(10, CGameMirror::kMirror, "square", x, y, Tag("first_state", firstState));
}

std::string Target(float x, float y) { return Element(20, CGameMirror::kTarget, "square", x, y, ""); }

std::string Source(const std::string& kind)
{
    return Element(30, CGameMirror::kSource, "square", 50, 50, Tag("first_state", 0) + "<particle_fx>" + kind + "</particle_fx>");
}

std::string Head(float step)
{
    return "<points size=\"2\">" + Point("point", 0, 0) + Point("point", 600, 400) + "</points><step>" + Num(step) + "</step>";
}

class MirrorBeamTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        kind = framework_fixture::MakeableParticleKind();
        ASSERT_FALSE(kind.empty()) << "no particle kind of the game's declarations can be made";
    }
    void TearDown() override
    {
        CollectTest::TearDown();
        g_ParticleManager.DestroyAll();
    }
    std::unique_ptr<Beam> Start(const std::vector<std::string>& elements, float step = 300, bool ready = true)
    {
        return Started<Beam>(Description(elements, Head(step)), ready);
    }
    std::vector<std::string> Board(int firstState, float targetX = 560, float targetY = 360)
    {
        return {Mirror(firstState), Target(targetX, targetY), Source(kind)};
    }
    std::string kind;
};
} // namespace

TEST_F(MirrorBeamTest, AMirrorsClassTurnsTheBeamByTheTableOnceHoweverLongItStaysOnIt)
{
    struct TCase
    {
        int firstState;
        int direction;
    };
    // Class 0 level, 1 lets direction 0 pass, 2 upright, 3 sends it back; 4 eighths are class 0.
    for (const TCase& c : {TCase{0, 3}, TCase{1, 0}, TCase{2, 1}, TCase{3, 2}, TCase{4, 3}, TCase{6, 1}})
    {
        auto game = Start(Board(c.firstState));
        ASSERT_TRUE(RunWhile([&] { return game->m_LastMirror != kMirrorIndex; })) << c.firstState;
        EXPECT_EQ(game->m_Direction, c.direction) << c.firstState;
        EXPECT_EQ(game->E(30).position, engVector(200, 200)) << "the head jumps to the mirror's middle";
        driver().Frames(3);
        EXPECT_EQ(game->m_Direction, c.direction) << "turned once on the mirror: " << c.firstState;
    }
    EXPECT_EQ(CGameMirror::Reflected(-1, 2), -1);
    EXPECT_EQ(CGameMirror::Reflected(1, -1), 1) << "a negative class leaves the direction";
}

TEST_F(MirrorBeamTest, EightClicksBringAMirrorBackToItsClassAndEachSendsANewBeamFromTheSource)
{
    auto game = Start(Board(1));
    driver().Frames(10);
    ASSERT_NE(game->E(30).position, engVector(50, 50));
    for (int click = 1; click <= 8; ++click)
    {
        ClickAndLeave(300, 300);
        EXPECT_EQ(CGameMirror::MirrorClass(game->E(10).angle), (1 + click) % 4) << click;
    }
    EXPECT_NEAR(game->E(10).angle, 9 * 0.7853982f, 1e-4f) << "never wrapped";
    // A click brings the head home; the beam starts again on the next update.
    ClickAndLeave(300, 300);
    game->m_Beam.Stop(true);
    ClickAndLeave(300, 300);
    EXPECT_LT((game->E(30).position - engVector(50, 50)).Length(), 20.0f);
    EXPECT_EQ(game->m_LastMirror, -1);
}

TEST_F(MirrorBeamTest, StepZeroMovesOneUnitAnUpdateAndTheTargetWinsAndHoldsTheHead)
{
    auto game = Start({Mirror(0, 500, 100), Target(100, 100), Source(kind)}, 0);
    driver().Frame();
    const engVector before = game->E(30).position;
    driver().Frame(0.016f);
    const engVector once = game->E(30).position;
    driver().Frame(0.5f);
    EXPECT_NEAR((once - before).Length(), 1.0f, 0.01f);
    EXPECT_NEAR((game->E(30).position - once).Length(), 1.0f, 0.01f) << "whatever the frame time";
    // The head reaches the target's picture at (68, 68).
    ASSERT_TRUE(RunWhile([&] { return !game->IsWon(); }, 100));
    driver().Frames(5);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->E(30).position, engVector(100, 100));
}

TEST_F(MirrorBeamTest, ClicksWithinTheDelayOrOnTheTargetOrTheSourceChangeNothing)
{
    auto early = Start(Board(0), 300, false);
    ClickAndLeave(300, 300);
    EXPECT_FLOAT_EQ(early->E(10).angle, 0.0f) << "within 700 ms of the load";

    auto game = Start(Board(0, 300, 300));
    driver().Frames(5);
    const engVector head = game->E(30).position;
    ClickAndLeave(400, 400);
    EXPECT_FLOAT_EQ(game->E(10).angle, 0.0f);
    EXPECT_GT((game->E(30).position - head).Length(), 5.0f) << "the beam went on";
}

TEST_F(MirrorBeamTest, TheSavedAnglesComeBackAndUnsoundOnesAreRefused)
{
    auto game = Start(Board(2));
    ClickAndLeave(300, 300);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<float_array size=\"3\">"), std::string::npos) << text;

    auto restored = Start(Board(0));
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_NEAR(restored->E(10).angle, 3 * 0.7853982f, 1e-6f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    auto other = Start(Board(0));
    EXPECT_TRUE(other->Deserialize("<Serialize><float_array size=\"1\"><param>nan</param></float_array></Serialize>"));
    EXPECT_FLOAT_EQ(other->E(10).angle, 0.0f);
    EXPECT_NE(Log().find("CGameMirror game_n=9: the saved angle"), std::string::npos) << Log();
    EXPECT_FALSE(other->Deserialize("<serialize><float_array size=\"1\"><param>1</param></float_array></serialize>"));
    EXPECT_FALSE(other->Deserialize("not xml"));
}

TEST_F(MirrorBeamTest, AMissingSourceOrBeamKindIsLoggedAndMirrorsStillTurn)
{
    auto lone = Start({Mirror(0), Target(560, 360)});
    EXPECT_NE(NewLog().find("CGameMirror game_n=9: the description has no beam source (mutex 3)"), std::string::npos) << Log();
    ClickAndLeave(300, 300);
    EXPECT_NEAR(lone->E(10).angle, 0.7853982f, 1e-6f);
    driver().Frames(10);
    EXPECT_FALSE(lone->IsWon());

    auto dark = Start({Mirror(0), Target(560, 360), Source("no_such_kind")});
    EXPECT_NE(NewLog().find("particle_fx"), std::string::npos) << Log();
    driver().Frames(10);
    EXPECT_EQ(dark->E(30).position, engVector(50, 50)) << "no beam travels";
    EXPECT_EQ(dark->m_Direction, -1);
}

} // namespace mirror_beam_test
