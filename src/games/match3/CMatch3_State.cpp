// The saved state of the match-3 games: cell progress, chip kinds, goal counters and counts, as a
// TMatch3Serialize document printed in memory.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"

#include "profiles/CProfileManager.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/TSaveLocation.h"

#include "engine/EngineRef.h"

#include <algorithm>

char* CMatch3::Serialize()
{
    m_Serialize.iteration_matrix = m_ClearsDone;
    m_Serialize.bonus_iteration_matrix = m_BonusState;
    m_Serialize.objects_matrix.clear();
    for (int cell = 0; cell < static_cast<int>(m_RequiredClears.size()); ++cell) {
        CMatch3WorldObject* chip = GetChipAt(cell);
        m_Serialize.objects_matrix.push_back(IsChipAlive(chip) ? chip->kindIndex : -1);
    }
    m_Serialize.counters_finding.clear();
    m_Serialize.counters_finding_int.clear();
    for (const auto& [name, counter] : m_GoalCounters) {
        m_Serialize.counters_finding.push_back(name);
        m_Serialize.counters_finding_int.push_back(counter.first);
    }
    char* text = nullptr;
    if (!SaveSerializeState(m_Serialize, &text)) {
        delete[] text;
        return nullptr;
    }
    return text;
}

bool CMatch3::ReadSavedRecord(const char* text, size_t cells, int kinds, TMatch3Serialize* out)
{
    TMatch3Serialize read;
    if (!text || !out || !LoadSerializeState(text, &read))
        return false;
    // A record made for another board, or naming kinds the level does not have, is refused; a
    // board not read yet takes any record of a size a board can have.
    const size_t limit = cells != 0 ? cells : static_cast<size_t>(kMaxCells);
    auto fits = [&](const std::vector<int>& list) { return list.empty() || (cells != 0 ? list.size() == cells : list.size() <= limit); };
    if (!fits(read.iteration_matrix) || !fits(read.bonus_iteration_matrix) || !fits(read.objects_matrix))
        return false;
    for (int kind : read.objects_matrix)
        if (kind >= (cells != 0 ? kinds : kMaxCells))
            return false;
    if (read.counters_finding_int.size() > read.counters_finding.size())
        read.counters_finding_int.resize(read.counters_finding.size());
    // Counts no play reaches are damage: held within bounds, the board's sums of them (clears
    // left, moves left) cannot overflow. Clears done go below 0 only on hard-blocked cells.
    for (int& done : read.iteration_matrix)
        done = std::clamp(done, -kMaxSavedCount, kMaxSavedCount);
    for (int& state : read.bonus_iteration_matrix)
        state = std::clamp(state, 0, 2);
    for (int& found : read.counters_finding_int)
        found = std::clamp(found, 0, kMaxSavedCount);
    read.current_clicks = std::clamp(read.current_clicks, 0, kMaxSavedCount);
    read.accepted_counters = std::clamp(read.accepted_counters, 0, kMaxSavedCount);
    *out = std::move(read);
    return true;
}

bool CMatch3::Deserialize(const char* text)
{
    if (!text || !g_ProfileManager.GetCurrentProfile())
        return false;
    return ReadSavedRecord(text, m_CellType.size(), static_cast<int>(m_Words.random_objects.size()), &m_Serialize);
}

bool CMatch3::RestoreFromSave(TSaveSubLocation& record, bool)
{
    m_Restored = true;
    const std::string& text = record.StateText();
    if (text.empty() || !Deserialize(text.c_str()))
        return false;
    m_ClearsDone = m_Serialize.iteration_matrix;
    m_BonusState = m_Serialize.bonus_iteration_matrix;
    m_Restoring = true;
    const std::string& path = record.DescriptionPath(m_Desc);
    if (!LoadDescription(path.c_str())) {
        m_Restoring = false;
        return false;
    }
    // Kinds past the level's list are refused now that the list is known.
    const int kinds = static_cast<int>(m_Words.random_objects.size());
    bool fits = m_Serialize.objects_matrix.empty() || m_Serialize.objects_matrix.size() == m_CellType.size();
    for (int kind : m_Serialize.objects_matrix)
        fits = fits && kind < kinds;
    if (m_Serialize.bonus_iteration_matrix.size() != m_BonusGuard.size() || !fits) {
        EngineLog("CMatch3 game_n=%d: the saved board does not fit the level; it starts afresh", GetGameNumber());
        m_Restoring = false;
        return false;
    }
    m_BonusState = m_Serialize.bonus_iteration_matrix;
    return true;
}
