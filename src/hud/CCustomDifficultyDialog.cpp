/*
 * Keeps five difficulty words and moves them to and from the dialog's check boxes. Opening writes
 * the words to the boxes, and an accepted close reads them back. The first word packs four flags,
 * one per byte, which FlagOf and WithFlag read and write.
 */
#include "hud/CCustomDifficultyDialog.h"

#include "gui/CCheckBox.h"

#include <algorithm>

namespace
{
constexpr int32_t kShortestTime = 15;
constexpr int32_t kLongestTime = 90;

// The flag boxes of word 1, by byte.
const char* const kFlagBoxes[4] = {"check_tutorial", "check_task_indication", "check_sparkles_areas",
                                   "check_sparkles_objects"};
} // namespace

CCustomDifficultyDialog::Values CCustomDifficultyDialog::DefaultValues()
{
    return Values{0x01010101, 1, kLongestTime, 1, kLongestTime};
}

bool CCustomDifficultyDialog::FlagOf(int32_t word, int byteIndex)
{
    // byteIndex must be 1 to 4, or the shift leaves the word. Byte 3 of 0x00010000 is shifted down
    // by 16 and gives 1; a non-zero byte counts as on.
    return ((static_cast<uint32_t>(word) >> (8 * (byteIndex - 1))) & 0xFFu) != 0;
}

int32_t CCustomDifficultyDialog::WithFlag(int32_t word, int byteIndex, bool on)
{
    const uint32_t shift = 8u * static_cast<uint32_t>(byteIndex - 1);
    // The whole byte is cleared first, so it ends as 0 or 1 whatever it held: turning byte 2 of
    // 0x01010101 off gives 0x01010001.
    uint32_t bits = static_cast<uint32_t>(word) & ~(0xFFu << shift);
    if (on)
        bits |= 1u << shift;
    return static_cast<int32_t>(bits);
}

void CCustomDifficultyDialog::SetValues(const Values& values)
{
    m_Values = values;
    // Indices 2 and 4 are the recharge times: 5 becomes 15 and 200 becomes 90.
    m_Values[2] = std::clamp(m_Values[2], kShortestTime, kLongestTime);
    m_Values[4] = std::clamp(m_Values[4], kShortestTime, kLongestTime);
}

void CCustomDifficultyDialog::OpenDialog()
{
    ShowValues();
    CXDialog::OpenDialog();
}

void CCustomDifficultyDialog::CloseNow(int result)
{
    // The boxes are read before the base class closes the dialog. A close of a dialog that is not
    // visible takes nothing.
    if (result != 0 && IsVisible())
        TakeValues();
    CXDialog::CloseNow(result);
}

void CCustomDifficultyDialog::ShowValues()
{
    auto show = [this](const char* name, bool on) {
        if (auto* box = dynamic_cast<CCheckBox*>(FindChild(name)))
            box->SetChecked(on);
    };
    for (int i = 0; i < 4; ++i)
        show(kFlagBoxes[i], FlagOf(m_Values[0], i + 1));
    show("check_hints", (m_Values[1] & 0xFF) != 0);
    show("check_skip", (m_Values[3] & 0xFF) != 0);
}

void CCustomDifficultyDialog::TakeValues()
{
    auto take = [this](const char* name, bool* out) {
        if (auto* box = dynamic_cast<CCheckBox*>(FindChild(name)))
            *out = box->IsChecked();
    };
    for (int i = 0; i < 4; ++i)
    {
        // Starts from the stored flag, so a box that is not in the layout writes the same setting
        // back.
        bool on = FlagOf(m_Values[0], i + 1);
        take(kFlagBoxes[i], &on);
        m_Values[0] = WithFlag(m_Values[0], i + 1, on);
    }
    bool hints = (m_Values[1] & 0xFF) != 0, skip = (m_Values[3] & 0xFF) != 0;
    take("check_hints", &hints);
    take("check_skip", &skip);
    m_Values[1] = hints ? 1 : 0;
    m_Values[3] = skip ? 1 : 0;
}
