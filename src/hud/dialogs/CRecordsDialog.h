// CRecordsDialog: the main menu's table of every player profile ("records"): position, name,
// rank, score and play time, best score first. Opening reads each profile's save file into a
// copy of its game state (the profiles' states in memory stay as they are) and sorts the rows by
// the score they show. The five column text controls "num", "name", "rank", "score" and
// "left_time" are the row templates; without all five the table draws nothing. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>
#include <vector>

class CProfile;
struct TSaveLocation;

class CRecordsDialog : public CXDialog
{
public:
    struct TRecordsRow
    {
        const CProfile* profile = nullptr; // the profile manager's; valid until the next opening
        std::wstring name;
        std::string rank;
        int score = 0;              // the profile's score plus the free-play score of sub-location 0
        std::wstring scoreText;     // "1,234,567"
        std::wstring positionText;  // "01"
        int playTime = 0;           // whole seconds
        std::wstring rankText;      // the rank name, wide
        std::wstring timeText;      // "01:02:05"
    };

    CRecordsDialog() = default;
    CBaseGui* CreateCopy() const override { return new CRecordsDialog(*this); }

    void Init() override;
    void OpenDialog() override;
    void Render() override;

    // Rebuilds the rows from the profile manager's profiles (companions ending in ".extra"
    // skipped); a profile whose save file cannot be read shows its score and time in memory.
    void BuildRows();
    const std::vector<TRecordsRow>& GetRows() const { return m_Rows; }
    // The row of one profile from a game state (the profile's own for the current profile).
    static TRecordsRow MakeRow(const CProfile& profile, TSaveLocation& state);
    // Best score first; equal scores keep their order. Numbers the rows 01, 02, ...
    static void SortAndNumber(std::vector<TRecordsRow>& rows);

private:
    CBaseGui* m_Columns[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    std::vector<TRecordsRow> m_Rows;
};
