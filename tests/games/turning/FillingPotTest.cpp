// The pots on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the middle):
// pots 1 to 3 at field x 100, 200 and 300 (y 100), plates 11 to 13 under them (y 250), the pour
// button 20 at (450, 100). A pot's contents are "look_b", 64 high; a plate's "min_length" is the
// fill speed, a factor of the fixed step of 1/60 s as the step is of a second.
// - two pots glide to each other's place, far apart too; one pot twice drops the choice;
// - the pour fills every pot; all at their places win, else a pause shows the wrong ones and the
//   pots stay where they are; only x counts;
// - the swap and the fill take fixed steps: 60 and 144 Hz end alike;
// - a save during a swap ends it first; the saved places come back; the load's checks.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CFillingPot.h"

#include <cmath>

namespace filling_pot_test {

using namespace collect_fixture;

namespace
{
using Pots = Painted<CFillingPot>;

// Pot `id` standing at x, its own place `need` (field x; y 100 unless given).
std::string Pot(int id, float x, float need, float needY = 100)
{
    return Element(id, CFillingPot::kPotMutex, "square", x, 100,
                   Point("need_position", need, needY) + "<States_Press><action>look_b</action></States_Press>");
}

std::string Plate(int id, float x, float speed = 7200)
{
    return Element(id, CFillingPot::kPlateMutex, "square", x, 250, "<min_length>" + Num(speed) + "</min_length>");
}

// Pots 1 to 3 standing at 100, 200, 300 whose own places are `needs`.
std::vector<std::string> Row(const float (&needs)[3], float needY = 100)
{
    std::vector<std::string> elements;
    for (int i = 0; i < 3; ++i)
        elements.push_back(Pot(i + 1, 100.0f * static_cast<float>(i + 1), needs[i], i == 0 ? needY : 100));
    for (int i = 0; i < 3; ++i)
        elements.push_back(Plate(11 + i, 100.0f * static_cast<float>(i + 1)));
    elements.push_back(Element(20, CFillingPot::kButtonMutex, "square", 450, 100, ""));
    return elements;
}

std::string Head(float swap = 60, float pause = 0.5f)
{
    return "<coeff_swap>" + Num(swap) + "</coeff_swap><pause_time>" + Num(pause) + "</pause_time>\n";
}

class FillingPotTest : public CollectTest
{
protected:
    std::unique_ptr<Pots> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Pots>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A release over the element at field (x, 100).
    void Pick(float x) { ClickAndLeave(x + 100, 200); }
};
} // namespace

TEST_F(FillingPotTest, TwoPotsGlideToEachOthersPlaceAndOnePotTwiceDropsTheChoice)
{
    auto game = Start(Row({300, 200, 100}));
    Pick(100);
    EXPECT_EQ(game->E(1).currentState, CFillingPot::kLookChosen);
    Pick(100);
    EXPECT_EQ(game->m_Exchange.Selected(), -1) << "the same pot twice";
    EXPECT_EQ(game->E(1).currentState, 1);

    Pick(100);
    Pick(300);
    ASSERT_EQ(game->m_Phase, CFillingPot::kSwapping);
    driver().Frame();
    EXPECT_GT(game->E(1).drawPosition.x, 100.0f) << "gliding";
    EXPECT_LT(game->E(1).drawPosition.x, 300.0f);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CFillingPot::kSwapping; }));
    EXPECT_FLOAT_EQ(game->E(1).position.x, 300.0f);
    EXPECT_FLOAT_EQ(game->E(3).position.x, 100.0f);
    EXPECT_FLOAT_EQ(game->E(1).drawPosition.x, 300.0f);
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_EQ(game->E(3).currentState, 1);
    EXPECT_EQ(game->m_Exchange.Selected(), -1);
    EXPECT_FALSE(game->IsWon()) << "only a pour can win";
}

TEST_F(FillingPotTest, APourWinsWithEveryPotAtItsPlaceElseThePauseShowsTheWrongOnes)
{
    struct Case
    {
        const char* what;
        float needs[3];
        float needY; // of pot 1
        bool won;
    };
    const Case cases[] = {
        {"every pot at its place", {100, 200, 300}, 100, true},
        {"a place differs in y only", {100, 200, 300}, 40, true},
        {"two pots exchanged", {100, 300, 200}, 100, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Row(c.needs, c.needY));
        Pick(450);
        ASSERT_EQ(game->m_Phase, CFillingPot::kPouring);
        EXPECT_EQ(game->E(11).currentState, 3) << "the plates light while pouring";
        EXPECT_FLOAT_EQ(game->FilledOf(0), 0.0f);
        Pick(100);
        EXPECT_EQ(game->m_Exchange.Selected(), -1) << "a pick during the pour is ignored";
        ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CFillingPot::kPouring; }));
        EXPECT_FLOAT_EQ(game->FilledOf(0), 64.0f);
        EXPECT_EQ(game->IsWon(), c.won);
        if (c.won)
        {
            EXPECT_EQ(game->m_Phase, CFillingPot::kChoosing);
            EXPECT_TRUE(game->m_ContentsShown) << "the contents stay after a win";
        }
        else
        {
            EXPECT_EQ(game->m_Phase, CFillingPot::kPause);
            EXPECT_EQ(game->E(12).currentState, 1) << "the plates go dark";
            ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CFillingPot::kPause; }));
            EXPECT_FALSE(game->m_ContentsShown);
            EXPECT_EQ(game->E(20).currentState, 1);
            EXPECT_FLOAT_EQ(game->E(2).position.x, 200.0f) << "the pots stay where they are";
        }
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(FillingPotTest, TheSwapAndTheFillEndAlikeAt60And144Hz)
{
    float glided[2] = {0.0f, 0.0f};
    float filled[2] = {0.0f, 0.0f};
    const int rates[2] = {60, 144};
    for (int r = 0; r < 2; ++r)
    {
        const float dt = 1.0f / static_cast<float>(rates[r]);
        auto game = Start(Row({300, 200, 100}), Head(20));
        game->m_Exchange.Choose(game->Elements(), 0);
        ASSERT_EQ(game->m_Exchange.Choose(game->Elements(), 2).what, TPickTwoExchange::EChoice::Paired);
        game->m_Exchange.ExchangePair(game->Elements());
        game->m_Phase = CFillingPot::kSwapping;
        driver().Frames(rates[r] / 4, dt);
        glided[r] = game->E(1).drawPosition.x;
        ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CFillingPot::kSwapping; }));
        Pick(450);
        driver().Frames(rates[r] / 4, dt);
        filled[r] = game->FilledOf(0);
        driver().afterGuiUpdate = nullptr;
    }
    EXPECT_GT(glided[0], 100.0f);
    EXPECT_LT(glided[0], 300.0f);
    EXPECT_NEAR(glided[1], glided[0], 2.0f);
    EXPECT_GT(filled[0], 0.0f);
    EXPECT_LT(filled[0], 64.0f);
    EXPECT_NEAR(filled[1], filled[0], 2.0f);
}

TEST_F(FillingPotTest, ASaveDuringASwapEndsItAndThePlacesComeBack)
{
    const std::vector<std::string> row = Row({300, 200, 100});
    auto game = Start(row, Head(5));
    Pick(100);
    Pick(300);
    driver().Frames(3);
    ASSERT_EQ(game->m_Phase, CFillingPot::kSwapping);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_EQ(game->m_Phase, CFillingPot::kChoosing) << "the swap ended before the save";
    EXPECT_FLOAT_EQ(game->E(1).drawPosition.x, 300.0f);
    EXPECT_NE(text.find("<eng_vector x=\"300\" y=\"100\">"), std::string::npos) << text;

    auto restored = Start(row);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(restored->E(1).position.x, 300.0f);
    EXPECT_FLOAT_EQ(restored->E(3).position.x, 100.0f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    EXPECT_FALSE(restored->Deserialize("<serialize><eng_vec_array size=\"0\"/></serialize>"));

    restored->Reset();
    EXPECT_FLOAT_EQ(restored->E(1).position.x, 100.0f) << "Reset brings the start back";
}

TEST_F(FillingPotTest, AResetDropsTheChosenPots)
{
    auto game = Start(Row({300, 200, 100}));
    Pick(100);
    ASSERT_EQ(game->m_Exchange.Selected(), 0);
    game->Reset();
    EXPECT_EQ(game->m_Exchange.Selected(), -1);
    Pick(200);
    EXPECT_EQ(game->m_Phase, CFillingPot::kChoosing) << "the next pick chooses afresh";
    EXPECT_EQ(game->m_Exchange.Selected(), 1);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
}

TEST_F(FillingPotTest, WhatTheLoadLacksIsLoggedAndAPotAtNoSpeedIsFullAtOnce)
{
    // Pot 1 over a plate of speed 0, pot 2 over none keeps its own 0; no pour button.
    auto game = Start({Pot(1, 100, 100), Pot(2, 200, 200), Plate(11, 100, 0)}, "<coeff_swap>0</coeff_swap>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CFillingPot game_n=9: "), std::string::npos) << log;
    for (const char* field : {"mutex 1000 (the pour button)", "coeff_swap", "the plate 11 has a min_length", "the pot 2 has"})
        EXPECT_NE(log.find(field), std::string::npos) << field << "\n" << log;
    EXPECT_FLOAT_EQ(game->m_SwapSpeed, 1.0f);
    game->m_Phase = CFillingPot::kPouring;
    game->m_ContentsShown = true;
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon()) << "both pots full at once, at their places";
}

} // namespace filling_pot_test
