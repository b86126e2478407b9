// CBaseGame: the game prompts of the "promts" parameter: their triggers by play time, by a
// found object and by the number found, the queue and the once-per-profile record.
#include "games/CBaseGame.h"

#include "hud/notices/CPromtDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "data/FlowNames.h"
#include "data/TSaveLocation.h"
#include "shell/ShellHelpers.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <cstdio>
#include <set>

namespace
{
// These values are compared with what FindPromptCondition returns and serve as the first key of
// m_PromptTriggers, so both must agree.
enum : int
{
    kPromptTime = 0,
    kPromptFind = 1,
    kPromptCount = 2,
};
} // namespace

// Splits the text at "|" into pieces of the form kind#key%token. A piece of kind time with key 90
// and token hint is stored as m_PromptTriggers[0]["90"] = "hint". Earlier triggers are cleared
// first.
void CBaseGame::ParsePromptTriggers(std::string text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, "|");
    // The set drops repeated pieces and sorts the rest; of two pieces with the same kind and key,
    // the later in that order wins.
    const std::set<std::string> items(pieces.begin(), pieces.end());
    m_PromptTriggers.clear();
    for (const std::string& item : items)
    {
        if (item.empty())
            continue;
        const size_t hash = item.find('#');
        const size_t percent = item.find('%');
        const int kind = hash == std::string::npos ? -1 : FindPromptCondition(item.substr(0, hash));
        if (percent == std::string::npos || hash > percent || kind < 0)
        {
            EngineLog("CBaseGame::ParsePromptTriggers game_n=%d: the prompt \"%s\" is not kind#key%%token with "
                      "kind time, find or count; it is left out", GetGameNumber(), item.c_str());
            continue;
        }
        const std::string key = item.substr(hash + 1, percent - hash - 1);
        if (kind == kPromptTime && !engParseFloat(key).ok)
            EngineLog("CBaseGame::ParsePromptTriggers game_n=%d: the time of \"%s\" is no number; it never fires",
                      GetGameNumber(), item.c_str());
        m_PromptTriggers[kind][key] = item.substr(percent + 1);
    }
}

// Queues at most one prompt per call; others that are already due wait for the next calls.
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
        // The token is copied to the queue before its trigger is erased, and the return follows
        // because the erase ends the iterator.
        m_PromptQueue.push_back(it->second);
        kind->second.erase(it);
        // Stores the elapsed time, not the key: a trigger for 90 fired at 93 seconds records 93.
        m_FiredTimePrompts.insert(elapsedSeconds);
        return;
    }
}

// Needs the exact object name. The trigger is erased afterwards, so it fires once until the
// triggers are parsed again.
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

// Compares as text, so a count of 5 matches the key "5" but not "05", and only a call with exactly
// that count fires it.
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
    // Location "L", sub-location 2, game 7 and token "hint" make "L_2_7_hint", so the same token
    // can be shown once in each game.
    const std::string key = m_PromptLocation + number + token;
    // The key is stored and saved before the record and the dialog are looked up. Without a
    // profile there is no memory of shown prompts and the check is skipped.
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
    if (!record)
    {
        EngineLog("CBaseGame::ShowPrompt: no prompt record \"%s\" in the location's prompts; nothing is shown",
                  token.c_str());
        return;
    }
    CBaseGui* dialog = GuiGameLink().FindGameGui("promt_dialog");
    if (!dialog)
    {
        EngineLog("CBaseGame::ShowPrompt: the screen has no promt_dialog; the prompt \"%s\" is not shown",
                  token.c_str());
        return;
    }
    CPromtDialog::ShowPromt(dialog, *record);
    // Opened after it has been filled; a control that is not a CXDialog is filled but not opened.
    if (auto* open = dynamic_cast<CXDialog*>(dialog))
        open->OpenDialog();
}
