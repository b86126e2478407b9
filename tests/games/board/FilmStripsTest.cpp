// The film strips, a field at (100, 100): looks of 40 x 40 drawn about their place; strip k's
// frames (mutex 100 + k) in a column at x 100 k, its button (id 55 + k) at (100 k, 400), step
// 48, wrapping past 232 to 40.
// - a press scrolls only its strip; a frame exactly on the limit stays, one past it wraps; the
//   win is set by the press that brings every tested frame to its target, the solved flag on
//   the next frame, and later presses move nothing; a frame, scenery or nothing pressed does
//   nothing; without tested frames the first press wins;
// - targets are compared in float: three steps of 0.1 reach 0.3, ten do not reach 1;
// - no press under the start delay or a dialog;
// - the saved places restore to the same bytes (saved on the winning press too, then won); pairs
//   naming no strip or frame and unpaired places are skipped with a log line, a foreign text is
//   not read; Reset gives every frame its "min_length";
// - a strip without its button and a doubled button are logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/board/CScheduleFilm.h"
#include "gui/CXDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace film_strips_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Film : public framework_fixture::SquareLooks<CScheduleFilm>
{
public:
    Film() : SquareLooks(40) {}
};

struct TFrame
{
    int id;
    int strip;
    float y;
    bool tested = false;
    float target = 0.0f;
};

struct TButton
{
    int strip;
    float step = 48.0f;
    float top = 40.0f;
    float limit = 232.0f;
};

const char* kLooks = "<States><action>sq</action><action>sq</action><action>sq</action></States>";

std::string Description(const std::vector<TFrame>& frames, const std::vector<TButton>& buttons,
                        const std::string& extra = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    for (const TFrame& f : frames)
        xml += std::string("<Sprite>") + kLooks + XmlTag("id", std::to_string(f.id)) +
               XmlTag("mutex", std::to_string(100 + f.strip)) + XmlTag("first_state", f.tested ? "1" : "0") +
               XmlTag("max_height", std::to_string(f.target)) + XmlTag("min_length", std::to_string(f.y)) +
               XmlPoint("position", static_cast<float>(100 * f.strip), f.y) + "</Sprite>\n";
    for (const TButton& b : buttons)
        xml += std::string("<Sprite>") + kLooks + XmlTag("id", std::to_string(55 + b.strip)) + "<mutex>1</mutex>" +
               XmlTag("min_height", std::to_string(b.step)) + XmlPoint("icon_position", b.top, b.limit) +
               XmlPoint("position", static_cast<float>(100 * b.strip), 400) + "</Sprite>\n";
    return xml + extra + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class FilmStripsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Film> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Film>(), "film.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    std::unique_ptr<Film> Restored(const std::string& xml, const std::string& saved, bool* took = nullptr)
    {
        auto game = std::make_unique<Film>();
        desc.path = folder.Write("film.xml", xml);
        game->SetDescription(&desc);
        game->LoadDescription(desc.path.c_str());
        const bool read = game->Deserialize(saved.c_str());
        if (took)
            *took = read;
        return game;
    }
    void Press(Film& game, int strip)
    {
        const TSpriteStates& button = game.E(55 + strip);
        ClickAndLeave(button.position.x + 100.0f, button.position.y + 100.0f);
    }
};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

TEST_F(FilmStripsTest, APressScrollsItsStripWrappingOnlyPastTheLimitAndTheWinFollowsThePress)
{
    // Strip 0: the tested frame 1 at 88 wants 136; frame 2 at 184 lands on the limit 232 and
    // stays, then wraps to 40. Strip 1: its tested frame stands right from the start.
    auto game = Start(Description({{1, 0, 88, true, 136}, {2, 0, 184}, {3, 1, 40, true, 40}}, {{0}, {1}},
                                  "<Sprite><States><action>sq</action></States><id>90</id><mutex>0</mutex>"
                                  "<position x=\"300\" y=\"300\"/></Sprite>\n"));
    // A frame, scenery (mutex 0) and nothing pressed move nothing.
    ClickAndLeave(100, 188);
    ClickAndLeave(400, 400);
    ClickAndLeave(700, 700);
    EXPECT_EQ(game->E(1).position.y, 88.0f);
    EXPECT_EQ(game->Latch(), 0);

    // Strip 1 scrolled away from its target: its frame moves, strip 0 does not.
    Press(*game, 1);
    EXPECT_EQ(game->E(3).position.y, 88.0f);
    EXPECT_EQ(game->E(1).position.y, 88.0f);
    for (int i = 0; i < 4; ++i)
        Press(*game, 1);
    EXPECT_EQ(game->E(3).position.y, 40.0f) << "five presses round the loop of five places";
    EXPECT_EQ(game->Latch(), 0);

    // The press that brings strip 0's tested frame to 136 wins; frame 2 went 232 (stayed on
    // the limit, not past it).
    driver().MoveMouse(100, 500);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->E(1).position.y, 136.0f);
    EXPECT_EQ(game->E(2).position.y, 232.0f) << "exactly on the limit stays";
    EXPECT_EQ(game->Latch(), CScheduleFilm::kWon);
    EXPECT_FALSE(game->IsWon()) << "the solved flag comes the frame after";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    Press(*game, 0);
    EXPECT_EQ(game->E(1).position.y, 136.0f) << "won, presses move nothing";
    EXPECT_EQ(game->E(2).position.y, 232.0f);

    game->Reset();
    EXPECT_EQ(game->E(1).position.y, 88.0f) << "Reset gives min_length";
    EXPECT_EQ(game->Latch(), 0);
    EXPECT_FALSE(game->IsWon());
    Press(*game, 0);
    EXPECT_TRUE(game->IsWon()) << "won again from the start";
}

TEST_F(FilmStripsTest, TargetsAreComparedExactlyInFloat)
{
    struct TCase
    {
        float target;
        int presses;
        bool won;
    };
    // 0.1f added three times is 0.3f; ten times it is 1.0000001f, never 1.
    for (const TCase& c : {TCase{0.3f, 3, true}, TCase{1.0f, 10, false}})
    {
        SCOPED_TRACE(c.target);
        auto game = Start(Description({{1, 0, 0, true, c.target}}, {{0, 0.1f, 0.0f, 1000.0f}}));
        for (int i = 0; i < c.presses; ++i)
            Press(*game, 0);
        EXPECT_EQ(game->IsWon(), c.won);
    }
}

TEST_F(FilmStripsTest, NoTestedFrameWinsAtTheFirstPressAndNoPressCountsUnderTheDelayOrADialog)
{
    auto early = Start(Description({{1, 0, 40}}, {{0}}), false);
    Press(*early, 0);
    EXPECT_EQ(early->E(1).position.y, 40.0f) << "the first 700 ms take no press";

    auto game = Start(Description({{1, 0, 40}}, {{0}}));
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Press(*game, 0);
    EXPECT_EQ(game->E(1).position.y, 40.0f) << "a dialog holds the game";
    g_ModalDialogs.clear();
    driver().Frames(2);
    Press(*game, 0);
    EXPECT_EQ(game->E(1).position.y, 88.0f);
    EXPECT_TRUE(game->IsWon()) << "no tested frame: the first press wins";
}

TEST_F(FilmStripsTest, TheSavedPlacesRestoreToTheSameBytesAndTheWinningPressIsSavedWon)
{
    const std::string xml = Description({{1, 0, 88, true, 136}, {2, 0, 184}, {3, 2, 40}}, {{0}, {2}});
    auto game = Start(xml);
    Press(*game, 2);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<Circles2_pos size=\"3\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<x>2</x>"), std::string::npos) << "strip 2's frame 0 is paired with its strip";
    bool took = false;
    auto copy = Restored(xml, saved, &took);
    ASSERT_TRUE(took);
    EXPECT_EQ(copy->E(3).position.y, 88.0f);
    EXPECT_EQ(SavedText(*copy), saved);

    // Saved in the frame of the winning press, before its solved flag: the save is won.
    driver().MoveMouse(100, 500);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_EQ(game->Latch(), CScheduleFilm::kWon);
    const std::string won = SavedText(*game);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_NE(won.find("solved=\"1\""), std::string::npos) << won;
    auto restored = Restored(xml, won);
    EXPECT_EQ(restored->E(1).position.y, 136.0f);
    EXPECT_TRUE(restored->IsWon());
}

TEST_F(FilmStripsTest, SavedPairsNamingNoFrameAreSkippedAndAForeignTextIsNotRead)
{
    // Frame 3 wants a place it never reaches: no press wins.
    const std::string xml = Description({{1, 0, 40}, {2, 0, 88}, {3, 1, 40, true, 500}}, {{0}, {1}});
    auto game = Start(xml);
    Press(*game, 0);
    Press(*game, 1);
    const std::string saved = SavedText(*game);
    struct TCase
    {
        const char* what;
        std::string text;
        float y1, y3;
    };
    // The second pair (strip 0, frame 1) is made to name strip 11, frame 7, strip -1 and a
    // frame that is no number; the third list cut to two items leaves frame 3 unpaired.
    const std::string pair = "<eng_vector x=\"0\" y=\"1\">\n            <x>0</x>\n            <y>1</y>";
    const auto named = [&](const char* x, const char* y) {
        return Replaced(saved, pair, std::string("<eng_vector x=\"") + x + "\" y=\"" + y + "\">\n            <x>" + x +
                                         "</x>\n            <y>" + y + "</y>");
    };
    const std::vector<TCase> cases = {
        {"strip 11", named("11", "1"), 88, 88},
        {"frame 7", named("0", "7"), 88, 88},
        {"strip -1", named("-1", "0"), 88, 88},
        {"frame nan", named("0", "nan"), 88, 88},
    };
    ASSERT_NE(saved.find(pair), std::string::npos) << saved;
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        bool took = false;
        auto copy = Restored(xml, c.text, &took);
        EXPECT_TRUE(took);
        EXPECT_EQ(copy->E(1).position.y, c.y1);
        EXPECT_EQ(copy->E(2).position.y, 88.0f) << "skipped: as loaded (saved at 136)";
        EXPECT_EQ(copy->E(3).position.y, c.y3);
        EXPECT_NE(NewLog().find("CScheduleFilm game_n=9: the saved Circles2_pos item 1"), std::string::npos);
    }

    // Fewer pairs than places: the unpaired place is skipped.
    const size_t second = saved.find("<Circles2_pos size=\"3\">");
    ASSERT_NE(second, std::string::npos);
    std::string cut = Replaced(saved, "<Circles2_pos size=\"3\">", "<Circles2_pos size=\"2\">");
    const size_t last = cut.rfind("<eng_vector", cut.find("</Circles2_pos>"));
    cut.erase(last, cut.find("</eng_vector>", last) + std::string("</eng_vector>").size() - last);
    NewLog();
    auto copy = Restored(xml, cut);
    EXPECT_EQ(copy->E(1).position.y, 88.0f);
    EXPECT_EQ(copy->E(3).position.y, 40.0f) << "unpaired: as loaded";
    EXPECT_NE(NewLog().find("the unpaired are skipped"), std::string::npos);

    bool took = true;
    auto foreign = Restored(xml, Replaced(saved, "Serialize", "Serialise"), &took);
    EXPECT_FALSE(took);
    EXPECT_EQ(foreign->E(1).position.y, 40.0f);
}

TEST_F(FilmStripsTest, AStripWithoutItsButtonAndADoubledButtonAreLogged)
{
    NewLog();
    auto game = Start(Description({{1, 0, 40}, {2, 3, 40}}, {{0}, {0}}));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CScheduleFilm game_n=9: the description has no id (the button of strip 3) (id 58)"), std::string::npos) << log;
    EXPECT_NE(log.find("(id 55) is given 2 times"), std::string::npos) << log;
    Press(*game, 0);
    EXPECT_EQ(game->E(2).position.y, 40.0f);
}

} // namespace film_strips_test
