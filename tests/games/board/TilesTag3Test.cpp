// The sliding blocks around a gap, a field at (100, 100): cells of 64 x 48 from (40, 30) of the
// field, pieces painted as squares of 64 about their place (a click at a piece's place reaches
// it), positions given in cells:
// - a block touching the gap in its row or column slides into it by the cells of both; the
//   others are refused and keep their look;
// - with every key (mutex 2000) on its cell the win effect plays, and the game is solved only
//   once it has stopped; the effect is made once a game, not at each load;
// - a save in mid-glide ends it, restored to the same bytes; a restored home layout is won;
// - bad input: no gap, cells of no size, a speed of 0, a block of no cells.
#include "../collect/CollectFixture.h"

#include "games/mini/board/CTag3.h"
#include "media/CParticleManager.h"

#include <string>
#include <vector>

namespace tiles_tag3_test {

using namespace collect_fixture;
using framework_fixture::SavedText;

namespace
{
using Tag3 = Painted<CTag3>;

constexpr float kW = 64.0f;
constexpr float kH = 48.0f;

struct TPiece
{
    int id;
    int mutex;
    int column;
    int row;
    int columns = 1;
    int rows = 1;
    std::string extra = "";
};

std::string Rect(int columns, int rows)
{
    return "<rect><x1>" + std::to_string(columns) + "</x1><y1>" + std::to_string(rows) + "</y1></rect>";
}

std::string Board(const std::vector<TPiece>& pieces, const std::string& head = "",
                  const std::string& cells = "<width_segment>64</width_segment><height_segment>48</height_segment>")
{
    std::vector<std::string> elements;
    for (const TPiece& p : pieces)
        elements.push_back(Element(p.id, p.mutex, "square", static_cast<float>(p.column), static_cast<float>(p.row),
                                   Rect(p.columns, p.rows) + "<press_sound>snd_press</press_sound>" +
                                       (p.extra.find("<speed>") == std::string::npos ? std::string("<speed>2</speed>") : "") +
                                       p.extra));
    return Description(elements, Point("border_local_position", 40, 30) + cells + "<sound_win>snd_win</sound_win>" + head);
}

class TilesTag3Test : public CollectTest
{
protected:
    static engVector Pixel(float column, float row) { return engVector(40.0f + kW * column, 30.0f + kH * row); }
    void ClickPiece(Tag3& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(100.0f + e.position.x, 100.0f + e.position.y);
    }
    bool Rest(CTag3& game)
    {
        return RunWhile([&] { return game.Phase() == CTag3::kGliding; });
    }
    static void ExpectCell(Tag3& game, int id, float column, float row, const char* what)
    {
        EXPECT_FLOAT_EQ(game.E(id).position.x, Pixel(column, row).x) << what << " (id " << id << ")";
        EXPECT_FLOAT_EQ(game.E(id).position.y, Pixel(column, row).y) << what << " (id " << id << ")";
    }
};

} // namespace

TEST_F(TilesTag3Test, ABlockSlidesIntoTheGapByTheCellsOfBothAndOthersAreRefused)
{
    struct Case
    {
        const char* what;
        std::vector<TPiece> pieces;
        int clicked;
        bool moves;
        float blockTo[2];
        float gapTo[2];
    };
    const Case cases[] = {
        {"a two-cell block right of a one-cell gap moves one cell left",
         {{1, 1, 2, 0, 2, 1}, {9, 1000, 1, 0}}, 1, true, {1, 0}, {3, 0}},
        {"a block left of a two-cell gap moves two cells right",
         {{1, 1, 0, 0}, {9, 1000, 1, 0, 2, 1}}, 1, true, {2, 0}, {0, 0}},
        {"a tall block below a gap moves up",
         {{1, 1, 1, 1, 1, 2}, {9, 1000, 1, 0}}, 1, true, {1, 0}, {1, 2}},
        {"a block of another height in the row never moves",
         {{1, 1, 2, 0, 1, 2}, {9, 1000, 1, 0}}, 1, false, {2, 0}, {1, 0}},
        {"a block two cells away never moves",
         {{1, 1, 3, 0}, {9, 1000, 1, 0}}, 1, false, {3, 0}, {1, 0}},
        {"the gap itself never moves",
         {{1, 1, 2, 0}, {9, 1000, 1, 0}}, 9, false, {2, 0}, {1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Tag3>(Board(c.pieces));
        ClickPiece(*game, c.clicked);
        EXPECT_EQ(game->Phase(), c.moves ? CTag3::kGliding : CTag3::kIdle);
        ASSERT_TRUE(Rest(*game));
        ExpectCell(*game, 1, c.blockTo[0], c.blockTo[1], "the block");
        ExpectCell(*game, 9, c.gapTo[0], c.gapTo[1], "the gap");
        EXPECT_NE(game->E(c.clicked).currentState, 3) << "no piece stays clicked";
    }
}

TEST_F(TilesTag3Test, TheKeysHomeStartTheWinEffectAndTheGameIsSolvedOnlyOnceItHasStopped)
{
    const std::string kind = framework_fixture::MakeableParticleKind();
    // Key 5 at cell 2 wants cell 1, the gap at cell 1; another key already home at (0, 1).
    std::vector<TPiece> pieces = {{5, 2000, 2, 0, 1, 1, "<need_position x=\"1\" y=\"0\"/>"},
                                  {6, 2000, 0, 1, 1, 1, "<need_position x=\"0\" y=\"1\"/>"},
                                  {9, 1000, 1, 0}};
    auto game = Started<Tag3>(Board(pieces, kind.empty() ? "" : "<back_fx>" + kind + "</back_fx>" + Point("back_fx_pos", 50, 60)));
    const int handle = game->WinEffect().Handle();
    EXPECT_EQ(game->WinEffect().Exists(), !kind.empty());
    ClickPiece(*game, 5);
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(game->Phase(), CTag3::kWinning);
    if (!kind.empty())
    {
        EXPECT_TRUE(game->WinEffect().IsActive());
        EXPECT_FALSE(game->IsWon()) << "not while the effect plays";
        g_ParticleManager.StopEmitter(handle, true);
    }
    driver().Frame();
    EXPECT_TRUE(game->IsWon());

    // A load again (as a restore loads) keeps the effect made once.
    auto again = Started<Tag3>(Board(pieces, kind.empty() ? "" : "<back_fx>" + kind + "</back_fx>"));
    const int first = again->WinEffect().Handle();
    again->LoadDescription(desc.path.c_str());
    EXPECT_EQ(again->WinEffect().Handle(), first);
}

TEST_F(TilesTag3Test, AKeyAwayKeepsTheGameUnsolvedWhateverElseIsHome)
{
    std::vector<TPiece> pieces = {{5, 2000, 2, 0, 1, 1, "<need_position x=\"3\" y=\"0\"/>"},
                                  {6, 2000, 0, 1, 1, 1, "<need_position x=\"0\" y=\"1\"/>"},
                                  {9, 1000, 1, 0}};
    auto game = Started<Tag3>(Board(pieces));
    ClickPiece(*game, 5);
    ASSERT_TRUE(Rest(*game));
    driver().Frames(3);
    EXPECT_EQ(game->Phase(), CTag3::kIdle);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(TilesTag3Test, ASaveInMidGlideEndsItAndARestoredHomeLayoutIsWon)
{
    std::vector<TPiece> pieces = {{5, 2000, 2, 0, 1, 1, "<need_position x=\"1\" y=\"0\"/>"}, {9, 1000, 1, 0}};
    auto game = Started<Tag3>(Board(pieces));
    ClickPiece(*game, 5);
    ASSERT_EQ(game->Phase(), CTag3::kGliding);
    const std::string saved = SavedText(*game);
    EXPECT_NE(game->Phase(), CTag3::kGliding) << "the save ended the glide";
    ExpectCell(*game, 5, 1, 0, "the key");
    ExpectCell(*game, 9, 2, 0, "the gap");
    EXPECT_TRUE(game->IsWon()) << "the save ran the win (no effect) to its end";
    EXPECT_NE(saved.find("solved=\"1\""), std::string::npos) << saved;

    auto copy = Started<Tag3>(Board(pieces));
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    ExpectCell(*copy, 5, 1, 0, "the restored key");
    EXPECT_TRUE(copy->IsWon());
    EXPECT_EQ(SavedText(*copy), saved);

    // A save of the home layout without its mark is won too, on its first update.
    auto plain = Started<Tag3>(Board(pieces));
    std::string unmarked = saved;
    unmarked.erase(unmarked.find(" solved=\"1\""), 11);
    ASSERT_TRUE(plain->Deserialize(unmarked.c_str()));
    EXPECT_FALSE(plain->IsWon());
    driver().Frame();
    EXPECT_TRUE(plain->IsWon());

    auto reset = Started<Tag3>(Board(pieces));
    const std::string loaded = SavedText(*reset);
    ClickPiece(*reset, 5);
    reset->Reset();
    driver().Frames(30);
    EXPECT_EQ(SavedText(*reset), loaded) << "Reset in mid-glide puts the load back";
}

TEST_F(TilesTag3Test, BadInputIsLoggedAndTheGamePlaysAsLoaded)
{
    NewLog();
    {
        auto game = Started<Tag3>(Board({{1, 1, 2, 0}, {2, 1, 1, 0}}));
        EXPECT_NE(NewLog().find("mutex 1000"), std::string::npos);
        ClickPiece(*game, 2);
        EXPECT_EQ(game->Phase(), CTag3::kIdle) << "without a gap nothing moves";
    }
    {
        auto game = Started<Tag3>(Board({{5, 2000, 0, 0, 1, 1, "<need_position x=\"0\" y=\"0\"/>"}, {9, 1000, 1, 0}}, "",
                                        "<width_segment>0</width_segment><height_segment>48</height_segment>"));
        EXPECT_NE(NewLog().find("width_segment"), std::string::npos);
        EXPECT_FALSE(game->AreKeysPlaced()) << "a cell of no size places no key";
    }
    {
        auto game = Started<Tag3>(Board({{1, 1, 2, 0, 1, 1, "<speed>0</speed>"}, {3, 1, 0, 2, 0, 1}, {9, 1000, 1, 0}}));
        const std::string log = NewLog();
        EXPECT_NE(log.find("speed of element 1"), std::string::npos) << log;
        EXPECT_NE(log.find("element 3 spans 0 x 1"), std::string::npos) << log;
        ClickPiece(*game, 1);
        ASSERT_TRUE(Rest(*game));
        ExpectCell(*game, 1, 1, 0, "the block without speed");
    }
}

} // namespace tiles_tag3_test
