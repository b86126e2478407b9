// The plates, a field at (100, 100): plates of 40 x 40 (mutex 10, "sequence" 3: looks 1 to 3
// empty, 4 to 6 loaded) on y 100 at x 100, 160, ...; plate 1 loaded, linked to 2, 2 to 3, 3 to
// 4; an element of mutex 5 below them; a pause of 0.5 s; Reset loads plate 1.
// - a move pressed from the giver (from the taker: the Reset case), the pause, the giver gone; the second pause taking
//   a press at once; a press in the first pause ignored; a wrong pair selects the second; the
//   last move clears the table and wins; mutex 5 only lights;
// - Reset after the win: the table back, solved kept, hover off while the old move pends;
// - the saved loads and shown flags restored and saved again the same; fewer items; odd loads;
// - input from 700 ms; lacks logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/board/CPlate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace plate_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

using Table = framework_fixture::SquareLooks<CPlate>;

struct TPlate
{
    int id;
    int brush;
    int paint;
};

std::string Description(const std::vector<TPlate>& plates, const std::string& head = "<pause_time>0.5</pause_time>"
                                                                                      "<gun_default_strings>1</gun_default_strings>")
{
    std::string looks = "<States>";
    for (int i = 0; i < 7; ++i)
        looks += "<action>sq</action>";
    looks += "</States>";
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    float x = 100.0f;
    for (const TPlate& p : plates)
    {
        xml += "<Sprite>" + looks + XmlTag("id", std::to_string(p.id)) + "<mutex>10</mutex><sequence>3</sequence>" +
               XmlTag("brush", std::to_string(p.brush)) + XmlTag("paint", std::to_string(p.paint)) +
               XmlPoint("position", x, 100) + "</Sprite>\n";
        x += 60.0f;
    }
    xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States><id>50</id>"
           "<mutex>5</mutex><brush>1</brush>" +
           XmlPoint("position", 100, 250) + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

const std::vector<TPlate> kChain = {{1, 2, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 1}};

class PlateTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Table> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Table>(), "plates.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Table& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
    // The pause runs out.
    void Pause() { driver().Frames(32); }
    static int Index(Table& game, int id) { return game.IndexOf(&game.E(id)); }
};
} // namespace

TEST_F(PlateTest, LoadsPassAlongLinksAfterAPauseAndTheLastMoveClearsTheTable)
{
    auto game = Start(Description(kChain));
    EXPECT_EQ(game->E(1).currentState, 1);
    // The giver first: 1 to 2.
    Press(*game, 1);
    EXPECT_EQ(game->SelectedPlate(), Index(*game, 1));
    Press(*game, 1);
    EXPECT_EQ(game->E(1).currentState, 3) << "pressed again: still selected";
    Press(*game, 2);
    EXPECT_EQ(game->Phase(), CPlate::kMoving);
    EXPECT_EQ(game->PendingPlate(), Index(*game, 2));
    Press(*game, 3);
    EXPECT_EQ(game->PendingPlate(), Index(*game, 2)) << "a press in the pause is ignored";
    Pause();
    EXPECT_FALSE(game->E(1).visible);
    EXPECT_EQ(game->E(2).brush, 2);
    EXPECT_EQ(game->E(2).currentState, 3) << "the taker selected, in its loaded block";
    EXPECT_EQ(game->SelectedPlate(), Index(*game, 2));
    EXPECT_EQ(game->Phase(), CPlate::kMoving) << "the second pause";
    // A press in the second pause is taken at once: the taker 3 pressed after the giver 2.
    Press(*game, 3);
    EXPECT_EQ(game->PendingPlate(), Index(*game, 3));
    Pause();
    Pause();
    ASSERT_EQ(game->Phase(), CPlate::kIdle);
    // Plate 3 stays selected: a press on its link moves the load.
    Press(*game, 4);
    EXPECT_EQ(game->PendingPlate(), Index(*game, 4));
    Pause();
    EXPECT_FALSE(game->E(3).visible || game->E(4).visible) << "two left: both go";
    EXPECT_EQ(game->Phase(), CPlate::kWon);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PlateTest, AWrongPairSelectsTheSecondAndOtherElementsOnlyLight)
{
    auto game = Start(Description(kChain));
    Press(*game, 3);
    Press(*game, 1);
    EXPECT_EQ(game->Phase(), CPlate::kIdle);
    EXPECT_EQ(game->SelectedPlate(), Index(*game, 1));
    EXPECT_EQ(game->E(3).currentState, 1);
    EXPECT_EQ(game->E(1).currentState, 3);
    driver().MoveMouse(200, 350);
    driver().Frame();
    EXPECT_EQ(game->E(50).currentState, 2);
    ClickAndLeave(200, 350);
    EXPECT_EQ(game->E(50).currentState, 1);
    EXPECT_EQ(game->SelectedPlate(), Index(*game, 1)) << "a press on it changes nothing";
}

TEST_F(PlateTest, ResetAfterTheWinSetsTheTableBackAndKeepsTheSolvedFlag)
{
    // The taker pressed first, then the loaded plate naming it.
    auto game = Start(Description({{1, 2, 2}, {2, 1, 1}}));
    Press(*game, 2);
    Press(*game, 1);
    EXPECT_EQ(game->PendingPlate(), Index(*game, 2));
    Pause();
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_TRUE(game->E(1).visible && game->E(2).visible);
    EXPECT_EQ(game->E(1).brush, 2);
    EXPECT_EQ(game->E(2).brush, 1);
    EXPECT_TRUE(game->IsWon()) << "the solved flag stays";
    EXPECT_EQ(game->Phase(), CPlate::kIdle);
    // The old move still pends: no hover, but presses are taken.
    driver().MoveMouse(260, 200);
    driver().Frame();
    EXPECT_EQ(game->E(2).currentState, 1);
}

TEST_F(PlateTest, TheLoadsAreSavedRestoredAndSavedAgainAndOddSavesChangeOnlyWhatTheyCan)
{
    auto game = Start(Description(kChain));
    Press(*game, 1);
    Press(*game, 2);
    // Saved in the pause: the load has not moved yet.
    const std::string mid = SavedText(*game);
    EXPECT_NE(mid.find("<eng_vector x=\"2\" y=\"1\""), std::string::npos) << mid;
    Pause();
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<eng_vector x=\"2\" y=\"0\""), std::string::npos) << saved;

    auto restored = Start(Description(kChain));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_FALSE(restored->E(1).visible);
    EXPECT_EQ(restored->E(2).brush, 2);
    EXPECT_EQ(restored->E(2).currentState, 1);
    EXPECT_EQ(SavedText(*restored), saved);
    Press(*restored, 2);
    Press(*restored, 3);
    Pause();
    EXPECT_FALSE(restored->E(2).visible) << "the restored load moves on";

    auto again = Start(Description(kChain));
    ASSERT_TRUE(again->Deserialize(mid.c_str()));
    Press(*again, 1);
    Press(*again, 2);
    Pause();
    EXPECT_FALSE(again->E(1).visible) << "saved in the pause, the move is made again";

    // One item, and a load far past the looks: the first plate only, its look as it was.
    const std::string one = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"1\">\n"
                            "        <eng_vector x=\"3000000000\" y=\"1\" />\n    </eng_vec_array>\n</Serialize>\n";
    auto odd = Start(Description(kChain));
    ASSERT_TRUE(odd->Deserialize(one.c_str()));
    EXPECT_EQ(odd->E(1).brush, 2147483647);
    EXPECT_EQ(odd->E(2).brush, 1);
    Press(*odd, 1);
    EXPECT_EQ(odd->E(1).currentState, 1) << "no look of that load: unchanged";
}

TEST_F(PlateTest, InputOpensAt700MsAndLacksAreLogged)
{
    auto early = Start(Description(kChain), false);
    driver().Frames(38, 0.0165f);
    Press(*early, 1);
    EXPECT_EQ(early->SelectedPlate(), -1) << "not before 700 ms";
    Press(*early, 1);
    EXPECT_EQ(early->SelectedPlate(), Index(*early, 1));

    NewLog();
    auto game = Start(Description({{1, 2, 9}, {2, 1, 1}}, "<pause_time>0.5</pause_time><gun_default_strings>7</gun_default_strings>"));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CPlate game_n=9: "), std::string::npos) << log;
    EXPECT_NE(log.find("gun_default_strings"), std::string::npos) << log;
    EXPECT_NE(log.find("plate 1 is loaded, but its paint 9 names no other plate"), std::string::npos) << log;
    Press(*game, 2);
    Press(*game, 1);
    EXPECT_EQ(game->Phase(), CPlate::kIdle) << "a paint naming nothing: no move";
    game->Reset();
    EXPECT_EQ(game->E(1).brush, 1) << "gun_default_strings names nothing: every plate empty";
}

} // namespace plate_test
