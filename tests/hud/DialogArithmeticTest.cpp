// The numbers the settings and custom difficulty dialogs show and store: recharge seconds
// from slider percent and back, percent texts, difficulty names, and the custom difficulty
// record copied by assignment and stored into a profile's settings.
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "hud/dialogs/CSettingDialog.h"
#include "hud/dialogs/TCustomDifficulty.h"
#include "profiles/CProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace dialog_arithmetic_test {

TEST(DialogArithmeticTest, RechargeSecondsFollowTheSliderRoundedToTheNearestSecond)
{
    const struct
    {
        float percent;
        int seconds;
    } cases[] = {{0.0f, 15}, {100.0f, 90}, {50.0f, 53}, {40.0f, 45}, {1.0f, 16}, {99.9f, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(CCustomDifficultyDialog::TimeOfPercent(c.percent), c.seconds) << c.percent;
    // A stored time puts the slider where it shows that time again.
    for (int seconds : {15, 45, 53, 90})
        EXPECT_EQ(CCustomDifficultyDialog::TimeOfPercent(CCustomDifficultyDialog::PercentOfTime(seconds)), seconds);
    EXPECT_FLOAT_EQ(CCustomDifficultyDialog::PercentOfTime(45), 40.0f);
}

TEST(DialogArithmeticTest, PercentTextsTruncateAndDifficultyNamesFallBack)
{
    const struct
    {
        float percent;
        const wchar_t* text;
    } percents[] = {{75.9f, L"75%"}, {0.0f, L"0%"}, {100.0f, L"100%"}, {0.99f, L"0%"}};
    for (const auto& c : percents)
        EXPECT_EQ(CSettingDialog::PercentText(c.percent), c.text) << c.percent;
    // Without word-table entries the fixed words show; other values show nothing.
    const struct
    {
        int difficulty;
        const wchar_t* name;
    } names[] = {{0, L"easy"}, {1, L"normal"}, {2, L"hard"}, {3, L"custom"}, {5, L""}, {-1, L""}};
    for (const auto& c : names)
        EXPECT_EQ(CSettingDialog::DifficultyName(c.difficulty), c.name) << c.difficulty;
}

TEST(DialogArithmeticTest, CustomDifficultyIsFiveWordsCopiedByAssignment)
{
    static_assert(std::is_trivially_copyable_v<TCustomDifficulty>);
    static_assert(sizeof(TCustomDifficulty) == 20);
    TCustomDifficulty chosen;
    EXPECT_EQ(chosen, (TCustomDifficulty{1, 1, 1, 1, 1, 90, 1, 90}));
    chosen.sparklesOnHiddenObjects = 0;
    chosen.hintEnabled = 0;
    chosen.skipRechargeTime = 30;

    CCustomDifficultyDialog dialog;
    dialog.SetValues(chosen);
    TCustomDifficulty back = dialog.GetValues();
    EXPECT_EQ(back, chosen);
    back.tutorial = 0; // a copy, not a view of the dialog's record
    EXPECT_EQ(dialog.GetValues().tutorial, 1);

    // Times outside 15..90 are cut when handed to the dialog.
    TCustomDifficulty wild = chosen;
    wild.hintRechargeTime = 3;
    wild.skipRechargeTime = 400;
    dialog.SetValues(wild);
    EXPECT_EQ(dialog.GetValues().hintRechargeTime, 15);
    EXPECT_EQ(dialog.GetValues().skipRechargeTime, 90);

    // Stored into a profile's settings and read back, the record survives whole; the task
    // indication sets both active-task flags.
    TProfileSettings settings;
    settings.map_hint = true;
    CCustomDifficultyDialog::StoreInto(chosen, &settings);
    EXPECT_FALSE(settings.sparkles_on_hidden_objects);
    EXPECT_FALSE(settings.hints_on);
    EXPECT_FLOAT_EQ(settings.skip_recharge_time, 30.0f);
    chosen.taskIndication = 0;
    CCustomDifficultyDialog::StoreInto(chosen, &settings);
    EXPECT_FALSE(settings.task_indication);
    EXPECT_FALSE(settings.map_hint);
    EXPECT_EQ(CCustomDifficultyDialog::FromSettings(settings), chosen);
}

} // namespace dialog_arithmetic_test
