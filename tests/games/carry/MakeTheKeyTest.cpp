// The key on two slots (601 wants depth 1 and piece 2, 602 depth 0 and piece 1), three
// pieces, two selectors per slot and the test button, every look a 40 px tile: the drops by a
// table (an empty slot, a filled one, nowhere, a piece moved from one slot to another), the test
// of a right and a wrong key with the pictures' fade, the button refused while a slot is empty,
// the saved text and a save while a piece is carried, the delay renewed at reset, the points'
// text and the tracing stage that a restored phase starts.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CMakeTheKey.h"

namespace make_the_key_test {

using namespace state_games_fixture;

namespace
{
constexpr float kPieceY = 200.0f;

std::string Slot(int id, float x, int needDepth, int needPiece)
{
    return Element(id, x, 0.0f,
                   Tag("mutex", 600) + PointTag("icon_position", static_cast<float>(needDepth), static_cast<float>(needPiece)) +
                       "<Points>" + PointTag("param", x, 0.0f) + PointTag("param", x, 160.0f) + "</Points>");
}

std::string Piece(int id, float x, int paint)
{
    return Element(id, x, kPieceY, Tag("mutex", 500) + Tag("paint", paint));
}

std::string Selector(int id, float x, int slot, int depth)
{
    return Element(id, x, -100.0f, Tag("mutex", 300) + Tag("brush", slot) + Tag("paint", depth));
}

std::string Key(bool pictures = true)
{
    std::vector<std::string> elements = {Slot(601, 0.0f, 1, 2),          Slot(602, 100.0f, 0, 1),
                                         Piece(501, 0.0f, 1),             Piece(502, 100.0f, 2),
                                         Piece(503, 200.0f, 3),           Selector(311, 0.0f, 601, 0),
                                         Selector(312, 50.0f, 601, 1),    Selector(321, 100.0f, 602, 0),
                                         Selector(322, 150.0f, 602, 1),   Element(400, 300.0f, 0.0f, Tag("mutex", 400))};
    if (pictures)
    {
        elements.push_back(Element(700, 300.0f, 300.0f, Tag("mutex", 700)));
        elements.push_back(Element(800, 300.0f, 300.0f, Tag("mutex", 800)));
    }
    return Description(elements);
}

class MakeTheKeyTest : public StateGamesTest
{
protected:
    using Game = Tiles<CMakeTheKey>;

    std::unique_ptr<Game> Open(const std::string& xml = Key())
    {
        auto game = Started<CMakeTheKey>(xml);
        Frames(70);
        return game;
    }
    // The piece of that id picked up at its place and put down at (x, y) of the field.
    void Carry(Game& game, int piece, float x, float y)
    {
        ClickOn(ById(game, piece));
        ASSERT_EQ(game.Phase(), CMakeTheKey::kCarrying);
        ClickAt(x, y);
    }
    void Settle(Game& game)
    {
        EXPECT_TRUE(RunWhile([&] { return game.Phase() != CMakeTheKey::kIdle && !game.IsWon(); }));
    }
    static int Holding(Game& game, int slot)
    {
        const TSpriteStates* piece = game.ElementAt(game.PieceIn(game.IndexOf(&ById(game, slot))));
        return piece ? piece->id : 0;
    }
};
} // namespace

TEST_F(MakeTheKeyTest, DropsFillSlotsSendTheOldPieceHomeAndEmptyTheSlotLeft)
{
    struct TCase
    {
        const char* what;
        std::vector<std::pair<int, float>> drops; // piece, x of the drop (on the slots' row)
        int in601;
        int in602;
    };
    const TCase cases[] = {
        {"into an empty slot", {{502, 0.0f}}, 502, 0},
        {"onto a filled slot, the old piece home", {{502, 0.0f}, {503, 0.0f}}, 503, 0},
        {"nowhere, gliding home", {{502, 400.0f}}, 0, 0},
        {"out of one slot into the other", {{502, 0.0f}, {502, 100.0f}}, 0, 502},
        {"out of a slot and dropped nowhere", {{502, 0.0f}, {502, 400.0f}}, 0, 0},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        for (const auto& [piece, x] : c.drops)
        {
            Carry(*game, piece, x, 0.0f);
            Settle(*game);
        }
        EXPECT_EQ(Holding(*game, 601), c.in601);
        EXPECT_EQ(Holding(*game, 602), c.in602);
        for (int piece : {501, 502, 503})
        {
            const TSpriteStates& p = ById(*game, piece);
            const bool held = piece == c.in601 || piece == c.in602;
            EXPECT_EQ(p.position, held ? ById(*game, piece == c.in601 ? 601 : 602).position : p.startPosition) << piece;
        }
        EXPECT_FALSE(game->AllSlotsFilled());
    }
}

TEST_F(MakeTheKeyTest, TheTestButtonWaitsForEverySlotThenJudgesTheKey)
{
    auto game = Open();
    TSpriteStates& button = ById(*game, 400);
    Carry(*game, 502, 0.0f, 0.0f);
    Settle(*game);
    // One slot empty: no look under the pointer, no test.
    driver().MoveMouse(static_cast<int>(kField.x + 300.0f), static_cast<int>(kField.y));
    Frames(2);
    EXPECT_EQ(button.currentState, 1);
    ClickOn(button);
    EXPECT_EQ(game->Phase(), CMakeTheKey::kIdle);

    Carry(*game, 501, 100.0f, 0.0f);
    Settle(*game);
    ASSERT_TRUE(game->AllSlotsFilled());
    ClickOn(ById(*game, 312));
    EXPECT_EQ(ById(*game, 601).paint, 1);
    EXPECT_EQ(ById(*game, 312).currentState, 3);
    EXPECT_EQ(ById(*game, 311).currentState, 1);
    ClickOn(button);
    ASSERT_EQ(game->Phase(), CMakeTheKey::kTesting);
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CMakeTheKey::kTesting; }));
    // Slid out to Points[depth], the pieces with them.
    EXPECT_EQ(ById(*game, 601).position, engVector(0.0f, 160.0f));
    EXPECT_EQ(ById(*game, 502).position, engVector(0.0f, 160.0f));
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(MakeTheKeyTest, AWrongKeySlidesBackAndShowsTheFailurePictureForASecond)
{
    for (const bool pictures : {true, false})
    {
        SCOPED_TRACE(pictures ? "with pictures" : "without pictures");
        auto game = Open(Key(pictures));
        Carry(*game, 502, 0.0f, 0.0f);
        Settle(*game);
        Carry(*game, 501, 100.0f, 0.0f);
        Settle(*game);
        ClickOn(ById(*game, 400)); // depth 0 at 601: wrong
        ASSERT_TRUE(RunWhile([&] { return game->Phase() == CMakeTheKey::kTesting || game->Phase() == CMakeTheKey::kSlidingBack; }));
        EXPECT_EQ(ById(*game, 601).position, ById(*game, 601).startPosition);
        if (!pictures)
        {
            EXPECT_EQ(game->Phase(), CMakeTheKey::kIdle);
            continue;
        }
        // 1000 alpha a second: 255 in about a quarter of a second.
        EXPECT_EQ(game->Phase(), CMakeTheKey::kFailureFading);
        Frames(10, 0.02f);
        EXPECT_EQ(game->Phase(), CMakeTheKey::kFailureFading);
        ASSERT_TRUE(RunWhile([&] { return game->Phase() == CMakeTheKey::kFailureFading; }, 5));
        ASSERT_EQ(game->Phase(), CMakeTheKey::kFailureShown);
        EXPECT_EQ(ById(*game, 700).alpha, 0.0f);
        EXPECT_EQ(ById(*game, 800).alpha, 255.0f);
        Frames(45, 0.02f);
        EXPECT_EQ(game->Phase(), CMakeTheKey::kFailureShown);
        Frames(10, 0.02f);
        EXPECT_EQ(game->Phase(), CMakeTheKey::kIdle);
        EXPECT_EQ(ById(*game, 700).alpha, 255.0f);
        EXPECT_EQ(ById(*game, 800).alpha, 0.0f);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(MakeTheKeyTest, TheSavedPhaseAndPaintsAndASaveWhileCarrying)
{
    auto game = Open();
    Carry(*game, 502, 0.0f, 0.0f);
    Settle(*game);
    ClickOn(ById(*game, 312));
    // Carried out of its slot: the save finds it back in the slot.
    ClickOn(ById(*game, 502));
    ASSERT_EQ(game->Phase(), CMakeTheKey::kCarrying);
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(game->Phase(), CMakeTheKey::kIdle);
    EXPECT_EQ(Holding(*game, 601), 502);
    EXPECT_EQ(ById(*game, 502).position, ById(*game, 601).position);
    // The phase, then every element's paint in list order.
    std::vector<int> values;
    for (size_t at = saved.find("<param>"); at != std::string::npos; at = saved.find("<param>", at + 1))
        values.push_back(std::stoi(saved.substr(at + 7)));
    EXPECT_EQ(values, (std::vector<int>{6, 1, 0, 1, 2, 3, 0, 1, 0, 1, 0, 0, 0})) << saved;
    EXPECT_NE(saved.find("<int_array size=\"13\">"), std::string::npos) << saved;

    bool read = false;
    auto restored = Restored<CMakeTheKey>(saved, &read);
    EXPECT_TRUE(read);
    // Only the phase is read: every slot empty, every depth 0, every piece home.
    EXPECT_EQ(restored->Phase(), CMakeTheKey::kIdle);
    EXPECT_EQ(ById(*restored, 601).paint, 0);
    EXPECT_FALSE(restored->AllSlotsFilled());
    EXPECT_EQ(ById(*restored, 502).position, ById(*restored, 502).startPosition);
    auto again = Restored<CMakeTheKey>(Saved(restored->Serialize()));
    EXPECT_EQ(Saved(again->Serialize()), Saved(restored->Serialize()));
}

TEST_F(MakeTheKeyTest, AResetIgnoresTheMouseForASecond)
{
    auto game = Open();
    game->Reset();
    ClickOn(ById(*game, 502));
    EXPECT_EQ(game->Phase(), CMakeTheKey::kIdle);
    Frames(60);
    ClickOn(ById(*game, 502));
    EXPECT_EQ(game->Phase(), CMakeTheKey::kCarrying);
}

TEST_F(MakeTheKeyTest, PointTexts)
{
    const std::pair<const char*, engVector> cases[] = {
        {"120x45", {120.0f, 45.0f}}, {"-3.5x2e1", {-3.5f, 20.0f}}, {"12", {0.0f, 0.0f}}, {"", {0.0f, 0.0f}}, {"ax7", {0.0f, 7.0f}},
    };
    for (const auto& [text, point] : cases)
        EXPECT_EQ(CMakeTheKey::ParsePointText(text), point) << text;
}

TEST_F(MakeTheKeyTest, ARestoredTracingPhaseOffersTheStartAndPausesOnAWrongPoint)
{
    const std::string outline =
        Element(200, 0.0f, 0.0f,
                Tag("mutex", 200) + "<strings><param>10x10 | 50x10 | 90x10</param><param>10x50|50x50|90x50</param></strings>" +
                    Tag("need_states", "10x10|50x10|90x10") + Tag("drop_spt", "10x10"));
    std::vector<std::string> elements = {outline, Slot(601, 0.0f, 0, 1), Piece(501, 0.0f, 1),
                                         Element(400, 300.0f, 0.0f, Tag("mutex", 400))};
    desc.path = folder.Write("game.xml", Description(elements));
    auto game = std::make_unique<Game>();
    game->tile = tile.get();
    game->SetDescription(&desc);
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    ASSERT_TRUE(game->Deserialize("<Serialize><int_array size=\"1\"><param>2</param></int_array></Serialize>"));
    game->Init();
    Game* raw = game.get();
    driver().afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
    Frames(70);
    ASSERT_EQ(game->Phase(), CMakeTheKey::kTracing);
    EXPECT_TRUE(ById(*game, 200).visible);
    ClickAt(10.0f, 10.0f);
    EXPECT_EQ(game->Phase(), CMakeTheKey::kTracing);
    // Below, not the outline's second point: a second's pause, then the start again.
    ClickAt(50.0f, 50.0f);
    ASSERT_EQ(game->Phase(), CMakeTheKey::kTraceError);
    Frames(70);
    EXPECT_EQ(game->Phase(), CMakeTheKey::kTracing);
    for (const float x : {10.0f, 50.0f, 90.0f})
        ClickAt(x, 10.0f);
    EXPECT_EQ(game->Phase(), CMakeTheKey::kOutlineDone);
    Frames(70);
    EXPECT_EQ(game->Phase(), CMakeTheKey::kIdle);
    EXPECT_FALSE(ById(*game, 200).visible);
}

TEST_F(MakeTheKeyTest, DescriptionsThatCannotBePlayedAreLogged)
{
    NewLog();
    auto game = Open(Description({Element(1, 0.0f, 0.0f, Tag("mutex", 300) + Tag("brush", 77) + Tag("paint", 1)),
                                  Element(601, 100.0f, 0.0f, Tag("mutex", 600) + PointTag("icon_position", 2.0f, 1.0f))}));
    const std::string log = NewLog();
    for (const char* lack : {"piece", "test button", "Points", "brush 77"})
        EXPECT_NE(log.find(lack), std::string::npos) << lack << "\n" << log;
    EXPECT_NE(log.find("CMakeTheKey game_n="), std::string::npos);
    // Played with what there is: a click on the selector sets nothing, no crash.
    ClickAt(0.0f, 0.0f);
    Frames(5);
    EXPECT_FALSE(game->IsWon());
}

} // namespace make_the_key_test
