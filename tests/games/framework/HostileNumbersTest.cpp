// The framework's games and the sequence, timing, assembly, layered, mechanism, rings and bubble
// games on their gallery descriptions with every number of the description (positions left or
// not) made 1e30 or INT_MIN, played by a click on every element and frames of play, then saved;
// the saved text with every number made the same restored and played again. Nothing may
// overflow, read out of range or hang (the sanitizers watch), and the games stay playable: each
// saves again.
#include "StateGamesFixture.h"

#include "data/TSaveSubLocation.h"
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/mini/bubble/CBubble.h"
#include "games/mini/bubble/CBubbleGravitation.h"
#include "games/mini/bubble/CPopBubbles.h"
#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"
#include "games/mini/mechanism/CAbacus.h"
#include "games/mini/mechanism/CClock2.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"
#include "games/mini/networks/CStateRelation.h"
#include "games/mini/networks/CStateRelation2.h"
#include "games/mini/networks/CStateRelation_3.h"
#include "games/mini/rings/CMagicCircles.h"
#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "games/mini/sequence/CDoll.h"
#include "games/mini/sequence/CGameEyes.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "games/mini/sequence/CPushNeighbor.h"
#include "games/mini/timing/CCatchNumber.h"
#include "games/mini/timing/CMatchAndClick.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"

#include "support/TestPaths.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

namespace hostile_numbers_test {

using namespace state_games_fixture;

namespace
{
// Every number of the text (element texts and attribute values) made `value`, the XML
// declaration's version left alone; with `keepPositions` the points of "position" too.
std::string Hostile(const std::string& text, const std::string& value, bool keepPositions)
{
    // An element's text changes only if it is a number from end to end: with 1e30, ">64<" becomes
    // ">1e30<", while a text such as "cat#1" stays as it is. The value goes into a replacement
    // format, so it must hold no "$".
    std::string out = std::regex_replace(text, std::regex(">-?[0-9]+(\\.[0-9]+)?<"), ">" + value + "<");
    // The lookahead sits right after the "<" and ends in a space, so it passes over the tag named
    // exactly "position" and still lets longer names that begin with it be changed. Element texts
    // are changed whatever this flag says.
    const std::string kept = keepPositions ? "(?!position )" : "";
    out = std::regex_replace(out, std::regex("(<" + kept + "[A-Za-z_0-9]+[^>]*? [xy]=)\"-?[0-9.]+\""), "$1\"" + value + "\"");
    out = std::regex_replace(out, std::regex("(<" + kept + "[A-Za-z_0-9]+[^>]*? [xy]=)\"-?[0-9.]+\""), "$1\"" + value + "\"");
    return std::regex_replace(out, std::regex("version=\"" + value + "\""), "version=\"1.0\"");
}

// One row of the test's table. `demo` picks the description file, "puzzle" giving
// puzzle_gallery.xml; `name` appears only in failure traces; `type` goes into the description and
// has to fit the class that `make` builds, since the game is made directly and not looked up by
// type.
struct TGameKind
{
    const char* name;
    const char* demo;
    int type;
    std::function<std::unique_ptr<CPuzzleGame>(CSprite* tile)> make;
};

// Sets the tile before the game sees its description, so the look is there from the first load on.
// The pointer is a plain one: the fixture keeps ownership of the sprite. Game must derive from
// CPuzzleGame for the result to convert.
template <class Game>
std::function<std::unique_ptr<CPuzzleGame>(CSprite*)> Maker()
{
    return [](CSprite* tile) {
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile;
        return std::unique_ptr<CPuzzleGame>(std::move(game));
    };
}

// For games that are played as they are, without the AnyTile wrapper; the tile is taken and
// ignored so that both makers fit the same table column.
template <class Game>
std::function<std::unique_ptr<CPuzzleGame>(CSprite*)> PlainMaker()
{
    return [](CSprite*) { return std::unique_ptr<CPuzzleGame>(std::make_unique<Game>()); };
}

// One fixture serves the plays of every kind in turn, so the description, the scratch file and the
// driver are reused; each play overwrites hostile.xml and must leave no callback behind.
class HostileNumbersTest : public StateGamesTest
{
protected:
    // Loaded from the text, every element clicked, frames between; the saved text.
    std::string PlayAndSave(const TGameKind& kind, const std::string& xml, const std::string* saved)
    {
        desc.game_type = kind.type;
        desc.path = folder.Write("hostile.xml", xml);
        std::unique_ptr<CPuzzleGame> game = kind.make(tile.get());
        game->SetDescription(&desc);
        // The same parameters go to every kind, and they are never altered: the extreme numbers
        // come in through the description or the saved text alone.
        game->SetParams({"finds:cat#1|dog#1", "char_score:10"});
        // A saved text replaces Start by RestoreFromSave; the description and parameters are set
        // before either, and Init follows both. The record names the description in m_TextB and
        // carries the state in m_TextA. The result of the restore is not looked at, so a save that
        // is turned down still goes through the play.
        if (saved)
        {
            TSaveSubLocation record;
            record.m_TextB = desc.path;
            record.m_TextA = *saved;
            game->RestoreFromSave(record, false);
        }
        else
            game->Start(&desc);
        game->Init();
        CPuzzleGame* raw = game.get();
        engine.driver.afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
        Frames(3, 0.3f);
        // Copied before the first click, because clicks and frames may move or change the
        // elements. Element positions are relative to the field, hence the sum; a game without
        // elements gets a single click 10 pixels inside its field.
        std::vector<engVector> places;
        if (auto* elements = dynamic_cast<CTemplateMiniGame*>(raw))
            for (const TSpriteStates& e : elements->Elements())
                places.push_back(raw->m_Puzzle.field_data.position + e.position);
        else
            places = {raw->m_Puzzle.field_data.position + engVector(10.0f, 10.0f)};
        for (const engVector& at : places)
        {
            // Converting a float beyond the range of int is undefined behaviour, so the test's own
            // cast has to be bounded: a place at 1e30 becomes 10000, one at -2147483648 becomes
            // -10000.
            engine.driver.MoveMouse(static_cast<int>(std::clamp(at.x, -10000.0f, 10000.0f)),
                                    static_cast<int>(std::clamp(at.y, -10000.0f, 10000.0f)));
            // A frame with the button still up lets the game see the pointer arrive before the
            // press; the press then lasts two frames, and two longer ones follow the release.
            Frames(1);
            engine.driver.ButtonDown();
            Frames(2);
            engine.driver.ButtonUp();
            Frames(2, 0.2f);
        }
        // Twenty steps of 0.1 give 2.0 of game time for motions the last click began, before the
        // state is drawn and saved.
        Frames(20, 0.1f);
        game->Render();
        TSaveSubLocation record;
        game->SaveState(record);
        // The callback holds a bare pointer to the game, which is destroyed on return while the
        // driver lives on.
        engine.driver.afterGuiUpdate = nullptr;
        return record.m_TextA;
    }
};

// Each kind is played nine times: once untouched, then for two values and both position settings
// once from an altered description and once from an altered save.
TEST_F(HostileNumbersTest, NumbersNoGameCanHoldInADescriptionOrASaveBreakNothing)
{
    const TGameKind kinds[] = {
        {"picture puzzle", "puzzle", 5, PlainMaker<CPuzzleGame>()},
        {"word search", "words", 11, PlainMaker<CFindWords>()},
        {"press buttons", "buttons", 21, Maker<CPressButtonsGame>()},
        {"click in order", "inorder", 117, Maker<CClickInOrder>()},
        {"threes", "triples", 190, Maker<CClickSameSprites>()},
        {"accordion", "accordion", 199, Maker<CAccordion>()},
        {"casket", "casket", 202, Maker<CCasket>()},
        {"numbers", "numbers", 124, Maker<CCatchNumber>()},
        {"runner", "runner", 225, Maker<CCatchRunner>()},
        {"firefly", "runner2", 227, Maker<CCatchRunner_2>()},
        {"jigsaw", "jigsaw", 19, Maker<CStrangePuzzleGame>()},
        {"glide swaps", "swaps", 20, Maker<CCollectRightGame>()},
        {"figure", "figure", 194, Maker<CAssembleFigure>()},
        {"turned pieces", "sprites", 241, Maker<CAssembleSprites>()},
        {"partner pairs", "partners", 249, Maker<CAssembleSprites_2>()},
        {"words", "letters", 189, Maker<CAssembleWords>()},
        {"word frame", "frame", 207, Maker<CAssembleWords_2>()},
        {"bishops", "bishops", 128, Maker<CBishopsMove>()},
        {"layer swaps", "layers_swap", 106, Maker<CCollectLayers>()},
        {"wheels", "layers_wheels", 107, Maker<CCollectLayers2>()},
        {"slots", "layers_slots", 155, Maker<CCollectLayers3>()},
        {"row shifts", "layers_rows", 159, Maker<CCollectLayers4>()},
        {"pop-up targets", "layers_popup", 170, Maker<CCollectLayers5>()},
        {"flying targets", "layers_flying", 244, Maker<CCollectLayers6>()},
        {"jump and catch", "layers_jump", 245, Maker<CCollectLayers7>()},
        {"lock", "lock", 17, Maker<COpenSafeGame>()},
        {"ordering puzzle", "order", 26, Maker<COpenDoorGame>()},
        {"abacus", "abacus", 133, Maker<CAbacus>()},
        {"gears", "gears", 200, Maker<CClock2>()},
        {"rings", "rings", 23, Maker<CMagicCircles>()},
        {"bubbles", "bubble", 197, Maker<CBubble>()},
        {"falling bubbles", "bubble_fall", 208, Maker<CBubbleGravitation>()},
        {"fruit belt", "belt", 234, Maker<CMatchAndClick>()},
        {"bubble pool", "pop", 232, Maker<CPopBubbles>()},
        {"linked counter", "counter", 122, Maker<CStateRelation>()},
        {"variant switches", "switches", 154, Maker<CStateRelation2>()},
        {"flood board", "flood", 213, Maker<CStateRelation_3>()},
        {"doll", "doll", 69, Maker<CDoll>()},
        {"eyes", "eyes", 58, Maker<CGameEyes>()},
        {"pushed lamps", "push_lamps", 83, Maker<CPushNeighbor>()},
    };
    for (const TGameKind& kind : kinds)
    {
        // An unreadable description ends the whole test here, so the kinds after it are not
        // played.
        const std::string demo = ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/" + kind.demo + "_gallery.xml");
        ASSERT_FALSE(demo.empty()) << kind.demo;
        // The untouched play supplies the saved text that the altered saves are made from.
        const std::string played = PlayAndSave(kind, demo, nullptr);
        // 1e30 fits a float but no int; -2147483648 fits a 32-bit int, but its negation,
        // 2147483648, does not.
        for (const char* value : {"1e30", "-2147483648"})
            for (bool keepPositions : {true, false})
            {
                SCOPED_TRACE(std::string(kind.name) + " with " + value + (keepPositions ? ", positions kept" : ""));
                const std::string hostile = Hostile(demo, value, keepPositions);
                // Guards against patterns that match nothing, which would make the play an
                // ordinary one.
                ASSERT_NE(hostile, demo);
                PlayAndSave(kind, hostile, nullptr);
                // Only the save is altered this time; the description is the demo's own, so a
                // failure here points to the restoring side.
                const std::string save = Hostile(played, value, false);
                const std::string again = PlayAndSave(kind, demo, &save);
                // A kind that saves nothing in its ordinary play cannot be asked for a text after
                // the restore.
                if (!played.empty())
                {
                    EXPECT_FALSE(again.empty()) << "the game restored from the hostile save saves again";
                }
            }
    }
}

} // namespace
} // namespace hostile_numbers_test
