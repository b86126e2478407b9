// The lock gate's discs on a field at (100, 100): painted squares of 64 x 64 (hot spot in the
// middle) at x 100 and 250, y 100 of the field; the targets in "points".
// - the readings after each press (45 and 0 in turn, the ninth press wrapping the angle), a
//   start of "rotate" 0.5 reading 29, and the win told at each release only;
// - a held button turns once; no press under a dialog or beside the discs;
// - the places kept, the angles not; Reset; a description without discs or targets logged.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CLockGate.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

namespace lock_gate_test {

using namespace collect_fixture;

namespace
{
using Gate = Painted<CLockGate>;

std::string Disc(int id, int mutex, float x, float rotate = 0.0f)
{
    return Element(id, mutex, "square", x, 100, "<rotate>" + Num(rotate) + "</rotate>");
}

std::string Targets(int x, int y)
{
    return "<points size=\"1\">" + Point("eng_vector", static_cast<float>(x), static_cast<float>(y)) + "</points>\n";
}

class LockGateTest : public CollectTest
{
protected:
    std::unique_ptr<Gate> Start(const std::vector<std::string>& elements, const std::string& head)
    {
        auto game = Enter(std::make_unique<Gate>(), "gate.xml", Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The disc at field x (its middle on the design screen at x + 100, 200).
    void Press(float fieldX) { ClickAndLeave(fieldX + 100.0f, 200.0f); }
};
} // namespace

TEST_F(LockGateTest, EachPressTurnsTheDiscAnEighthReading45And0InTurnAndTheWinIsToldAtTheRelease)
{
    auto game = Start({Disc(1, 1, 100), Disc(2, 2, 250)}, Targets(45, 0));
    const std::vector<int> readings = {0, 45, 90, 135, 180, 225, 270, 315, 0, 45};
    for (size_t presses = 0; presses < readings.size(); ++presses)
    {
        const int reading = CLockGate::Reading(game->E(1).angle);
        EXPECT_EQ(reading, readings[presses]) << presses << " presses";
        EXPECT_EQ(reading % 90, presses % 2 == 0 ? 0 : 45) << presses << " presses";
        EXPECT_GE(game->E(1).angle, 0.0f);
        EXPECT_LT(game->E(1).angle, 6.2831855f) << presses << " presses";
        // Disc 1 at 45 and disc 2 at 0: won after every odd count of presses.
        EXPECT_EQ(game->IsWon(), presses % 2 == 1) << presses << " presses";
        Press(100);
    }
    // The ninth press is the first to wrap: eight steps of 0.785 stay below the wrap limit.
    EXPECT_NEAR(game->E(1).angle, 1.57f, 1e-4f);
    EXPECT_EQ(CLockGate::Reading(game->E(2).angle), 0);
}

TEST_F(LockGateTest, ARotateOfHalfARadianReads29AndNoTargetOfEighthsIsMet)
{
    EXPECT_EQ(CLockGate::Reading(0.5f), 29);
    auto game = Start({Disc(1, 1, 100, 0.5f), Disc(2, 2, 250)}, Targets(45, 0));
    for (int presses = 0; presses < 16; ++presses)
    {
        Press(100);
        EXPECT_FALSE(game->IsWon()) << presses + 1 << " presses: reading " << CLockGate::Reading(game->E(1).angle);
    }
}

TEST_F(LockGateTest, TheTestRunsOnlyAtAReleaseAndAHeldButtonTurnsOnce)
{
    auto game = Start({Disc(1, 1, 100), Disc(2, 2, 250)}, Targets(0, 0));
    EXPECT_FALSE(game->IsWon()) << "right from the start, but not told before a release";
    driver().MoveMouse(200, 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frames(30);
    EXPECT_EQ(CLockGate::Reading(game->E(1).angle), 45) << "held for 30 frames";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_FALSE(game->IsWon());
    Press(100);
    EXPECT_TRUE(game->IsWon()) << "both read 0 modulo 90 again";
    // Beside the discs and under a dialog nothing turns.
    Press(175);
    EXPECT_EQ(game->m_Phase, CLockGate::kWaiting);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Press(250);
    g_ModalDialogs.clear();
    driver().Frame();
    EXPECT_EQ(CLockGate::Reading(game->E(2).angle), 0);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(LockGateTest, ThePlacesAreKeptTheAnglesAreNotAndResetTurnsTheDiscsBack)
{
    auto game = Start({Disc(1, 1, 100), Disc(2, 2, 250, 0.785f)}, Targets(45, 0));
    Press(100);
    ASSERT_EQ(CLockGate::Reading(game->E(1).angle), 45);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos) << saved;
    // Restored into a fresh load: the places as saved, the angles as loaded.
    auto again = Start({Disc(1, 1, 100), Disc(2, 2, 250, 0.785f)}, Targets(45, 0));
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(CLockGate::Reading(again->E(1).angle), 0);
    EXPECT_EQ(CLockGate::Reading(again->E(2).angle), 45);
    text = again->Serialize();
    EXPECT_EQ(std::string(text), saved);
    delete[] text;
    EXPECT_FALSE(again->Deserialize("<Serialise/>"));
    // Reset: both discs back on their loaded angles, every element at look 1.
    Press(100);
    Press(250);
    game->Reset();
    EXPECT_EQ(CLockGate::Reading(game->E(1).angle), 0);
    EXPECT_EQ(CLockGate::Reading(game->E(2).angle), 45);
    EXPECT_EQ(game->E(1).currentState, 1);
}

TEST_F(LockGateTest, AGateWithoutASecondDiscOrTargetsIsLoggedAndNeverOpens)
{
    auto game = Start({Disc(1, 1, 100)}, "");
    const std::string log = NewLog();
    EXPECT_NE(log.find("CLockGate game_n=9:"), std::string::npos) << log;
    EXPECT_NE(log.find("mutex 2"), std::string::npos) << log;
    EXPECT_NE(log.find("points"), std::string::npos) << log;
    for (int presses = 0; presses < 4; ++presses)
    {
        Press(100);
        EXPECT_FALSE(game->IsWon());
    }
}

} // namespace lock_gate_test
