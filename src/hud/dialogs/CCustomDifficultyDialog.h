// The custom difficulty dialog ("CustomDifficlutyDialog"): it holds a TCustomDifficulty that
// the menu scene and the game-flow controller copy in before opening it and copy out when it
// closes with OK. Each check box ("button_tutorial", "button_active_task_indication",
// "button_sparkles_on_active_areas", "button_sparkles_on_hidden_objects", "button_hint",
// "button_skip_puzzle") writes its field when clicked; the sliders
// "hint_recharge_status_check" and "skip_recharge_status_check" write the recharge times
// (15 s at 0 %, 90 s at 100 %) and show them in "hint_recharge_value_text" and
// "skip_puzzle_recharge_value_text". Every control is optional. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "hud/dialogs/TCustomDifficulty.h"

#include <string>

class CCheckBox;
class CStatusCheck;
struct TProfileSettings;

class CCustomDifficultyDialog : public CXDialog
{
public:
    CCustomDifficultyDialog() = default;
    // The copy finds its own controls in Init.
    CCustomDifficultyDialog(const CCustomDifficultyDialog& other);
    CCustomDifficultyDialog& operator=(const CCustomDifficultyDialog&) = delete;

    // The controls by name, their click and value-changed events.
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CCustomDifficultyDialog(*this); }
    // Checks the boxes whose field is set (the others keep their state) and puts the sliders
    // at the stored times.
    void OpenDialog() override;

    // The times are cut to 15..90 seconds.
    void SetValues(const TCustomDifficulty& values);
    const TCustomDifficulty& GetValues() const { return m_Values; }

    // floor(percent * 75 / 100 + 15 + 0.5): 15 at 0 %, 90 at 100 %.
    static int32_t TimeOfPercent(float percent);
    // (time - 15) * 100 / 75.
    static float PercentOfTime(int32_t seconds);
    // The record of a profile's settings, and the record stored into them (both active-task
    // flags, the times as float seconds); the difficulty number is the caller's.
    static TCustomDifficulty FromSettings(const TProfileSettings& settings);
    static void StoreInto(const TCustomDifficulty& values, TProfileSettings* settings);

    // Event handlers (also reached by tests): box `index` 0..5 in the order of the header
    // comment; slider 0 hint, 1 skip.
    void OnBoxClicked(int index);
    void OnTimeChanged(int slider);

    TCustomDifficulty m_Values;

private:
    CCheckBox* m_Boxes[6] = {};
    CStatusCheck* m_Sliders[2] = {};
    CBaseGui* m_TimeTexts[2] = {};
};
