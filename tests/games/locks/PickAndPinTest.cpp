// The pick and pin lock on two cylinders: the first (x 100, columns 20 apart from x 90) holds
// pin A over its slot and pin B over a slot too far to set; the second, above the screen, holds
// pin C. Side moves by a table (one column on, a target within 10 pixels one further, the pick's
// limits), a set pin lighting its slot with the cylinder held and carried, a missed pin falling
// back, cylinders sliding out past the screen's width to the open lock, a save that finishes the
// slide first, a restore that lights the set pins' slots, columns 0 apart, and the 700 ms gate.
#include "LocksFixture.h"

#include "games/mini/locks/CGameCombinationLock_6.h"
#include "gui/CXDialog.h"

namespace pick_and_pin_test {

using namespace locks_fixture;

namespace
{
using Lock6 = CGameCombinationLock_6;

// Here `parent` and `slot` are "mutex" numbers and `x` is an offset from the cylinder: pin 21 at
// -10 on the cylinder at 100 stands in column 90. The needed position lies 20 above the cylinder,
// so at y 50 it is y 30, the height given to slots 31 and 33.
std::string Pin(int id, int parent, float x, int slot)
{
    return Element(id, x, 0,
                   Tag("parent", parent) + PointTag("need_position", 0, -20) + Tag("need_state", slot) +
                       Tag("min_length", "0.5") + Tag("speed", 2));
}

// The first pin column lies at the cylinder's x plus "icon_position", 100 - 10 = 90, and the next
// ones follow `sequence` pixels apart: 110, 130, 150 with the default of 20.
std::string Cylinder(int id, int mutex, float y, int sequence)
{
    return Element(id, 100, y,
                   Tag("mutex", mutex) + PointTag("icon_position", -10, 0) + Tag("sequence", sequence) +
                       Tag("speed", 4000) + Tag("min_height", -1000) + Tag("max_height", 1000));
}

// Pin B's slot stands at 400, 400, far from the 110, 30 the pin can reach, so with `missable` true
// the first cylinder cannot be finished. Tests that need the second cylinder pass false, which
// leaves one pin on each.
std::string Lock(bool missable = true, int sequence = 20)
{
    std::vector<std::string> elements = {
        Cylinder(1, 500, 50, sequence),
        Cylinder(2, 510, -100, sequence),
        Pin(21, 500, -10, 601),
        Element(31, 90, 30, Tag("mutex", 601)),
    };
    if (missable)
    {
        elements.push_back(Pin(22, 500, 10, 602));
        elements.push_back(Element(32, 400, 400, Tag("mutex", 602)));
    }
    elements.push_back(Pin(23, 510, 10, 603));
    elements.push_back(Element(33, 110, 30, Tag("mutex", 603)));
    // The pick's list gives the cylinders in the order they are played, 500 before 510. Its limits
    // of 75 and 145 admit the columns 90, 110 and 130 and shut out 70 and 150.
    elements.push_back(Element(1000, 90, 0,
                               Tag("mutex", 1000) + IntList("vector_int", {500, 510}) + "<Points>" +
                                   PointTag("point", 0, 0) + PointTag("point", 0, 0) + "</Points>" + Tag("speed", 2) +
                                   Tag("min_height", 75) + Tag("max_height", 145)));
    // The buttons stand at x 60, 120, 180 and 240: 7 moves the pick left, 8 right, 9 lowers it and
    // 10 lets a held cylinder go. The gate test clicks button 8 by its coordinates, so moving this
    // row breaks it.
    for (int b = 7; b <= 10; ++b)
        elements.push_back(Element(b, 60.0f * static_cast<float>(b - 6), 300, Tag("mutex", b)));
    return Description(elements);
}
} // namespace

class PickAndPinTest : public LocksTest
{
protected:
    // Each press is followed to the end of its motion, including a cylinder's slide out, so that
    // the next one meets a lock that can take it. The fall of a missed pin is not among the phases
    // waited for here.
    void Press(Lock6& game, const std::vector<int>& buttons)
    {
        for (int b : buttons)
        {
            ClickOn(ById(game, b));
            RunWhile([&] { return game.m_Phase == Lock6::kMoving || game.m_Phase == Lock6::kCylinderLeaving; });
        }
    }
    float PickX(Lock6& game) { return ById(game, 1000).position.x; }
};

TEST_F(PickAndPinTest, SideMovesGoOneColumnWithinThePicksLimits)
{
    struct TCase
    {
        const char* what;
        std::vector<int> buttons;
        float x;
    };
    // From 90, one press to the right gives 110 and two give 130; a third would need 150, past
    // 145. One press to the left would need 70, below 75, so the pick stays at 90.
    const TCase cases[] = {
        {"right from a column: the next", {8}, 110},
        {"right twice", {8, 8}, 130},
        {"right past the pick's upper limit: refused", {8, 8, 8}, 130},
        {"left onto the pick's lower limit: refused", {7}, 90},
        {"left from a column: the one before, not the same", {8, 8, 7}, 110},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Lock6>(Lock());
        // These frames carry the game past its opening gate; presses made earlier would be ignored
        // and the table would fail for the wrong reason.
        Frames(45);
        Press(*game, c.buttons);
        EXPECT_EQ(PickX(*game), c.x);
        EXPECT_EQ(game->m_Phase, Lock6::kWaiting);
    }
}

TEST_F(PickAndPinTest, ASetPinLightsItsSlotAndTheHeldCylinderIsCarried)
{
    auto game = Started<Lock6>(Lock());
    Frames(45);
    // The pick starts at column 90, right above pin A, so no side move is needed before lowering
    // it.
    Press(*game, {9});
    EXPECT_EQ(ById(*game, 21).position.x, Lock6::kSetPinX) << "pin A set";
    EXPECT_EQ(ById(*game, 31).currentState, 2);
    // `m_Held` is an index into the game's elements, not an id or a "mutex", and is -1 while no
    // cylinder is held.
    EXPECT_EQ(game->m_Held, game->IndexOf(&ById(*game, 1))) << "pin B left: the cylinder stays held";
    Press(*game, {9});
    EXPECT_EQ(ById(*game, 1000).position.y, 90.0f) << "no lowering while held";
    // One column to the right is 20 pixels, which takes the held cylinder from 100 to 120 along
    // with the pick.
    Press(*game, {8});
    EXPECT_EQ(ById(*game, 1).position.x, 120.0f) << "the cylinder carried with the pick";
    Press(*game, {10});
    EXPECT_EQ(game->m_Held, -1);
    EXPECT_EQ(ById(*game, 1000).position.y, 0.0f);
}

TEST_F(PickAndPinTest, AMissedPinFallsBackAndThePickRises)
{
    auto game = Started<Lock6>(Lock());
    Frames(45);
    // Column 110 is pin B's, 100 + 10.
    Press(*game, {8, 9});
    // `Press` can return while the pin is still falling, so the test waits for the lock to be
    // ready again before it looks at positions.
    RunWhile([&] { return game->m_Phase != Lock6::kWaiting; });
    EXPECT_EQ(ById(*game, 22).position.y, 0.0f) << "back at its start";
    EXPECT_EQ(ById(*game, 32).currentState, 0) << "its slot untouched";
    EXPECT_EQ(game->m_Held, -1);
    EXPECT_EQ(ById(*game, 1000).position.y, 0.0f);
}

TEST_F(PickAndPinTest, TheLastPinsSendTheCylindersOutPastTheScreenToTheOpenLock)
{
    auto game = Started<Lock6>(Lock(false));
    Frames(45);
    // With pin B left out, setting pin A completes the first cylinder, and `Press` also waits out
    // the slide that follows.
    Press(*game, {9});
    EXPECT_EQ(game->m_Current, 1u);
    EXPECT_GT(ById(*game, 1).position.x, 1024.0f);
    EXPECT_EQ(ById(*game, 2).position.y, 50.0f) << "the next cylinder in the first one's place";
    // `m_Current` counts from 0. The pick is still at 90, and pin C stands at 110 once its
    // cylinder has come down, hence the move before the lowering.
    Press(*game, {8, 9});
    EXPECT_EQ(game->m_Phase, Lock6::kOpened);
    EXPECT_GT(ById(*game, 2).position.x, 1024.0f);
    // The open phase comes first and the win is reported by a later frame, so checking `IsWon`
    // without this one would be too early.
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PickAndPinTest, ASaveFinishesTheSlideAndARestoreLightsTheSetPinsSlots)
{
    auto game = Started<Lock6>(Lock(false));
    Frames(45);
    // A bare click instead of `Press`, because the save has to fall in the middle of the slide
    // that `Press` would wait out.
    ClickOn(ById(*game, 9));
    RunWhile([&] { return game->m_Phase != Lock6::kCylinderLeaving; });
    ASSERT_EQ(game->m_Phase, Lock6::kCylinderLeaving);
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(game->m_Phase, Lock6::kWaiting) << "the slide ran to its end before the save";
    EXPECT_EQ(game->m_Current, 1u);
    auto restored = Restored<Lock6>(saved);
    EXPECT_EQ(restored->m_Current, 1u);
    EXPECT_EQ(ById(*restored, 31).currentState, 2) << "pin A stands set";
    EXPECT_EQ(ById(*restored, 2).position.y, 50.0f);
    EXPECT_EQ(Saved(restored->Serialize()), saved);

}

TEST_F(PickAndPinTest, ASaveUnderADialogStillFinishesTheMotion)
{
    auto game = Started<Lock6>(Lock(false));
    Frames(45);
    ClickOn(ById(*game, 9));
    RunWhile([&] { return game->m_Phase != Lock6::kCylinderLeaving; });
    CXDialog dialog;
    // The list keeps a pointer to a local dialog, so it must be emptied before the test returns.
    // The save is taken while the dialog is up, to show that finishing the slide does not depend
    // on the game running normally beneath it.
    g_ModalDialogs.push_back(&dialog);
    Saved(game->Serialize());
    g_ModalDialogs.clear();
    EXPECT_EQ(game->m_Phase, Lock6::kWaiting);
    EXPECT_EQ(game->m_Current, 1u);
}

TEST_F(PickAndPinTest, ARestoredNumberPastTheCylindersIsRefused)
{
    auto game = Started<Lock6>(Lock(false));
    const size_t count = game->Elements().size();
    // The saved list holds one leading vector, one position for each element and a last vector
    // whose x is the current cylinder's number, hence `count + 2`. The size must match for the
    // restore to get as far as the bad number.
    std::string text = "<Serialize><eng_vec_array size=\"" + std::to_string(count + 2) + "\"><eng_vector x=\"0\" y=\"0\"/>";
    for (size_t i = 0; i < count; ++i)
        text += "<eng_vector x=\"" + std::to_string(game->Elements()[i].position.x) + "\" y=\"" +
                std::to_string(game->Elements()[i].position.y) + "\"/>";
    // Only 0 and 1 name a cylinder here; 7 is refused with a log line and the lock stays on the
    // first.
    text += "<eng_vector x=\"7\" y=\"0\"/></eng_vec_array></Serialize>";
    auto restored = Restored<Lock6>(text);
    EXPECT_EQ(restored->m_Current, 0u);
    EXPECT_NE(Log().find("the saved cylinder number 7 names no cylinder"), std::string::npos);
}

TEST_F(PickAndPinTest, ColumnsNoneApartLeaveThePickWhereItIs)
{
    // With columns 0 apart, a search that steps from column to column would make no progress, so
    // the load reports it and side moves leave the pick at 90.
    auto game = Started<Lock6>(Lock(true, 0));
    EXPECT_NE(Log().find("cylinder 1 has pin columns 0 apart (sequence)"), std::string::npos);
    Frames(45);
    Press(*game, {8, 7});
    EXPECT_EQ(PickX(*game), 90.0f);
}

TEST_F(PickAndPinTest, APickFarOffEndsItsColumnSearch)
{
    auto game = Started<Lock6>(Lock());
    Frames(45);
    // Near 1e9 neighbouring floats lie 64 apart, so adding 20 there rounds back to the same
    // number. A search without a bound could run on without end; this one must still pick a
    // target, and one below 1e6.
    ById(*game, 1000).position.x = 1.0e9f;
    ClickOn(ById(*game, 7));
    EXPECT_EQ(game->m_Phase, Lock6::kMoving) << "a column found within the search, far from the pick";
    EXPECT_LT(game->m_PickTarget.x, 1.0e6f);
}

TEST_F(PickAndPinTest, APressCountsOnlyOnceMoreThan700MsHavePassed)
{
    // The limit is strict: 700 ms is still refused and 701 ms is taken. `Entered` is used in place
    // of `Started` and the usual 45 frames are left out, so that `ClickAfter` sets the whole wait.
    for (const auto& [ms, taken] : {std::pair{700.0f, false}, std::pair{701.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<Lock6>(Lock());
        ClickAfter(ms, 120, 300);
        EXPECT_EQ(game->m_Phase == Lock6::kMoving, taken);
    }
}

} // namespace pick_and_pin_test
