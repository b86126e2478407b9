// The custom difficulty dialog: its own copy of the five custom difficulty words (word 1:
// four flag bytes, lowest first: tutorial, task indication, sparkles on active areas,
// sparkles on hidden objects; word 2 hints on; word 3 hint recharge seconds; word 4 skip
// puzzle; word 5 skip recharge seconds; times kept between 15 and 90). Opening shows them
// on its check boxes ("check_tutorial", "check_task_indication", "check_sparkles_areas",
// "check_sparkles_objects", "check_hints", "check_skip"); closing with a non-zero result
// takes the boxes back. Boxes that do not exist leave their value as it is.
#pragma once

#include "gui/CXDialog.h"

#include <array>
#include <cstdint>

class CCustomDifficultyDialog : public CXDialog
{
public:
    using Values = std::array<int32_t, 5>;

    CCustomDifficultyDialog() = default;
    CCustomDifficultyDialog(const CCustomDifficultyDialog& other) = default;
    CCustomDifficultyDialog& operator=(const CCustomDifficultyDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CCustomDifficultyDialog(*this); }
    void OpenDialog() override;
    void CloseNow(int result) override;

    // The times are cut to 15..90 seconds.
    void SetValues(const Values& values);
    const Values& GetValues() const { return m_Values; }

    // The defaults: every flag 1, hints on, recharge 90, skip on, skip recharge 90.
    static Values DefaultValues();
    // Byte 1 to 4 of word 1.
    static bool FlagOf(int32_t word, int byteIndex);
    static int32_t WithFlag(int32_t word, int byteIndex, bool on);

private:
    void ShowValues();
    void TakeValues();

    Values m_Values = DefaultValues();
};
