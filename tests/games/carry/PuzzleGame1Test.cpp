// The river crossing: a boat of two seats (its Points above it) between the start bank and the
// far bank, a rower (mutex 100), its guard (mutex 200, the same "sequence") and a cargo
// passenger (5 pictures, so that it faces the other way on the far bank). The guard rule, the
// boat's and the last passenger's refusals by a table, the whole crossing to its win (start bank
// empty, one seat taken) with "sound_win" once, the turned pictures, the seat list made anew,
// what a save keeps (nothing) and the descriptions the crossing cannot use whole.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CPuzzleGame1.h"

#include "engine/CSprite.h"

#include <memory>

namespace puzzle_game_1_test {

using namespace state_games_fixture;

namespace
{
constexpr int kRower = 1;
constexpr int kGuard = 2;
constexpr int kCargo = 3;
constexpr int kBoatId = 50;

std::string Passenger(int id, int mutex, float x, int looks = 4, const std::string& more = std::string())
{
    return Element(id, x, 200.0f,
                   Tag("mutex", mutex) + Tag("sequence", 1) + PointTag("need_position", x + 300.0f, 200.0f) +
                       "<States_Error><action>tile</action><action>tile</action></States_Error>" + more,
                   looks);
}

std::string Boat(const std::vector<int>& seats, int points = 2, const std::string& speed = "1")
{
    std::string list = "<Points>";
    for (int k = 0; k < points; ++k)
        list += "<param x=\"" + std::to_string(40 * k) + "\" y=\"-40\"/>";
    return Element(kBoatId, 0.0f, 0.0f,
                   Tag("mutex", 1000) + PointTag("need_position", 300.0f, 0.0f) + "<speed>" + speed + "</speed>" + list +
                       "</Points>" + IntList("vector_int", seats) + "<States_Error><action>tile</action></States_Error>");
}

std::string River(const std::string& boat = Boat({0, 0}))
{
    return Description({boat, Passenger(kRower, 100, 0.0f), Passenger(kGuard, 200, 50.0f), Passenger(kCargo, 5, 100.0f, 6)},
                       Tag("pause_time", 1) + Tag("sound_win", "snd_win"));
}
} // namespace

class PuzzleGame1Test : public StateGamesTest
{
protected:
    using Game = Tiles<CPuzzleGame1>;

    std::unique_ptr<Game> Open(const std::string& xml = River())
    {
        auto game = Started<CPuzzleGame1>(xml);
        Frames(50);
        return game;
    }
    int Index(Game& game, int id) { return game.IndexOf(&ById(game, id)); }
    // A click where the element stands now (its boat's place added).
    void Press(Game& game, int id)
    {
        engVector at;
        ById(game, id).GetAbsolutePosition(at);
        ClickAt(at.x, at.y);
    }
    void Cross(Game& game)
    {
        Press(game, kBoatId);
        EXPECT_TRUE(RunWhile([&] { return game.Phase() == CPuzzleGame1::kCrossing; }));
    }
    int Where(Game& game, int id)
    {
        for (const int group : {CPuzzleGame1::kStartBank, CPuzzleGame1::kInBoat, CPuzzleGame1::kFarBank})
            if (game.Group(group).count(Index(game, id)))
                return group;
        return -1;
    }
};

TEST_F(PuzzleGame1Test, RefusedMovesFlashAndChangeNothingElse)
{
    struct TCase
    {
        const char* what;
        std::vector<int> before; // clicks first (the boat's id: it crosses)
        int click;
        int flashing;
        int stays; // the clicked passenger's group afterwards (-1: the boat was clicked)
    };
    const TCase cases[] = {
        {"the guard off the rower's bank", {}, kGuard, kRower, CPuzzleGame1::kStartBank},
        {"the boat without a rower", {kCargo}, kBoatId, kBoatId, -1},
        {"the only passenger out of the boat", {kRower}, kRower, kBoatId, CPuzzleGame1::kInBoat},
        {"the rower out without its guard", {kRower, kCargo, kBoatId}, kRower, kRower, CPuzzleGame1::kInBoat},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        for (const int id : c.before)
            if (id == kBoatId)
                Cross(*game);
            else
                Press(*game, id);
        const engVector boat = ById(*game, kBoatId).position;
        Press(*game, c.click);
        Frames(1);
        EXPECT_GT(game->ErrorLeft(Index(*game, c.flashing)), 0.0f);
        EXPECT_EQ(game->Phase(), CPuzzleGame1::kWaiting);
        EXPECT_EQ(ById(*game, kBoatId).position, boat);
        if (c.stays >= 0)
        {
            EXPECT_EQ(Where(*game, c.click), c.stays);
        }
        // The flash lasts "pause_time".
        Frames(70);
        EXPECT_LE(game->ErrorLeft(Index(*game, c.flashing)), 0.0f);
    }
}

TEST_F(PuzzleGame1Test, TheCrossingIsWonWithTheStartBankEmptyAndOneSeatTaken)
{
    auto game = Open();
    Press(*game, kRower);
    Press(*game, kCargo);
    EXPECT_EQ(ById(*game, kCargo).position, engVector(40.0f, -40.0f));
    Cross(*game);
    EXPECT_EQ(ById(*game, kBoatId).position, engVector(300.0f, 0.0f));
    Press(*game, kCargo);
    EXPECT_EQ(Where(*game, kCargo), CPuzzleGame1::kFarBank);
    EXPECT_EQ(ById(*game, kCargo).position, engVector(400.0f, 200.0f));
    Cross(*game);
    Press(*game, kGuard);
    Cross(*game);
    // The start bank is empty, but both seats are taken.
    EXPECT_FALSE(game->IsWon());
    Press(*game, kGuard);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->Seats().size(), 2u);
    // Clicks are ignored once solved.
    Press(*game, kRower);
    EXPECT_EQ(Where(*game, kRower), CPuzzleGame1::kInBoat);
}

TEST_F(PuzzleGame1Test, APassengerOnTheFarBankFacesTheOtherWayAndBack)
{
    auto game = Open();
    TSpriteStates& cargo = ById(*game, kCargo);
    // Pictures of their own, to see them change places.
    std::vector<std::unique_ptr<CSprite>> own;
    std::vector<CSprite*> pictures;
    for (size_t i = 0; i < cargo.statesSprites.size(); ++i)
    {
        own.push_back(std::make_unique<CSprite>(*tile.get()));
        pictures.push_back(own.back().get());
    }
    cargo.statesSprites = pictures;
    Press(*game, kRower);
    Press(*game, kCargo);
    Cross(*game);
    Press(*game, kCargo);
    EXPECT_TRUE(game->Facing(Index(*game, kCargo)));
    EXPECT_EQ(cargo.statesSprites[1], pictures[3]);
    EXPECT_EQ(cargo.statesSprites[4], pictures[2]);
    Press(*game, kCargo);
    Cross(*game);
    Press(*game, kCargo);
    EXPECT_FALSE(game->Facing(Index(*game, kCargo)));
    EXPECT_EQ(cargo.statesSprites[1], pictures[1]);
    EXPECT_EQ(cargo.statesSprites[4], pictures[4]);
    // Drawn no more after the game.
    game.reset();
}

TEST_F(PuzzleGame1Test, AnEmptiedBoatSeatsTheNextPassengerInSeatZeroOfTwo)
{
    auto game = Open(River(Boat({0, 0, 0}, 3)));
    EXPECT_EQ(game->Seats().size(), 3u);
    Press(*game, kRower);
    Press(*game, kCargo);
    Press(*game, kGuard);
    EXPECT_EQ(Where(*game, kGuard), CPuzzleGame1::kInBoat);
    // The only passenger left cannot get out, so only a reset empties the boat.
    Press(*game, kGuard);
    Press(*game, kCargo);
    Press(*game, kRower);
    EXPECT_EQ(game->Seats().size(), 3u);
    game->Reset();
    EXPECT_TRUE(game->Seats().empty());
    Press(*game, kCargo);
    EXPECT_EQ(game->Seats(), (std::vector<int>{Index(*game, kCargo), -1}));
    EXPECT_EQ(ById(*game, kCargo).position, engVector(0.0f, -40.0f));
}

TEST_F(PuzzleGame1Test, NothingIsKeptAndAResetKeepsTheWaitBehind)
{
    auto game = Open();
    Press(*game, kRower);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("size=\"0\""), std::string::npos) << saved;
    bool read = false;
    auto restored = Restored<CPuzzleGame1>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(Where(*restored, kRower), CPuzzleGame1::kStartBank);
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    game = Open();
    Press(*game, kRower);
    game->Reset();
    EXPECT_EQ(Where(*game, kRower), CPuzzleGame1::kStartBank);
    EXPECT_EQ(ById(*game, kRower).position, engVector(0.0f, 200.0f));
    EXPECT_TRUE(game->Seats().empty());
    Press(*game, kRower);
    EXPECT_EQ(Where(*game, kRower), CPuzzleGame1::kInBoat);
}

TEST_F(PuzzleGame1Test, DescriptionsTheCrossingCannotUseWholeAreLoggedAndSurvive)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    const TCase cases[] = {
        {"fewer Points than seats", River(Boat({0, 0, 0}, 1)), "Points"},
        {"a boat that does not move", River(Boat({0, 0}, 2, "0")), "speed"},
        {"no boat", Description({Passenger(kRower, 100, 0.0f)}), "boat"},
        {"a parent no mutex names", Description({Boat({0, 0}), Passenger(kRower, 100, 0.0f, 4, Tag("parent", 77))}), "77"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CPuzzleGame1 game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        for (const int id : {kRower, kCargo, kGuard})
            if (game->GetElementById(id))
                Press(*game, id);
        if (game->GetElementById(kBoatId))
            Cross(*game);
        Frames(2);
    }
    // A seat without a place stays empty: the second passenger finds no seat.
    auto game = Open(River(Boat({0, 0}, 1)));
    Press(*game, kRower);
    Press(*game, kCargo);
    EXPECT_EQ(Where(*game, kCargo), CPuzzleGame1::kStartBank);
}

} // namespace puzzle_game_1_test
