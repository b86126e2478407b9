/*
 * Builds one row for each profile that is not a companion when the dialog opens, and draws the
 * whole table with only five text controls, which are filled, moved and rendered once per row.
 * BuildRows collects the rows through MakeRow and has SortAndNumber order them. Render only reads
 * the finished rows, so a changed score shows after the next BuildRows.
 */
#include "hud/dialogs/CRecordsDialog.h"

#include "data/TSaveLocation.h"
#include "data/TSaveSubLocation.h"
#include "gui/CRichText.h"
#include "gui/CText.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <limits>

namespace
{
const char* const kColumnNames[5] = {"num", "name", "rank", "score", "left_time"};


// Line height times lines of the control's text, else the control's own height.
float TextHeight(CBaseGui* column)
{
    if (auto* rich = dynamic_cast<CRichText*>(column))
        return rich->GetTextHeight();
    return static_cast<float>(column->height);
}

int LineSpacing(CBaseGui* column)
{
    auto* text = dynamic_cast<CText*>(column);
    return text ? text->lineSpacing : 0;
}
} // namespace

void CRecordsDialog::Init()
{
    CXDialog::Init();
    for (int i = 0; i < 5; ++i)
        m_Columns[i] = FindChild(kColumnNames[i]);
}

void CRecordsDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    BuildRows();
}

CRecordsDialog::TRecordsRow CRecordsDialog::MakeRow(const CProfile& profile, TSaveLocation& state)
{
    TRecordsRow row;
    row.profile = &profile;
    row.name = profile.GetName();
    row.rank = profile.m_RankName;
    row.score = profile.m_Score;
    // The sum stops at the limit of the integer; wrapping to a negative number would put the best
    // player last.
    if (const TSaveSubLocation* first = state.FindSubLocation(0))
        row.score = SaturatingAdd(row.score, first->m_ValueA);
    row.scoreText = FormatGroupedNumber(row.score);
    // 3725 seconds are shown as "01:02:05".
    row.playTime = WholeSeconds(state.m_PlayTime);
    row.timeText = FormatTimeHms(row.playTime);
    Utf8ToWide(row.rank, &row.rankText);
    return row;
}

void CRecordsDialog::SortAndNumber(std::vector<TRecordsRow>& rows)
{
    // Bubble passes: a swap only for a strictly lower score, so equal scores keep their order.
    bool swapped = true;
    // Scores 10, 30, 20 become 30, 20, 10 in the first pass; the second pass swaps nothing and
    // ends the loop.
    while (swapped)
    {
        swapped = false;
        for (size_t i = 1; i < rows.size(); ++i)
        {
            if (rows[i - 1].score < rows[i].score)
            {
                std::swap(rows[i - 1], rows[i]);
                swapped = true;
            }
        }
    }
    // Numbered after sorting, by place alone, so two equal scores still get different positions.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].positionText = FormatTwoDigits(static_cast<int32_t>(i + 1));
}

void CRecordsDialog::BuildRows()
{
    m_Rows.clear();
    const CProfile* current = g_ProfileManager.GetCurrentProfile();
    // Kept and put back after the loop, so that loading other profiles' games leaves no trace in
    // the manager's save status.
    const int32_t status = g_ProfileManager.SaveStatus;
    for (auto& [key, profile] : g_ProfileManager.m_Profiles)
    {
        if (profile.IsExtraProfile())
            continue;
        if (&profile == current)
        {
            // The game in memory is newer than its file; reading the file over it would lose play.
            m_Rows.push_back(MakeRow(profile, profile.m_SaveLocation));
            continue;
        }
        CProfile copy = profile;
        // A failed load may have changed part of the copy, so it is taken afresh from memory.
        if (!copy.LoadGame())
            copy = profile;
        TRecordsRow row = MakeRow(copy, copy.m_SaveLocation);
        // MakeRow stored the address of the local copy, which ends with this iteration; the row
        // must point to the manager's profile.
        row.profile = &profile;
        m_Rows.push_back(row);
    }
    g_ProfileManager.SaveStatus = status;
    SortAndNumber(m_Rows);
}

void CRecordsDialog::Render()
{
    CXDialog::Render();
    for (CBaseGui* column : m_Columns)
    {
        if (!column)
            return;
    }
    const float scale = scalePercent / 100.0f;
    const engVector saved = pos;
    // Keeps a scaled dialog centred: at 50 percent a width of 400 moves the left edge by 400 *
    // 0.25 = 100.
    const engVector origin = pos + engVector(static_cast<float>(width), static_cast<float>(height)) * ((1.0f - scale) / 2.0f);
    pos = origin;
    for (size_t i = 0; i < m_Rows.size(); ++i)
    {
        const TRecordsRow& row = m_Rows[i];
        const std::wstring* texts[5] = {&row.positionText, &row.name, &row.rankText, &row.scoreText, &row.timeText};
        for (int c = 0; c < 5; ++c)
        {
            CBaseGui* column = m_Columns[c];
            const engVector home = column->pos;
            column->SetText(*texts[c]);
            // Measured after SetText, since the height can depend on the text. With a step of 20,
            // home.y 50, scale 0.5 and origin.y 100, the third row lies at 100 + (50 + 40) * 0.5 =
            // 145.
            const float step = TextHeight(column) + static_cast<float>(LineSpacing(column));
            const float x = scale * home.x + origin.x;
            const float y = origin.y + (home.y + static_cast<float>(i) * step) * scale;
            column->MoveTo(x, y);
            column->Render();
            // Back to the layout position, or the offsets would add up from row to row and frame
            // to frame.
            column->MoveTo(home.x, home.y);
        }
    }
    pos = saved;
}
