// The dragged wheel with slots on a field at (100, 100): the wheel (id 100, a painted square of
// 160, hot spot in its middle) at field (200, 200), its seats (Points) 50 pixels north, east,
// south and west of its middle; pieces (squares of 32) in sockets 120 pixels out the same ways.
// The wheel is pressed at field (260, 260), where no piece lies, and dragged round its middle.
// - the allowed angles and the release that snaps or turns on;
// - the drag only with every seat empty or full; sending in (only where the seat faces back),
//   out, and the exchange; the win by exact places;
// - the save mid-move, the restore, and the loop of the drag at Reset and the game's end;
// - bad descriptions: a seat outside the wheel, a missing parent.
#include "../collect/CollectFixture.h"

#include "engine/Engine_Impl.h"
#include "games/mini/rotation/CRotationAround_8.h"
#include "platform/AudioDevice.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <cmath>
#include <memory>
#include <utility>

namespace wheel_slots_test {

using namespace collect_fixture;

namespace
{
constexpr float kDegree = 3.1415927f / 180.0f;
// The wheel's middle and the press point, in design units.
constexpr float kCentreX = 300.0f;
constexpr float kCentreY = 300.0f;
constexpr float kGrabX = 360.0f;
constexpr float kGrabY = 360.0f;

class SlotWheel : public CRotationAround_8
{
public:
    SlotWheel()
    {
        wheel.sprite->SetAnchor(80.0f, 80.0f);
        piece.sprite->SetAnchor(16.0f, 16.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "wheel")
            return wheel.sprite.get();
        return name == "piece" ? piece.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }

    framework_fixture::PaintedSprite wheel{160, 0, 0, 160, 160};
    framework_fixture::PaintedSprite piece{32, 0, 0, 32, 32};
};

struct TBoard
{
    std::string wheelSound;
    int firstAngle = 0;
    int sequence = 4;
    std::string points = "<Points size=\"4\"><point x=\"80\" y=\"30\"/><point x=\"130\" y=\"80\"/>"
                         "<point x=\"80\" y=\"130\"/><point x=\"30\" y=\"80\"/></Points>";

    TBoard& Sequence(int count) { sequence = count; return *this; }
    TBoard& Seats(std::string list) { points = std::move(list); return *this; }
    TBoard& Sound(std::string name) { wheelSound = std::move(name); return *this; }
};

// Piece `id` in its socket (x, y), belonging at (nx, ny).
std::string Piece(int id, float x, float y, float nx, float ny)
{
    return Element(id, 50, "piece", x, y, Point("need_position", nx, ny), {"piece", "piece", "piece", "piece"});
}

// Pieces 1-4 in the north, east, south and west sockets; each belongs across the wheel.
std::vector<std::string> FourPieces()
{
    return {Piece(1, 200, 80, 200, 320), Piece(2, 320, 200, 80, 200), Piece(3, 200, 320, 200, 80),
            Piece(4, 80, 200, 320, 200)};
}

std::string Wheel(const TBoard& board)
{
    std::string members = Tag("first_angle", board.firstAngle) + Tag("sequence", board.sequence) + board.points;
    if (!board.wheelSound.empty())
        members += "<press_sound>" + board.wheelSound + "</press_sound>";
    return Element(100, 10, "wheel", 200, 200, members, {"wheel", "wheel", "wheel"});
}

class WheelSlotsTest : public CollectTest
{
protected:
    std::unique_ptr<SlotWheel> Start(const std::vector<std::string>& pieces = FourPieces(), const TBoard& board = {},
                                     const std::string& head = "")
    {
        std::vector<std::string> elements{Wheel(board)};
        elements.insert(elements.end(), pieces.begin(), pieces.end());
        auto game = Started<SlotWheel>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Pressed at the press point and dragged round the middle by `degrees` in steps of 10 at
    // most; held (the button still down) at the end.
    void DragBy(float degrees)
    {
        driver().MoveMouse(static_cast<int>(kGrabX), static_cast<int>(kGrabY));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        const float r = std::hypot(kGrabX - kCentreX, kGrabY - kCentreY);
        const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / 10.0f));
        for (int i = 1; i <= steps; ++i)
        {
            const float a = (45.0f + degrees * static_cast<float>(i) / static_cast<float>(steps)) * kDegree;
            driver().MoveMouse(static_cast<int>(std::lround(kCentreX + r * std::cos(a))),
                               static_cast<int>(std::lround(kCentreY + r * std::sin(a))));
            driver().Frame();
        }
    }
    void Release(float dt = 0.016f)
    {
        driver().ButtonUp();
        driver().Frame(dt);
    }
    // A piece held a frame, then the pointer off it.
    void Send(SlotWheel& game, int id)
    {
        const engVector at = game.E(id).position;
        driver().MoveMouse(static_cast<int>(100.0f + at.x), static_cast<int>(100.0f + at.y));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
    bool Settles(SlotWheel& game)
    {
        return RunWhile([&] { return game.m_Phase != CRotationAround_8::kIdle && game.m_Phase != CRotationAround_8::kWon; });
    }
    static float Degrees(const TSpriteStates& e) { return e.angle / kDegree; }
    static bool At(const TSpriteStates& e, float x, float y) { return e.position.x == x && e.position.y == y; }
    static std::string Saved(CRotationAround_8& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(WheelSlotsTest, TheNearestAllowedAngleIsTakenFromTheFirstAngleInEqualSteps)
{
    // sequence 4 from 45 degrees: 45, 135, 225, 315.
    struct Case
    {
        int first;
        int sequence;
        float angle;
        float nearest;
    };
    const Case cases[] = {{45, 4, 90.5f, 135.0f},   {45, 4, 80.0f, 45.0f},   {45, 4, 100.0f, 135.0f},
                          {45, 4, 250.0f, 225.0f},  {45, 4, 359.0f, 315.0f}, {45, 4, 1.0f, 45.0f},
                          {0, 4, 350.0f, 0.0f},     {300, 3, 10.0f, 60.0f},  {90, 0, 123.0f, 123.0f},
                          {-90, 2, 100.0f, 90.0f}};
    for (const Case& c : cases)
    {
        TSpriteStates wheel;
        wheel.first_angle = c.first;
        wheel.sequence = c.sequence;
        wheel.angle = c.angle * kDegree;
        EXPECT_NEAR(CRotationAround_8::GetNearestAllowedAngle(wheel) / kDegree, c.nearest, 0.001f)
            << c.first << " / " << c.sequence << " at " << c.angle;
    }
    TSpriteStates quarter;
    quarter.first_angle = 45;
    quarter.sequence = 4;
    quarter.angle = 4.0f;
    EXPECT_EQ(CRotationAround_8::GetNearestAllowedAngle(quarter),
              static_cast<float>(45.0 * 3.1415927410125732 / 180.0 + 2.0 * (2.0 * 3.1415927410125732 / 4.0)))
        << "the step in double, the sum rounded once";
}

TEST_F(WheelSlotsTest, AReleaseJustPastAnAllowedAngleSnapsAndOneJustBeforeTurnsOnAtFiveRadiansASecond)
{
    struct Case
    {
        float drag;
        float target;
        bool turnsOn;
    };
    const Case cases[] = {{97.0f, 90.0f, false}, {78.0f, 90.0f, true}, {-83.0f, 270.0f, false},
                          {-102.0f, 270.0f, true}, {183.0f, 180.0f, false}};
    for (const Case& c : cases)
    {
        auto game = Start();
        DragBy(c.drag);
        ASSERT_EQ(game->m_Phase, CRotationAround_8::kDragged) << c.drag;
        const float dragged = game->E(100).angle;
        EXPECT_NEAR(Degrees(game->E(100)), std::fmod(c.drag + 360.0f, 360.0f), 1.0f) << "the wheel follows the pointer";
        Release(0.01f);
        ASSERT_EQ(game->m_Phase, CRotationAround_8::kTurningOn) << c.drag;
        driver().Frame(0.01f);
        if (c.turnsOn)
        {
            EXPECT_EQ(game->m_Phase, CRotationAround_8::kTurningOn) << c.drag;
            EXPECT_NEAR(game->E(100).angle, dragged + 0.05f, 1e-5f) << c.drag;
            ASSERT_TRUE(Settles(*game));
        }
        else
            EXPECT_EQ(game->m_Phase, CRotationAround_8::kIdle) << c.drag << ": at once";
        EXPECT_NEAR(Degrees(game->E(100)), c.target, 0.001f) << c.drag;
    }
}

TEST_F(WheelSlotsTest, TheWheelIsDraggedOnlyWithEverySeatEmptyOrFullAndThePiecesRideOnIt)
{
    auto game = Start();
    Send(*game, 1);
    ASSERT_TRUE(Settles(*game));
    EXPECT_TRUE(At(game->E(1), 200.0f, 150.0f)) << "in the north seat";
    DragBy(90.0f);
    EXPECT_EQ(game->m_Phase, CRotationAround_8::kIdle) << "one seat of four full";
    Release();
    EXPECT_NEAR(Degrees(game->E(100)), 0.0f, 0.001f);
    for (int id : {2, 3, 4})
    {
        Send(*game, id);
        ASSERT_TRUE(Settles(*game));
    }
    DragBy(90.0f);
    ASSERT_EQ(game->m_Phase, CRotationAround_8::kDragged) << "every seat full";
    Release();
    ASSERT_TRUE(Settles(*game));
    EXPECT_NEAR(Degrees(game->E(100)), 90.0f, 0.001f);
    EXPECT_NEAR(game->E(1).position.x, 250.0f, 0.001f) << "the north seat's piece now east";
    EXPECT_NEAR(game->E(1).position.y, 200.0f, 0.001f);
    EXPECT_NEAR(game->E(4).position.x, 200.0f, 0.001f) << "the west seat's piece now north";
    EXPECT_NEAR(game->E(4).position.y, 150.0f, 0.001f);
}

TEST_F(WheelSlotsTest, APieceGoesInOnlyWhereItsSeatFacesBackAndOutExchangingWithAPieceThere)
{
    // Piece 5 stands beyond the north socket: the north seat is its nearest, but that seat's
    // own nearest socket is piece 1's.
    std::vector<std::string> pieces = FourPieces();
    pieces.push_back(Piece(5, 200, 40, 200, 40));
    auto game = Start(pieces);
    Send(*game, 5);
    EXPECT_EQ(game->m_Phase, CRotationAround_8::kIdle);
    EXPECT_TRUE(At(game->E(5), 200.0f, 40.0f));

    // Piece 2 in the north seat and piece 1 in its socket: piece 2 sent out takes the socket, 1
    // goes into the seat.
    game->E(2).position = engVector(200.0f, 150.0f);
    game->AssignPiecesToSlots();
    Send(*game, 2);
    ASSERT_EQ(game->m_Phase, CRotationAround_8::kPiecesMove);
    ASSERT_TRUE(Settles(*game));
    EXPECT_TRUE(At(game->E(2), 200.0f, 80.0f));
    EXPECT_TRUE(At(game->E(1), 200.0f, 150.0f));
    EXPECT_EQ(game->FindSlotOfPiece(game->IndexOf(&game->E(1))), &game->m_WheelSlots[0]);
    EXPECT_EQ(game->FindSlotOfPiece(game->IndexOf(&game->E(2))), &game->m_FixedSlots[0]);
}

TEST_F(WheelSlotsTest, TheGameIsWonWhenEveryPieceStandsExactlyOnItsGoal)
{
    // Two seats, north and south: both pieces in, half a turn, both out.
    const std::string seats = "<Points size=\"2\"><point x=\"80\" y=\"30\"/><point x=\"80\" y=\"130\"/></Points>";
    for (const float off : {0.0f, 0.25f})
    {
        auto game = Start({Piece(1, 200, 80, 200 + off, 320), Piece(2, 200, 320, 200, 80)}, TBoard().Sequence(2).Seats(seats));
        for (int id : {1, 2})
        {
            Send(*game, id);
            ASSERT_TRUE(Settles(*game));
        }
        DragBy(180.0f);
        Release();
        ASSERT_TRUE(Settles(*game));
        ASSERT_NEAR(Degrees(game->E(100)), 180.0f, 0.001f);
        Send(*game, 1);
        ASSERT_TRUE(Settles(*game));
        EXPECT_EQ(game->E(1).currentState, off == 0.0f ? 3 : 1) << off;
        EXPECT_FALSE(game->IsWon());
        Send(*game, 2);
        driver().Frames(40);
        EXPECT_EQ(game->IsWon(), off == 0.0f) << off;
        EXPECT_EQ(game->E(2).currentState, 3);
    }
}

TEST_F(WheelSlotsTest, ASaveMidMoveEndsTheMoveSoThatTheRestoreHasEveryPieceInASlot)
{
    // During a send: both pieces of an exchange on their way.
    {
        auto game = Start();
        game->E(2).position = engVector(200.0f, 150.0f);
        game->AssignPiecesToSlots();
        Send(*game, 2);
        ASSERT_EQ(game->m_Phase, CRotationAround_8::kPiecesMove);
        const std::string text = Saved(*game);
        EXPECT_EQ(game->m_Phase, CRotationAround_8::kIdle);
        auto again = Start();
        ASSERT_TRUE(again->Deserialize(text.c_str()));
        EXPECT_TRUE(At(again->E(2), 200.0f, 80.0f));
        EXPECT_TRUE(At(again->E(1), 200.0f, 150.0f));
        EXPECT_EQ(again->FindSlotOfPiece(again->IndexOf(&again->E(1))), &again->m_WheelSlots[0]);
        EXPECT_EQ(Saved(*again), text) << "saved again, the same bytes";
    }
    // During a drag, and while turning on: the wheel on an allowed angle.
    for (const bool released : {false, true})
    {
        auto game = Start();
        DragBy(70.0f);
        if (released)
            Release(0.001f);
        const std::string text = Saved(*game);
        EXPECT_NEAR(Degrees(game->E(100)), 90.0f, 0.001f) << released;
        auto again = Start();
        ASSERT_TRUE(again->Deserialize(text.c_str()));
        EXPECT_EQ(again->E(100).angle, game->E(100).angle) << released;
        if (!released)
            Release();
    }
}

TEST_F(WheelSlotsTest, ARestoreSetsPlacesAndAnglesAsFarAsTheSaveGoesAndRefusesForeignTexts)
{
    // Saved from a board of the wheel and piece 1 alone: the wheel at a quarter, piece 1 in the
    // (now east) north seat.
    auto small = Start({Piece(1, 200, 80, 200, 320)});
    small->E(100).angle = 1.5707964f;
    small->E(1).position = engVector(250.0f, 200.0f);
    const std::string text = Saved(*small);
    auto game = Start();
    ASSERT_TRUE(game->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(game->E(100).angle, 1.5707964f);
    EXPECT_EQ(game->FindSlotOfPiece(game->IndexOf(&game->E(1))), &game->m_WheelSlots[0]) << "the north seat, turned east";
    EXPECT_TRUE(At(game->E(2), 320.0f, 200.0f)) << "past the save: as it was";
    for (const char* foreign : {"", "<Serialize", "<Other/>"})
    {
        auto fresh = Start();
        EXPECT_FALSE(fresh->Deserialize(foreign)) << foreign;
        EXPECT_TRUE(At(fresh->E(1), 200.0f, 80.0f));
    }
}

TEST_F(WheelSlotsTest, ASeatOutsideTheWheelAndAMissingParentAreLoggedAndTheGameGoesOnAsLoaded)
{
    const std::string outside = "<Points size=\"1\"><point x=\"200\" y=\"30\"/></Points>";
    auto game = Start(FourPieces(), TBoard().Seats(outside));
    EXPECT_NE(NewLog().find("CRotationAround_8 game_n=9: the Points entry 0 (200, 30) of wheel 100 lies outside"),
              std::string::npos);
    EXPECT_EQ(game->m_WheelSlots.size(), 1u);

    // The second rule set: piece 1 names a parent (id 7) that no element carries.
    std::vector<std::string> pieces = {Element(1, 50, "piece", 320, 200, Tag("parent", 7), {"piece"})};
    auto second = Start(pieces, {}, "<type_no_demo>1</type_no_demo>");
    EXPECT_NE(NewLog().find("CRotationAround_8 game_n=9:"), std::string::npos);
    EXPECT_FALSE(second->m_Playable);
    Send(*second, 1);
    EXPECT_EQ(second->m_Phase, CRotationAround_8::kIdle) << "no input";
    EXPECT_FALSE(second->IsWon());
}

namespace
{
struct SoundAccess : Engine_Impl
{
    static bool Start(Engine_Impl& e) { return (e.*(&SoundAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&SoundAccess::StopSound))(); }
};

class WheelSlotsSoundTest : public WheelSlotsTest
{
protected:
    void SetUp() override
    {
        WheelSlotsTest::SetUp();
        UseNullAudioDevices(true);
        ASSERT_TRUE(SoundAccess::Start(driver().Engine()));
        g_Vfs = CreateVfs();
        g_SoundManager.Init();
    }
    void TearDown() override
    {
        g_SoundManager.Release();
        delete g_Vfs;
        g_Vfs = nullptr;
        SoundAccess::Stop(driver().Engine());
        UseNullAudioDevices(false);
        WheelSlotsTest::TearDown();
    }
    static bool Playing(uint32_t channel) { return channel != 0 && g_SoundManager.IsChannelPlaying(channel); }
};
} // namespace

TEST_F(WheelSlotsSoundTest, TheDragLoopsTheWheelsSoundUntilTheReleaseAResetOrTheGamesEnd)
{
    const TBoard board = TBoard().Sound("movie_wind");
    {
        auto game = Start(FourPieces(), board);
        DragBy(30.0f);
        const uint32_t loop = game->LoopSound().Channel();
        ASSERT_TRUE(Playing(loop)) << "looping while dragged";
        Release();
        EXPECT_FALSE(Playing(loop)) << "stopped at the release";
        ASSERT_TRUE(Settles(*game));
        DragBy(30.0f);
        const uint32_t again = game->LoopSound().Channel();
        ASSERT_TRUE(Playing(again));
        game->Reset();
        EXPECT_FALSE(Playing(again)) << "stopped at Reset";
        EXPECT_EQ(game->m_Phase, CRotationAround_8::kIdle);
        Release();
    }
    auto game = Start(FourPieces(), board);
    DragBy(30.0f);
    const uint32_t loop = game->LoopSound().Channel();
    ASSERT_TRUE(Playing(loop));
    driver().afterGuiUpdate = nullptr;
    game.reset();
    EXPECT_FALSE(Playing(loop)) << "stopped with the game, closed mid-drag";
    driver().ButtonUp();
}

} // namespace wheel_slots_test
