// CBaseGame: the game prompts of the "promts" parameter: their triggers by play time, by a
// found object and by the number found, the queue and the once-per-profile record.
#include "games/CBaseGame.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "data/FlowNames.h"
#include "data/TSaveLocation.h"
#include "shell/CLocalizationTable.h"
#include "shell/ShellHelpers.h"
#include "engine/engParse.h"

#include <cstdio>
#include <set>

namespace
{
enum : int
{
    kPromptTime = 0,
    kPromptFind = 1,
    kPromptCount = 2,
};
} // namespace

void CBaseGame::ParsePromptTriggers(std::string text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, "|");
    const std::set<std::string> items(pieces.begin(), pieces.end());
    m_PromptTriggers.clear();
    for (const std::string& item : items)
    {
        const size_t hash = item.find('#');
        const size_t percent = item.find('%');
        if (hash == std::string::npos || percent == std::string::npos || hash > percent)
            continue;
        const int kind = FindPromptCondition(item.substr(0, hash));
        if (kind < 0)
            continue;
        m_PromptTriggers[kind][item.substr(hash + 1, percent - hash - 1)] = item.substr(percent + 1);
    }
}

void CBaseGame::OnTimePrompt(int elapsedSeconds)
{
    auto kind = m_PromptTriggers.find(kPromptTime);
    if (kind == m_PromptTriggers.end())
        return;
    for (auto it = kind->second.begin(); it != kind->second.end(); ++it)
    {
        const TEngParsedFloat key = engParseFloat(it->first);
        if (!key.ok || key.value > static_cast<float>(elapsedSeconds))
            continue;
        m_PromptQueue.push_back(it->second);
        kind->second.erase(it);
        m_FiredTimePrompts.insert(elapsedSeconds);
        return;
    }
}

void CBaseGame::OnFindPrompt(const std::string& objectName)
{
    auto kind = m_PromptTriggers.find(kPromptFind);
    if (kind == m_PromptTriggers.end())
        return;
    auto it = kind->second.find(objectName);
    if (it == kind->second.end())
        return;
    m_PromptQueue.push_back(it->second);
    kind->second.erase(it);
}

void CBaseGame::OnCountPrompt(int foundCount)
{
    auto kind = m_PromptTriggers.find(kPromptCount);
    if (kind == m_PromptTriggers.end())
        return;
    char key[16];
    std::snprintf(key, sizeof(key), "%d", foundCount);
    auto it = kind->second.find(key);
    if (it == kind->second.end())
        return;
    m_PromptQueue.push_back(it->second);
    kind->second.erase(it);
}

void CBaseGame::ShowPrompt(const std::string& token)
{
    char number[64];
    std::snprintf(number, sizeof(number), "_%d_%d_", m_PromptSubLocation, m_PromptGame);
    const std::string key = m_PromptLocation + number + token;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // The profile's set of prompt keys already shown.
        if (!profile->m_SaveLocation.m_NameSetF.insert(key).second)
            return;
        profile->SaveGame();
    }
    const TPromt* record = nullptr;
    for (const TPromt& desc : m_PromptDescs)
    {
        if (desc.token == token)
        {
            record = &desc;
            break;
        }
    }
    CBaseGui* dialog = GuiGameLink().FindGameGui("promt_dialog");
    if (!record || !dialog)
        return;
    if (CBaseGui* text = dialog->FindChild("desc_text"))
        text->SetText(g_LocalizationTable.GetText(record->text.c_str()));
    if (CBaseGui* caption = dialog->FindChild("caption_text"))
        caption->SetText(g_LocalizationTable.GetText(record->caption.c_str()));
    dialog->SetPos(record->position.x, record->position.y);
    if (auto* open = dynamic_cast<CXDialog*>(dialog))
        open->OpenDialog();
}
