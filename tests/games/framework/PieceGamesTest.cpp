// The jigsaw and the glide swaps: drops that snap, fly back or stay; turned pieces; the carry
// that keeps the game unsolved; the home piece passed over; saved states refused without a
// change; selections, glides and Reset of the swaps.
#include "MiniGameFixture.h"
#include "MaskedSprite.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/IGameServices.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace piece_games_test {

using framework_fixture::MaskedSprite;

namespace
{
// Filled as an aggregate in the order position, target, turn: four numbers give an unturned piece,
// and {100, 20, 20, 20, 1.57} gives one turned a quarter. Both points count from the field's
// corner, not from the screen's.
struct TPiece
{
    float x, y;   // position in the field
    float nx, ny; // target
    float rotate = 0.0f;
};

// Pieces of the 40 x 40 sprite "piece" on a field at (200, 200).
std::string PiecesXml(const std::vector<TPiece>& pieces, float coeffSwap, bool rotation)
{
    // coeffSwap decides what becomes of a piece dropped astray. The rotation flag is written into
    // type_no_demo; with "1" a click turns a piece where it lies, with "0" a press takes it up.
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n<coeff_swap>" +
                      std::to_string(coeffSwap) + "</coeff_swap><type_no_demo>" + (rotation ? "1" : "0") +
                      "</type_no_demo>\n<Sprites_Desc_States>\n";
    // Ids count from 1 while elements are indexed from 0, so the first piece given is
    // Elements()[0] with id 1. The saved-layout test tells the pieces apart by these ids after
    // their order has changed.
    int id = 1;
    for (const TPiece& p : pieces)
        xml += "<Sprite><States><action>piece</action></States><States_Press><action>piece</action></States_Press>"
               "<States_Finished><action>piece</action></States_Finished><id>" +
               std::to_string(id++) + "</id><position x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
               "\"/><need_position x=\"" + std::to_string(p.nx) + "\" y=\"" + std::to_string(p.ny) +
               "\"/><min_length>1</min_length><rotate>" + std::to_string(p.rotate) + "</rotate></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Sets a test sprite under a real game class by answering its lookups by name; a name other than
// "piece" gets null. The pointer is borrowed, and it has to be set before the game is started or
// restored.
template <class Base>
class Pieces : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "piece" ? piece : nullptr; }
    CSprite* piece = nullptr;
};

using Jigsaw = Pieces<CStrangePuzzleGame>;
using Swaps = Pieces<CCollectRightGame>;

class PieceGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    PieceGamesTest() : MiniGameTest(7, 19) {}

    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml)
    {
        auto game = std::make_unique<Game>();
        // Set ahead of Enter, because GetSprite answers null as long as the pointer is unset. The
        // sprite belongs to the fixture and outlives the game, which a test holds in a local.
        game->piece = square.get();
        return Enter(std::move(game), "pieces.xml", xml);
    }

    // Field coordinates to the pointer.
    void Move(float x, float y)
    {
        // Adds the field's origin and rounds to whole pixels, so (23, 22) in the field puts the
        // pointer at (223, 222). The frame after it lets the game see this position before the
        // caller presses or moves on.
        engine.driver.MoveMouse(static_cast<int>(std::lround(200.0f + x)), static_cast<int>(std::lround(200.0f + y)));
        engine.driver.Frames(1);
    }
    void Drag(float fromX, float fromY, float toX, float toY)
    {
        Move(fromX, fromY);
        // The button goes down while the pointer rests on the piece, and two frames pass so that
        // the press is handled there before the carry begins.
        engine.driver.ButtonDown();
        engine.driver.Frames(2);
        // Eight equal steps of one frame each make this a carry and not a jump. From x 100 to 23 a
        // step is -9.625: the first puts the pointer at 290 (290.375 rounded), and the eighth,
        // with the factor 8 / 8, lands on 223.
        for (int i = 1; i <= 8; ++i)
            Move(fromX + (toX - fromX) * static_cast<float>(i) / 8.0f, fromY + (toY - fromY) * static_cast<float>(i) / 8.0f);
        engine.driver.ButtonUp();
        engine.driver.Frames(2);
    }
    // The pointer rests between press and release, so a piece under it is pressed without being
    // carried anywhere. The two frames after the release let the game handle it before the caller
    // looks at the state.
    void Click(float x, float y)
    {
        Move(x, y);
        engine.driver.ButtonDown();
        engine.driver.Frames(2);
        engine.driver.ButtonUp();
        engine.driver.Frames(2);
    }

    MaskedSprite square{folder, "square", 40, 0, 0, 40, 40};
};

TEST_F(PieceGamesTest, ADroppedPieceSnapsHomeFliesBackOrStays)
{
    struct Case
    {
        const char* label;
        float coeffSwap;
        float rotate;
        float dropX, dropY;
        float endX, endY; // where the piece lies a second later
    };
    // The first piece goes from (100, 20) to its target (20, 20). A drop at (23, 22) is about 3.6
    // away, more than the min_length of 1, and still has to snap. The last case uses the same drop
    // point, so the turn alone makes the difference.
    const Case cases[] = {
        {"over its target it snaps exactly home", 0.0f, 0.0f, 23.0f, 22.0f, 20.0f, 20.0f},
        {"astray with coeff_swap 0 it stays", 0.0f, 0.0f, 100.0f, 120.0f, 100.0f, 120.0f},
        {"astray with coeff_swap 2 it flies back", 2.0f, 0.0f, 100.0f, 120.0f, 100.0f, 20.0f},
        {"astray with a coeff_swap below 0 it stays (it never came back)", -2.0f, 0.0f, 100.0f, 120.0f, 100.0f, 120.0f},
        {"turned a quarter it does not snap", 0.0f, 1.57f, 23.0f, 22.0f, 23.0f, 22.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The second piece stays 140 away from its target throughout. It keeps the game unsolved
        // even in the case where the first one snaps home.
        auto game = Started<Jigsaw>(
            PiecesXml({{100.0f, 20.0f, 20.0f, 20.0f, c.rotate}, {300.0f, 100.0f, 160.0f, 100.0f}}, c.coeffSwap, false));
        engine.driver.Frames(3);
        Drag(100.0f, 20.0f, c.dropX, c.dropY);
        // One second of frames leaves time for the flight back; the checks below expect it to be
        // over, with the drag idle again and no piece held.
        engine.driver.Frames(60, 1.0f / 60.0f);
        const TSpriteStates& piece = game->Elements()[0];
        EXPECT_FLOAT_EQ(piece.position.x, c.endX);
        EXPECT_FLOAT_EQ(piece.position.y, c.endY);
        EXPECT_EQ(game->DragState(), CStrangePuzzleGame::kDragIdle);
        EXPECT_EQ(game->HeldPiece(), nullptr);
        EXPECT_FALSE(game->IsWon()) << "the second piece is away";
    }
}

// The developer's overlay (Tab in cheat mode) draws the carried piece's finished look where it
// belongs; without it nothing stands there.
TEST_F(PieceGamesTest, TheDevelopersOverlayShowsWhereTheCarriedPieceBelongs)
{
    class Switches : public IGameServices
    {
    public:
        unsigned DeveloperSwitches() override { return on; }
        unsigned on = 0;
    } services;
    SetGameServices(&services);
    // An assertion that ends the test early must not leave the services pointing at this frame.
    struct Restore
    {
        // Declared after services, this object is destroyed before it, so the global pointer is
        // cleared while the services still exist. That holds for an early return from an ASSERT as
        // well.
        ~Restore() { SetGameServices(nullptr); }
    } restore;
    for (const bool overlay : {false, true})
    {
        SCOPED_TRACE(overlay ? "with the overlay" : "without it");
        services.on = overlay ? kDevObjectInfo : 0u;
        auto game = Started<Jigsaw>(PiecesXml({{20.0f, 20.0f, 140.0f, 60.0f}}, 0.0f, false));
        engine.driver.Frames(3);
        // The piece is centred on (20, 20) and reaches from 0 to 40, so (30, 30) is a grip off its
        // middle. It is held there and not carried on, far from its target at (140, 60).
        Move(30.0f, 30.0f);
        engine.driver.ButtonDown();
        engine.driver.Frames(2);
        ASSERT_NE(game->HeldPiece(), nullptr);
        // Throws away what the frames so far have drawn, so that the records searched below come
        // from the one Render call between opening and closing the scene.
        engine.device.ClearDraws();
        ASSERT_TRUE(engine.driver.Engine().Gfx_BeginScene(nullptr));
        game->Render();
        engine.driver.Engine().Gfx_CloseScene();
        // The square is anchored at its middle: at the target (200 + 140, 200 + 60) its corner is
        // 20 up and left.
        bool atTarget = false;
        // Vertices are taken in fours, one quad at a time, and the first of each is compared with
        // the expected corner, half a pixel of difference allowed. The bound is written n + 3 <
        // size because size() - 3 would wrap round for a draw without vertices.
        for (const GfxDrawRecord& draw : engine.device.Draws())
            for (size_t n = 0; n + 3 < draw.vertices.size(); n += 4)
                atTarget = atTarget || (std::fabs(draw.vertices[n].x - 320.0f) < 0.5f && std::fabs(draw.vertices[n].y - 240.0f) < 0.5f);
        EXPECT_EQ(atTarget, overlay);
        // Both passes share one driver. The button has to come up here, or the second game would
        // start with it already down.
        engine.driver.ButtonUp();
        engine.driver.Frames(2);
    }
}

TEST_F(PieceGamesTest, FourQuarterTurnsBringAPieceRoundAndAHomePieceIsPassedOver)
{
    auto game = Started<Jigsaw>(PiecesXml({{100.0f, 20.0f, 20.0f, 20.0f}, {300.0f, 100.0f, 160.0f, 100.0f}}, 0.0f, true));
    engine.driver.Frames(3);
    // Each click adds 1.57. The fourth has to bring the angle back to 0: the plain sum 6.28 would
    // fail the tolerance of 1e-4.
    const float expected[] = {1.57f, 3.14f, 4.71f, 0.0f};
    for (float angle : expected)
    {
        Click(100.0f, 20.0f);
        EXPECT_NEAR(game->Elements()[0].angle, angle, 1e-4f);
        EXPECT_EQ(game->DragState(), CStrangePuzzleGame::kDragIdle);
    }
    EXPECT_FLOAT_EQ(game->Elements()[0].position.x, 100.0f) << "turning does not move the piece";

    // A piece exactly home (the second, drawn on top) is passed over for the one under it.
    auto stacked = Started<Jigsaw>(PiecesXml({{20.0f, 20.0f, 200.0f, 20.0f}, {20.0f, 20.0f, 20.0f, 20.0f}}, 0.0f, false));
    engine.driver.Frames(3);
    Move(20.0f, 20.0f);
    engine.driver.ButtonDown();
    engine.driver.Frames(2);
    // Compared by address, since both pieces lie at the same point and their positions could not
    // tell which of them was taken.
    EXPECT_EQ(stacked->HeldPiece(), &stacked->Elements()[0]);
    EXPECT_EQ(stacked->DragState(), CStrangePuzzleGame::kDragCarry);
    engine.driver.ButtonUp();
    engine.driver.Frames(2);
}

TEST_F(PieceGamesTest, AGameIsNotSolvedWhileAPieceIsCarried)
{
    // Half a unit off is inside the min_length of 1, so the game counts as solved. It is also not
    // exactly home, and that matters here: a piece exactly home would be passed over by the press
    // and could not be carried.
    auto game = Started<Jigsaw>(PiecesXml({{20.5f, 20.0f, 20.0f, 20.0f}}, 0.0f, false));
    engine.driver.Frames(3);
    EXPECT_TRUE(game->IsWon()) << "within its tolerance";
    Move(20.0f, 20.0f);
    engine.driver.ButtonDown();
    engine.driver.Frames(2);
    EXPECT_EQ(game->DragState(), CStrangePuzzleGame::kDragCarry);
    // The pointer has not moved since the press, so the piece is as near its target as before.
    // Being carried is what keeps the game unsolved.
    EXPECT_FALSE(game->IsWon());
    engine.driver.ButtonUp();
    engine.driver.Frames(2);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FLOAT_EQ(game->Elements()[0].position.x, 20.0f) << "dropped over its target it snaps";
}

TEST_F(PieceGamesTest, ASavedLayoutIsAppliedWholeOrNotAtAll)
{
    // The first piece starts turned by 1.57, so that restoring it onto its target can show the
    // angle being put back to 0.
    const std::string xml = PiecesXml({{100.0f, 20.0f, 20.0f, 20.0f, 1.57f}, {300.0f, 100.0f, 160.0f, 100.0f}}, 0.0f, false);
    // The index is the piece's place in the starting order, counted from 0, and not its id. The
    // order of the items becomes the new order of the elements.
    auto item = [](int index, float x, float y) {
        return "<intAndEngVector><int>" + std::to_string(index) + "</int><coord x=\"" + std::to_string(x) + "\" y=\"" +
               std::to_string(y) + "\"/></intAndEngVector>";
    };
    auto document = [](const std::string& root, const std::string& items) {
        return "<?xml version=\"1.0\" ?><" + root + ">" + items + "</" + root + ">";
    };
    {
        auto game = Started<Jigsaw>(xml);
        // Item 1 comes first, so the piece with id 2 moves to the front at (50, 60). Item 0
        // follows, which puts id 1 second, on its target (20, 20). GetElementById has to find it
        // at that new place.
        ASSERT_TRUE(game->Deserialize(document("Serialize", item(1, 50, 60) + item(0, 20, 20)).c_str()));
        std::vector<TSpriteStates>& elements = game->Elements();
        EXPECT_EQ(elements[0].id, 2);
        EXPECT_FLOAT_EQ(elements[0].drawPosition.x, 50.0f);
        EXPECT_EQ(elements[1].id, 1);
        EXPECT_FLOAT_EQ(elements[1].angle, 0.0f) << "a piece restored exactly home is unturned";
        EXPECT_EQ(game->GetElementById(1), &elements[1]);
        // Serialize hands over a char array that the caller frees with delete[]. Loading the text
        // into a fresh game and saving again has to give the same text, which covers order and
        // positions together.
        char* saved = game->Serialize();
        ASSERT_NE(saved, nullptr);
        auto again = Started<Jigsaw>(xml);
        EXPECT_TRUE(again->Deserialize(saved));
        char* resaved = again->Serialize();
        EXPECT_STREQ(resaved, saved);
        delete[] saved;
        delete[] resaved;
    }
    struct Refused
    {
        const char* label;
        std::string text;
    };
    // The layout has two pieces, so a valid text names index 0 and index 1 once each. Several of
    // these texts begin with a valid item: a load that applied items while still reading would
    // leave the first piece at x 1 instead of 100.
    const Refused refused[] = {
        {"one piece for two", document("Serialize", item(0, 1, 1))},
        {"an index naming no piece", document("Serialize", item(0, 1, 1) + item(5, 2, 2))},
        {"a piece named twice", document("Serialize", item(0, 1, 1) + item(0, 2, 2))},
        {"another root", document("serialize", item(1, 1, 1) + item(0, 2, 2))},
        {"not XML", "<Serialize><intAndEngVector>"},
    };
    for (const Refused& r : refused)
    {
        SCOPED_TRACE(r.label);
        auto game = Started<Jigsaw>(xml);
        EXPECT_FALSE(game->Deserialize(r.text.c_str()));
        EXPECT_EQ(game->Elements()[0].id, 1);
        EXPECT_FLOAT_EQ(game->Elements()[0].position.x, 100.0f);
        EXPECT_FLOAT_EQ(game->Elements()[1].position.x, 300.0f);
    }
}

// Three tiles: the first two on each other's home, the third home.
std::string TilesXml()
{
    // One exchange of the first two tiles solves this board, so IsWon tells whether the exchange
    // took place.
    return PiecesXml({{20.0f, 20.0f, 100.0f, 20.0f}, {100.0f, 20.0f, 20.0f, 20.0f}, {180.0f, 20.0f, 180.0f, 20.0f}}, 0.0f,
                     false);
}

TEST_F(PieceGamesTest, GlideSwapsTakeOneSelectionAndTwoDifferentPieces)
{
    enum Step
    {
        ClickA,
        ClickB,
        ClickC,
        ClickEmpty,
        HoldAOntoB, // press on A, held while the pointer goes onto B, then released there
    };
    struct Case
    {
        const char* label;
        std::vector<Step> steps;
        bool swapped;
        int state; // right after the steps
    };
    const Case cases[] = {
        {"a piece and another exchange", {ClickA, ClickB}, true, CCollectRightGame::kSwapGliding},
        {"the same piece twice deselects", {ClickA, ClickA}, false, CCollectRightGame::kSwapNone},
        {"an empty place deselects", {ClickA, ClickEmpty}, false, CCollectRightGame::kSwapNone},
        {"a held button selects once", {HoldAOntoB}, false, CCollectRightGame::kSwapSelected},
        {"clicks during the glide are ignored", {ClickA, ClickB, ClickC}, true, CCollectRightGame::kSwapGliding},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started<Swaps>(TilesXml());
        engine.driver.Frames(3);
        for (Step step : c.steps)
        {
            switch (step)
            {
            case ClickA:
                Click(20.0f, 20.0f);
                break;
            case ClickB:
                Click(100.0f, 20.0f);
                break;
            case ClickC:
                Click(180.0f, 20.0f);
                break;
            case ClickEmpty:
                // The tiles are centred on y 20 and end at y 40, so a click at y 150 meets none of
                // them.
                Click(20.0f, 150.0f);
                break;
            case HoldAOntoB:
                Move(20.0f, 20.0f);
                engine.driver.ButtonDown();
                engine.driver.Frames(2);
                // The button is still down when the pointer reaches B. If a held button counted as
                // a new press there, B would be taken as the second piece and the two would be
                // exchanged.
                Move(100.0f, 20.0f);
                engine.driver.Frames(3);
                engine.driver.ButtonUp();
                engine.driver.Frames(1);
                break;
            }
        }
        EXPECT_EQ(game->SwapState(), c.state);
        std::vector<TSpriteStates>& tiles = game->Elements();
        // An exchange changes position at once, while drawPosition follows during the glide. The
        // new places can therefore be checked here, with the state still kSwapGliding.
        EXPECT_FLOAT_EQ(tiles[0].position.x, c.swapped ? 100.0f : 20.0f);
        EXPECT_FLOAT_EQ(tiles[1].position.x, c.swapped ? 20.0f : 100.0f);
        EXPECT_FLOAT_EQ(tiles[2].position.x, 180.0f);
        // A second and a half is enough for the glide to end, after which the drawn place has to
        // equal the real one.
        engine.driver.Frames(90, 1.0f / 60.0f);
        if (c.swapped)
        {
            EXPECT_EQ(game->SwapState(), CCollectRightGame::kSwapNone) << "the glide ends";
            EXPECT_FLOAT_EQ(tiles[0].drawPosition.x, tiles[0].position.x);
            EXPECT_TRUE(game->IsWon());
        }
        else
            EXPECT_FALSE(game->IsWon());
    }
}

// The pieces' looks by mode: of two stacked pieces only the top one lights, and a press let go on
// a piece in place finishes it for good.
TEST_F(PieceGamesTest, OnePieceLightsAtATimeAndAPressOnAPieceInPlaceFinishesIt)
{
    {
        // Both pieces lie on the same spot and neither is home, so neither is passed over for that
        // reason and the order of examination decides.
        auto game = Started<Jigsaw>(PiecesXml({{100.0f, 20.0f, 20.0f, 20.0f}, {100.0f, 20.0f, 160.0f, 100.0f}}, 0.0f, false));
        Move(100.0f, 20.0f);
        engine.driver.Frames(20);
        EXPECT_EQ(game->Elements()[1].mode, kElementOver) << "the last piece is examined first";
        EXPECT_EQ(game->Elements()[0].mode, kElementNormal);
    }
    auto game = Started<Swaps>(TilesXml());
    const TSpriteStates& home = game->Elements()[2];
    Move(180.0f, 20.0f);
    engine.driver.Frames(20);
    EXPECT_EQ(home.mode, kElementOver);
    engine.driver.ButtonDown();
    engine.driver.Frames(20);
    EXPECT_EQ(home.mode, kElementPressed) << "held";
    engine.driver.ButtonUp();
    engine.driver.Frames(20);
    EXPECT_EQ(home.mode, kElementFinished);
    // The pointer leaves the tile and comes back for another click. A look that merely followed
    // the pointer would have changed by then; kElementFinished has to survive both.
    Move(300.0f, 300.0f);
    engine.driver.Frames(20);
    Click(180.0f, 20.0f);
    engine.driver.Frames(20);
    EXPECT_EQ(home.mode, kElementFinished) << "for good";
}

TEST_F(PieceGamesTest, ResetGlidesThePiecesBackAndARestoreShowsThemAtOnce)
{
    auto game = Started<Swaps>(TilesXml());
    engine.driver.Frames(3);
    Click(20.0f, 20.0f);
    Click(100.0f, 20.0f);
    engine.driver.Frames(90, 1.0f / 60.0f);
    ASSERT_TRUE(game->IsWon());
    // Saved while the board is solved and before Reset, so the restored game has to be won
    // although the first game no longer is.
    TSaveSubLocation record;
    game->SaveState(record);

    game->Reset();
    std::vector<TSpriteStates>& tiles = game->Elements();
    // No frame has run since Reset: position has already jumped back to 20, and the drawn place
    // still has its way from 100 to go.
    EXPECT_FLOAT_EQ(tiles[0].position.x, 20.0f);
    EXPECT_FLOAT_EQ(tiles[0].drawPosition.x, 100.0f) << "the look starts where the piece was";
    engine.driver.Frames(90, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(tiles[0].drawPosition.x, 20.0f) << "and glides back";
    EXPECT_FALSE(game->IsWon());

    // Built by hand and not through Started, because this game has to come up from the saved
    // record. The sprite is therefore set here, ahead of RestoreFromSave.
    auto restored = std::make_unique<Swaps>();
    restored->piece = square.get();
    restored->SetDescription(&desc);
    record.m_TextB = desc.path;
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_TRUE(restored->IsWon());
    // No frame runs between the restore and this check, so equal places mean that the tiles were
    // put there directly, without a glide.
    for (const TSpriteStates& tile : restored->Elements())
    {
        EXPECT_FLOAT_EQ(tile.drawPosition.x, tile.position.x);
        EXPECT_FLOAT_EQ(tile.drawPosition.y, tile.position.y);
    }
}
} // namespace

} // namespace piece_games_test
