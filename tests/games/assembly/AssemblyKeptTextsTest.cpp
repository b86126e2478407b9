// The saved texts of the demo's assembly games, byte for byte: each game is played on its
// gallery description (every look a tile) and saved at a few points of its play; the texts are
// the ones the games wrote before they moved onto the kit, so that saves made then restore now.
// Each text restored into a new game and saved again gives the same bytes.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"

#include "support/TestPaths.h"

#include <cstdio>
#include <string>
#include <vector>

namespace assembly_kept_texts_test {

using namespace state_games_fixture;

namespace
{
// Answers each sprite name that isn't empty with the one shared tile, so a game's looks need no
// image of their own; an empty name still gives null.
template <class Base>
class AnyTile : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name.empty() ? nullptr : tile; }
    // Borrowed, not owned: Play and Again set it from the fixture's tile, which has to outlive the
    // game. Null until they do.
    CSprite* tile = nullptr;
};

std::string Demo(const std::string& name)
{
    return ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/" + name + "_gallery.xml");
}

std::string Num(float v)
{
    // %g drops trailing zeros, so 372.0f becomes "372", as the kept texts have it. It keeps six
    // significant digits, so longer values would be rounded.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

struct TPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

std::string PointsText(const std::vector<TPoint>& points)
{
    // The count goes into the size attribute, and each coordinate is written twice, as an
    // attribute and as a child element. The indentation and line ends are part of what is
    // compared.
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"" + std::to_string(points.size()) + "\">\n";
    for (const TPoint& p : points)
        text += "        <eng_vector x=\"" + Num(p.x) + "\" y=\"" + Num(p.y) + "\">\n            <x>" + Num(p.x) +
                "</x>\n            <y>" + Num(p.y) + "</y>\n        </eng_vector>\n";
    return text + "    </eng_vec_array>\n</Serialize>\n";
}

std::string IntsText(const std::vector<int>& values)
{
    // An empty list is one self-closing element, not an opening and a closing tag, so the loop
    // below can't produce it.
    if (values.empty())
        return "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"0\" />\n</Serialize>\n";
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"" + std::to_string(values.size()) + "\">\n";
    for (int v : values)
        text += "        <param>" + std::to_string(v) + "</param>\n";
    return text + "    </int_array>\n</Serialize>\n";
}

// The (element index, position) pairs of the jigsaw family.
std::string PiecesText(const std::vector<TPoint>& positions)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize size=\"" + std::to_string(positions.size()) + "\">\n";
    for (size_t i = 0; i < positions.size(); ++i)
    {
        // The index written is the place in the vector, so the expected positions have to stand in
        // element order.
        const TPoint& p = positions[i];
        text += "    <intAndEngVector>\n        <coord x=\"" + Num(p.x) + "\" y=\"" + Num(p.y) + "\">\n            <x>" +
                Num(p.x) + "</x>\n            <y>" + Num(p.y) + "</y>\n        </coord>\n        <int>" + std::to_string(i) +
                "</int>\n    </intAndEngVector>\n";
    }
    return text + "</Serialize>\n";
}

// The demo jigsaw's and swaps' pieces where the description lays them.
const std::vector<TPoint> kJigsawLaid = {{372, 280}, {300, 120}, {444, 200}, {444, 120}, {372, 200},
                                         {300, 280}, {300, 200}, {444, 280}, {372, 120}};
// In element order, counted from 0, while the ids clicked count from 1: id 4 is entry 3, at (176,
// 112).
const std::vector<TPoint> kSwapsLaid = {{256, 192}, {336, 272}, {176, 272}, {176, 112}, {336, 112},
                                        {256, 272}, {256, 112}, {176, 192}, {336, 192}};

class AssemblyKeptTextsTest : public StateGamesTest
{
protected:
    // Starts a demo game and runs its opening second. The description is written to the scratch
    // folder first because the game loads it by path. desc keeps that path, and Again relies on
    // it.
    template <class Game>
    std::unique_ptr<AnyTile<Game>> Play(const std::string& demo)
    {
        desc.path = folder.Write("game.xml", Demo(demo));
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        AnyTile<Game>* raw = game.get();
        // The driver calls the game through a raw pointer, so the returned game must stay alive
        // while frames run. A later Play replaces the callback, and from then on only the newest
        // game is updated.
        engine.driver.afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
        // Past every start delay, in game time and on the old clock alike.
        Now() += 1000;
        Frames(10, 0.1f);
        return game;
    }
    // The pointer at the field point, down and up, then away and a second of frames.
    template <class Game>
    void ClickField(Game& game, float x, float y)
    {
        // The pointer gets a frame at the point before the press, and press and release get a
        // frame each, so the game sees them as separate states.
        Point(game, x, y);
        engine.driver.ButtonDown();
        Frames(1);
        engine.driver.ButtonUp();
        Frames(1);
        engine.driver.MoveMouse(1, 1);
        Frames(10, 0.1f);
    }
    template <class Game>
    void ClickIds(Game& game, const std::vector<int>& ids)
    {
        for (int id : ids)
        {
            // The position is read anew for each id, so a piece moved by an earlier click is still
            // hit where it now stands. The 5 pixels put the pointer inside the tile instead of on
            // its corner.
            const engVector at = ById(game, id).position;
            ClickField(game, at.x + 5.0f, at.y + 5.0f);
        }
    }
    template <class Game>
    void Point(Game& game, float x, float y)
    {
        // Turns a field point into a window point by adding the field's own position; the casts
        // cut off fractions.
        const engVector at = game.m_Puzzle.field_data.position + engVector(x, y);
        engine.driver.MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        Frames(1);
    }
    // The text restored into a new game of the same description, saved again.
    template <class Game>
    std::string Again(const std::string& text)
    {
        // Only the description is loaded, without Start or Init, so the state saved comes from the
        // text and the description, not from play. Call it after Play of the same game, whose
        // description desc still names.
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        game->Deserialize(text.c_str());
        return Saved(game->Serialize());
    }
};

TEST_F(AssemblyKeptTextsTest, TheJigsawKeepsEachPieceByIndexWithItsPosition)
{
    auto game = Play<CStrangePuzzleGame>("jigsaw");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    // Piece 1 carried from where it lies onto its place, where it snaps.
    Point(*game, 377, 285);
    // The button stays down through the next Point, which makes the move a drag.
    engine.driver.ButtonDown();
    Frames(1);
    Point(*game, 77, 133);
    engine.driver.ButtonUp();
    Frames(10, 0.1f);
    texts.push_back(Saved(game->Serialize()));
    std::vector<TPoint> home = kJigsawLaid;
    // The piece was grabbed 5 pixels in from (372, 280) and let go at (77, 133), so its own
    // position comes to (72, 128).
    home[0] = {72, 128};
    const std::vector<std::string> expected = {PiecesText(kJigsawLaid), PiecesText(home)};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CStrangePuzzleGame>(text), text);
}

TEST_F(AssemblyKeptTextsTest, TheGlideSwapsKeepThePiecesAsTheJigsawDoes)
{
    auto game = Play<CCollectRightGame>("swaps");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    ClickIds(*game, {1, 4});
    texts.push_back(Saved(game->Serialize()));
    std::vector<TPoint> swapped = kSwapsLaid;
    // Ids 1 and 4 are entries 0 and 3. The positions trade places while the indexes stay, so entry
    // 0 now reads (176, 112).
    std::swap(swapped[0], swapped[3]);
    const std::vector<std::string> expected = {PiecesText(kSwapsLaid), PiecesText(swapped)};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CCollectRightGame>(text), text);
}

TEST_F(AssemblyKeptTextsTest, TheFigureKeepsItsStage)
{
    auto game = Play<CAssembleFigure>("figure");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    // Picking these four completes the first stage, and the saved number goes from 1 to 2.
    ClickIds(*game, {10, 11, 12, 13});
    texts.push_back(Saved(game->Serialize()));
    const std::vector<std::string> expected = {IntsText({1}), IntsText({2})};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CAssembleFigure>(text), text);
}

TEST_F(AssemblyKeptTextsTest, TheWordsKeepTheirLevel)
{
    auto game = Play<CAssembleWords>("letters");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    ClickIds(*game, {1, 3});
    // Piece 1 is looked up again here, wherever the first pair of clicks left it. The level saved
    // after both pairs is 2.
    ClickIds(*game, {1, 2});
    texts.push_back(Saved(game->Serialize()));
    const std::vector<std::string> expected = {IntsText({1}), IntsText({2})};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CAssembleWords>(text), text);
}

TEST_F(AssemblyKeptTextsTest, TheBishopsKeepEveryElementsPosition)
{
    auto game = Play<CBishopsMove>("bishops");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    // Piece 1 from cell (0, 0) to cell (1, 1).
    ClickIds(*game, {1});
    // The target is a bare cell with no id to click, so the point is given: cells are 64 pixels
    // apart from (128, 64), which puts cell (1, 1) at (192, 128), plus the usual 5.
    ClickField(*game, 197, 133);
    Frames(20, 0.1f);
    texts.push_back(Saved(game->Serialize()));
    // Piece 1 is entry 1 here, not entry 0. Entries 0 and 4 share its starting place and must stay
    // there, which shows that only the moved piece changes.
    const std::vector<std::string> expected = {
        PointsText({{128, 64}, {128, 64}, {320, 64}, {192, 64}, {128, 64}}),
        PointsText({{128, 64}, {192, 128}, {320, 64}, {192, 64}, {128, 64}}),
    };
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CBishopsMove>(text), text);
}

TEST_F(AssemblyKeptTextsTest, TheGamesThatKeepNoProgressWriteWhatTheyWrote)
{
    auto sprites = Play<CAssembleSprites>("sprites");
    ClickIds(*sprites, {1, 2});
    // The three games report no progress in different ways, this one with a null text and the next
    // with a list of size 0. Each refuses to restore from an empty list.
    EXPECT_EQ(sprites->Serialize(), nullptr);
    EXPECT_FALSE(sprites->Deserialize(IntsText({}).c_str()));

    auto partners = Play<CAssembleSprites_2>("partners");
    ClickIds(*partners, {2});
    EXPECT_EQ(Saved(partners->Serialize()), IntsText({}));
    EXPECT_FALSE(partners->Deserialize(IntsText({}).c_str()));

    auto frame = Play<CAssembleWords_2>("frame");
    ClickIds(*frame, {202, 203});
    EXPECT_EQ(Saved(frame->Serialize()), "");
    EXPECT_FALSE(frame->Deserialize(IntsText({}).c_str()));
}

} // namespace
} // namespace assembly_kept_texts_test
