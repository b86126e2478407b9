// The lamp tiles and the picture, a field at (100, 100): looks of 40 x 40 drawn about their
// place; tiles 1 to 4 (mutex 10, three states) laid out by the ragged table "1|2|3" / "4", at
// (0, 0), (50, 0), (100, 0) and (0, 50); lamps 21 to 23 (mutex 20, paint 1 to 3); pieces 31
// and 32 (mutex 30) at (300, 100) and (300, 250), freed by lamps 21 and 22, wanting 0 degrees.
// - a press advances the tile and its neighbours of the table (none past a ragged row's end),
//   3 going to 1; tiles made one state light that state's lamps (none when already lit) and
//   open the piece stage;
// - a held piece follows the pointer; released within 0.26 rad of its angle (also across 0) it
//   snaps exactly, 0.27 rad away it does not and the stage stays; all turnable pieces right:
//   back to the tiles while another piece is wrong, else won (the solved flag on the next frame);
//   a lamp that frees no wrong piece gives the tiles back at once;
// - saved while turning, the piece stage is kept; restored to the same bytes; an unknown stage or
//   an unsound "brush" is refused with a log line; Reset gives the start back;
// - table ids, tiles outside the table and piece keys naming nothing are logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/board/CSwitchPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace switch_picture_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Picture : public framework_fixture::SquareLooks<CSwitchPicture>
{
public:
    Picture() : SquareLooks(40) {}
};

std::string Looks(int count)
{
    std::string looks = "<States>";
    for (int i = 0; i < count; ++i)
        looks += "<action>sq</action>";
    return looks + "</States>";
}

struct TLayout
{
    std::vector<int> tiles = {1, 1, 1, 1};
    std::vector<std::string> rows = {"1|2|3", "4"};
    int key2 = 22;
    int first2 = 90;
};

std::string Description(const TLayout& l)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<random_objects size=\"" + std::to_string(l.rows.size()) + "\">";
    for (const std::string& row : l.rows)
        xml += "<action>" + row + "</action>";
    xml += "</random_objects>\n<Sprites_Desc_States>\n";
    const float places[4][2] = {{0, 0}, {50, 0}, {100, 0}, {0, 50}};
    for (size_t t = 0; t < l.tiles.size(); ++t)
        xml += "<Sprite>" + Looks(10) + XmlTag("id", std::to_string(t + 1)) + "<mutex>10</mutex><sequence>3</sequence>" +
               XmlTag("brush", std::to_string(l.tiles[t])) + XmlPoint("position", places[t][0], places[t][1]) + "</Sprite>\n";
    for (int lamp = 0; lamp < 3; ++lamp)
        xml += "<Sprite>" + Looks(3) + XmlTag("id", std::to_string(21 + lamp)) + "<mutex>20</mutex><brush>1</brush><sequence>1</sequence>" +
               XmlTag("paint", std::to_string(lamp + 1)) + XmlPoint("position", static_cast<float>(50 * lamp), 400) + "</Sprite>\n";
    xml += "<Sprite>" + Looks(3) + "<id>31</id><mutex>30</mutex><first_angle>90</first_angle><need_angle>0</need_angle>" +
           XmlPoint("need_position", 21, 2) + XmlPoint("position", 300, 100) + "</Sprite>\n";
    xml += "<Sprite>" + Looks(3) + "<id>32</id><mutex>30</mutex>" + XmlTag("first_angle", std::to_string(l.first2)) +
           "<need_angle>0</need_angle>" + XmlPoint("need_position", static_cast<float>(l.key2), 2) + XmlPoint("position", 300, 250) +
           "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwitchPictureTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Picture> Start(const TLayout& l = TLayout())
    {
        auto game = Enter(std::make_unique<Picture>(), "picture.xml", Description(l), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Picture& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
    // Piece `id` held, turned to point at `angle` (0 up, clockwise) and, unless `keepHeld`,
    // released there.
    void Turn(Picture& game, int id, float angle, bool keepHeld = false)
    {
        const TSpriteStates& e = game.E(id);
        const float cx = e.position.x + 100.0f, cy = e.position.y + 100.0f;
        driver().MoveMouse(static_cast<int>(cx), static_cast<int>(cy));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().MoveMouse(static_cast<int>(std::lround(cx + 150.0f * std::sin(angle))),
                           static_cast<int>(std::lround(cy - 150.0f * std::cos(angle))));
        driver().Frames(2);
        if (keepHeld)
            return;
        driver().ButtonUp();
        driver().Frames(2);
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
    std::vector<int> Brushes(Picture& game)
    {
        return {game.E(1).brush, game.E(2).brush, game.E(3).brush, game.E(4).brush};
    }
};
} // namespace

TEST_F(SwitchPictureTest, APressAdvancesTheTileAndItsTableNeighboursAndOneStateLightsItsLamps)
{
    TLayout l;
    l.tiles = {3, 3, 2, 1};
    auto game = Start(l);
    // Tile 4 ends its ragged row: its neighbour is tile 1 above, not tile 2 beside it.
    Press(*game, 4);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{1, 3, 2, 2}));
    // Tile 2: itself and 1 and 3 (no cell below it in the short row).
    Press(*game, 2);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{2, 1, 3, 2}));
    EXPECT_EQ(game->Phase(), CSwitchPicture::kTiles);
    // Tile 1 and its neighbours twice: 2 3 1, 3 1 2; then on to all four at 2, which lights
    // lamp 22 alone.
    Press(*game, 1);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{3, 2, 3, 3}));
    Press(*game, 1);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{1, 3, 3, 1})) << "3 goes to 1";
    for (int id : {4, 3, 3})
        Press(*game, id);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(game->E(21).brush, 1);
    EXPECT_EQ(game->E(23).brush, 1);
    EXPECT_EQ(game->E(22).brush, 2);
    EXPECT_EQ(game->E(22).currentState, 1) << "lit: the lamp's second block";
    EXPECT_EQ(game->Phase(), CSwitchPicture::kPieces);
    EXPECT_TRUE(game->IsTurnable(game->E(32)));
    EXPECT_FALSE(game->IsTurnable(game->E(31)));
}

TEST_F(SwitchPictureTest, AStateWhoseLampIsLitLightsNothingAndTheTilesStay)
{
    TLayout l;
    l.tiles = {2, 1, 1, 1};
    auto game = Start(l);
    game->E(21).brush = 2;
    for (int id : {3, 3, 3})
        Press(*game, id);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{2, 1, 1, 1})) << "three presses go round";
    for (int id : {2, 2, 3})
        Press(*game, id);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(game->Phase(), CSwitchPicture::kTiles) << "lamp 21 was lit already";
}

TEST_F(SwitchPictureTest, ReleasedWithinTheToleranceAPieceSnapsExactlyAlsoAcrossZero)
{
    struct TCase
    {
        float angle;
        bool snaps;
    };
    const TCase cases[] = {{0.25f, true}, {kTwoPi - 0.25f, true}, {0.27f, false}, {kTwoPi - 0.27f, false}};
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.angle);
        TLayout l;
        l.tiles = {3, 3, 1, 3};
        auto game = Start(l);
        Press(*game, 1);
        ASSERT_EQ(game->Phase(), CSwitchPicture::kPieces);
        Turn(*game, 31, c.angle, true);
        EXPECT_EQ(game->Phase(), CSwitchPicture::kTurning);
        EXPECT_NEAR(GetAngularDistance(game->E(31).angle, c.angle), 0.0f, 0.01f) << "the piece follows the pointer";
        driver().ButtonUp();
        driver().Frames(2);
        if (c.snaps)
        {
            EXPECT_EQ(game->E(31).angle, 0.0f);
            EXPECT_EQ(game->Phase(), CSwitchPicture::kTiles) << "piece 32 is still wrong: back to the tiles";
        }
        else
        {
            EXPECT_NEAR(GetAngularDistance(game->E(31).angle, 0.0f), 0.27f, 0.01f);
            EXPECT_EQ(game->Phase(), CSwitchPicture::kPieces);
        }
    }
}

TEST_F(SwitchPictureTest, AllPiecesRightWinAndALampFreeingNoWrongPieceGivesTheTilesBack)
{
    TLayout l;
    l.tiles = {3, 3, 1, 3};
    auto game = Start(l);
    Press(*game, 1);
    Turn(*game, 31, 0.1f);
    EXPECT_EQ(game->Phase(), CSwitchPicture::kTiles);
    // All 3: lamp 23 frees nothing, so the tiles come back at once.
    for (int id : {3, 3, 4, 4})
        Press(*game, id);
    ASSERT_EQ(Brushes(*game), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(game->E(23).brush, 2);
    EXPECT_EQ(game->Phase(), CSwitchPicture::kTiles);
    // All 2: lamp 22 frees piece 32; turned right, the picture is whole.
    for (int id : {3, 3, 4, 4})
        Press(*game, id);
    ASSERT_EQ(game->Phase(), CSwitchPicture::kPieces) << ::testing::PrintToString(Brushes(*game));
    Press(*game, 31);
    EXPECT_EQ(game->Turning(), -1) << "a right piece is not taken again";
    Turn(*game, 32, 6.2f);
    EXPECT_EQ(game->E(32).angle, 0.0f);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SwitchPictureTest, SavedWhileTurningThePieceStageIsKeptAndUnsoundValuesAreRefused)
{
    TLayout l;
    l.tiles = {3, 3, 1, 3};
    const std::string xml = Description(l);
    auto game = Start(l);
    Press(*game, 1);
    Turn(*game, 31, 1.0f, true);
    ASSERT_EQ(game->Phase(), CSwitchPicture::kTurning);
    const std::string saved = SavedText(*game);
    driver().ButtonUp();
    driver().Frames(2);
    EXPECT_NE(saved.find("<eng_vec_array size=\"10\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<x>5</x>"), std::string::npos) << "turning is kept as the piece stage";

    const auto restore = [&](const std::string& text, bool* took = nullptr) {
        auto copy = std::make_unique<Picture>();
        desc.path = folder.Write("picture.xml", xml);
        copy->SetDescription(&desc);
        copy->LoadDescription(desc.path.c_str());
        const bool read = copy->Deserialize(text.c_str());
        if (took)
            *took = read;
        return copy;
    };
    auto copy = restore(saved);
    EXPECT_EQ(copy->Phase(), CSwitchPicture::kPieces);
    EXPECT_EQ(copy->E(21).brush, 2);
    EXPECT_NEAR(copy->E(31).angle, 1.0f, 0.01f);
    EXPECT_EQ(SavedText(*copy), saved);

    // The first item whose x is `from`, its x made `to`.
    const auto replacedFirst = [&](const std::string& from, const std::string& to) {
        const std::string was = "<eng_vector x=\"" + from + "\" y=\"0\">\n            <x>" + from + "</x>";
        std::string text = saved;
        const size_t at = text.find(was);
        if (at != std::string::npos)
            text.replace(at, was.size(), "<eng_vector x=\"" + to + "\" y=\"0\">\n            <x>" + to + "</x>");
        return text;
    };
    NewLog();
    auto unknown = restore(replacedFirst("5", "7"));
    EXPECT_EQ(unknown->Phase(), CSwitchPicture::kTiles);
    EXPECT_NE(NewLog().find("CSwitchPicture game_n=9: the saved play state 7"), std::string::npos);
    // Tile 1's brush (the first element's item, after the stage) made 9: past its three states.
    auto unsound = restore(replacedFirst("1", "9"));
    EXPECT_EQ(unsound->E(1).brush, 3) << "kept as loaded";
    EXPECT_NE(NewLog().find("the saved brush"), std::string::npos);
    bool took = true;
    auto foreign = restore("<Serialise/>", &took);
    EXPECT_FALSE(took);

    game->Reset();
    EXPECT_EQ(Brushes(*game), (std::vector<int>{3, 3, 1, 3}));
    EXPECT_EQ(game->E(21).brush, 1);
    EXPECT_FLOAT_EQ(game->E(31).angle, kPi / 2.0f);
    EXPECT_EQ(game->Phase(), CSwitchPicture::kTiles);
}

TEST_F(SwitchPictureTest, TableIdsTilesOutsideTheTableAndPieceKeysNamingNothingAreLogged)
{
    TLayout l;
    l.rows = {"1|2|77"};
    l.key2 = 99;
    NewLog();
    auto game = Start(l);
    const std::string log = NewLog();
    for (const char* line : {"CSwitchPicture game_n=9: random_objects row 0 names id=77", "the tile id=3 is not in the layout",
                             "the tile id=4 is not in the layout", "(id 99)"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;
    Press(*game, 4);
    EXPECT_EQ(Brushes(*game), (std::vector<int>{1, 1, 1, 2})) << "outside the table: no neighbours";
}

} // namespace switch_picture_test
