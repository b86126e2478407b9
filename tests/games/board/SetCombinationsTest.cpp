// The switch combinations, a field at (100, 100): looks of 40 x 40 drawn about their place;
// switches (mutex 100, ids 1 ..) on y 300 at x 0, 50, ... with two looks a block ("sequence" 2);
// plates (mutex 10) on y 0; slides (id 200 + s) on y 150 moving 100 to the right.
// - a press turns a switch over (its block's look); a plate is done when exactly its switches are
//   on (missing ids do not block it), one plate a press, in the order of "paint"; its slide
//   moves and the game is won as the last slide ends, the solved flag on the next frame;
//   presses are not taken during a slide;
// - a plate without a slide, or one that cannot show its done look, is done all the same and
//   the game can still be won;
// - Reset during a slide puts the slide back and the slide never resumes; nothing is kept;
// - plates naming no switch, a step no plate has and a doubled step are logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/board/CSetCombinations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace set_combinations_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Combos : public framework_fixture::SquareLooks<CSetCombinations>
{
public:
    Combos() : SquareLooks(40) {}
};

struct TPlate
{
    int id;
    int paint;
    std::vector<int> ids;
    int looks = 4;
};

std::string Looks(int count)
{
    std::string looks = "<States>";
    for (int i = 0; i < count; ++i)
        looks += "<action>sq</action>";
    return looks + "</States>";
}

std::string Description(int switches, const std::vector<TPlate>& plates, const std::vector<int>& slides)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<steam_time>3</steam_time>\n<Sprites_Desc_States>\n";
    for (int i = 0; i < switches; ++i)
        xml += "<Sprite>" + Looks(5) + XmlTag("id", std::to_string(i + 1)) + "<mutex>100</mutex><brush>1</brush><sequence>2</sequence>" +
               XmlPoint("position", static_cast<float>(50 * i), 300) + "</Sprite>\n";
    float x = 0.0f;
    for (const TPlate& p : plates)
    {
        std::string ids = "<vector_int size=\"" + std::to_string(p.ids.size()) + "\">";
        for (int id : p.ids)
            ids += "<param>" + std::to_string(id) + "</param>";
        xml += "<Sprite>" + Looks(p.looks) + XmlTag("id", std::to_string(p.id)) + "<mutex>10</mutex>" +
               XmlTag("paint", std::to_string(p.paint)) + ids + "</vector_int>" + XmlPoint("position", x, 0) + "</Sprite>\n";
        x += 50.0f;
    }
    for (int s : slides)
        xml += "<Sprite>" + Looks(1) + XmlTag("id", std::to_string(200 + s)) + "<mutex>0</mutex>" +
               XmlPoint("position", static_cast<float>(50 * s), 150) + XmlPoint("need_position", static_cast<float>(50 * s + 100), 150) +
               "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SetCombinationsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Combos> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Combos>(), "combos.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on switch `id`, then frames until the game takes presses again.
    void Press(Combos& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
        RunWhile([&] { return game.Latch() == CSetCombinations::kMoved; });
    }
    static int Look(Combos& game, int id) { return game.E(id).currentState; }
};
} // namespace

TEST_F(SetCombinationsTest, PlatesAreDoneInOrderWhenExactlyTheirSwitchesAreOnAndTheLastSlideWins)
{
    // Plate 11 wants 1 and 3 (and 9, which does not exist); plate 12 wants 2; plate 13 none.
    auto game = Start(Description(3, {{12, 2, {2}}, {11, 1, {1, 3, 9}}, {13, 3, {}}}, {1, 2, 3}));
    Press(*game, 2);
    EXPECT_EQ(game->E(2).brush, 2);
    EXPECT_EQ(Look(*game, 2), 1) << "the on block's idle look";
    EXPECT_FALSE(game->IsPlateDone(game->IndexOf(&game->E(12)))) << "plate 12 is not current yet";
    Press(*game, 1);
    Press(*game, 3);
    EXPECT_FALSE(game->IsPlateDone(game->IndexOf(&game->E(11)))) << "switch 2 is on too";
    Press(*game, 2);
    EXPECT_TRUE(game->IsPlateDone(game->IndexOf(&game->E(11))));
    EXPECT_EQ(Look(*game, 11), 3);
    EXPECT_EQ(game->CurrentStep(), 2);
    EXPECT_EQ(game->E(201).position, engVector(150.0f, 150.0f)) << "its slide went to need_position";

    // Plate 12 (only 2 on): the press that leaves 2 alone on is the one that counts.
    Press(*game, 2);
    Press(*game, 1);
    EXPECT_FALSE(game->IsPlateDone(game->IndexOf(&game->E(12))));
    Press(*game, 3);
    EXPECT_TRUE(game->IsPlateDone(game->IndexOf(&game->E(12))));
    // Plate 13 (none on), and the slide of the last plate wins as it ends.
    Press(*game, 2);
    EXPECT_TRUE(game->IsPlateDone(game->IndexOf(&game->E(13))));
    EXPECT_EQ(game->Latch(), CSetCombinations::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    Press(*game, 1);
    EXPECT_EQ(game->E(1).brush, 1) << "won, presses are ignored";
}

TEST_F(SetCombinationsTest, PressesWaitForTheSlide)
{
    auto game = Start(Description(2, {{11, 1, {1}}, {12, 2, {1, 2}}}, {1, 2}));
    const TSpriteStates& one = game->E(1);
    ClickAndLeave(one.position.x + 100.0f, one.position.y + 100.0f);
    ASSERT_EQ(game->Latch(), CSetCombinations::kMoved);
    ASSERT_GE(game->Sliding(), 0);
    const TSpriteStates& two = game->E(2);
    ClickAndLeave(two.position.x + 100.0f, two.position.y + 100.0f);
    EXPECT_EQ(game->E(2).brush, 1) << "no press during the slide";
    RunWhile([&] { return game->Latch() == CSetCombinations::kMoved; });
    Press(*game, 2);
    EXPECT_EQ(game->E(2).brush, 2) << "taken once the slide has ended";
    EXPECT_EQ(game->CurrentStep(), 3);
}

TEST_F(SetCombinationsTest, APlateWithoutSlideOrDoneLookIsDoneAndTheGameIsStillWon)
{
    struct TCase
    {
        const char* what;
        std::vector<TPlate> plates;
        std::vector<int> slides;
    };
    const std::vector<TCase> cases = {
        {"the last plate has no slide", {{11, 1, {1}}, {12, 2, {2}}}, {1}},
        {"no plate has a slide", {{11, 1, {1}}, {12, 2, {2}}}, {}},
        {"a plate of three looks", {{11, 1, {1}, 3}, {12, 2, {2}}}, {1, 2}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Description(2, c.plates, c.slides));
        Press(*game, 1);
        EXPECT_EQ(game->CurrentStep(), 2);
        EXPECT_TRUE(game->IsPlateDone(game->IndexOf(&game->E(11))));
        Press(*game, 1);
        Press(*game, 2);
        driver().Frames(2);
        EXPECT_TRUE(game->IsWon());
    }
}

TEST_F(SetCombinationsTest, AResetDuringASlidePutsItBackForGoodAndNothingIsKept)
{
    auto game = Start(Description(2, {{11, 1, {1}}, {12, 2, {2}}}, {1, 2}));
    const TSpriteStates& one = game->E(1);
    ClickAndLeave(one.position.x + 100.0f, one.position.y + 100.0f);
    ASSERT_GE(game->Sliding(), 0);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    EXPECT_LT(game->E(201).position.x, 150.0f) << "the save leaves the slide as it goes";

    game->Reset();
    EXPECT_EQ(game->E(201).position, engVector(50.0f, 150.0f));
    EXPECT_EQ(game->Sliding(), -1);
    EXPECT_EQ(game->E(1).brush, 1);
    EXPECT_EQ(game->CurrentStep(), 1);
    EXPECT_FALSE(game->IsPlateDone(game->IndexOf(&game->E(11))));
    Press(*game, 2);
    driver().Frames(60);
    EXPECT_EQ(game->E(201).position, engVector(50.0f, 150.0f)) << "the slide cut short never resumes";
    EXPECT_EQ(game->CurrentStep(), 1);
}

TEST_F(SetCombinationsTest, PlatesNamingNoSwitchAndStepsNoPlateOrTwoHaveAreLogged)
{
    NewLog();
    auto game = Start(Description(2, {{11, 1, {1, 7}}, {12, 3, {2}}, {13, 3, {11}}}, {}));
    const std::string log = NewLog();
    for (const char* line : {"CSetCombinations game_n=9: the plate id=11 names the switch id=7",
                             "the plate id=13 names id=11 (vector_int), which is no switch", "no plate has the step paint=2",
                             "2 plates have the step paint=3"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;
    Press(*game, 1);
    EXPECT_EQ(game->CurrentStep(), 2) << "the missing switch 7 does not block plate 11";
}

} // namespace set_combinations_test
