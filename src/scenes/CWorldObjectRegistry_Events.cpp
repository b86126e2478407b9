// Object events: world objects whose state waits for an event are registered by (kind, name,
// parameter) and advanced, in registration order, when that event is sent.
#include "scenes/CWorldObjectRegistry.h"

#include "scenes/CWorldObject.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/WorldObjectNames.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cstdio>

void CWorldObjectRegistry::ListenForObjectEvent(const std::string& eventName, const std::string& parameters,
                                                CWorldObject* object)
{
    if (eventName.empty() || parameters.empty() || !object)
        return;
    const int kind = FindObjectEventKind(eventName);
    if (kind < 0)
        return;
    const size_t bar = parameters.find('|');
    std::pair<std::string, std::string> key;
    key.first = parameters.substr(0, bar);
    if (bar != std::string::npos)
        key.second = parameters.substr(bar + 1);
    std::vector<CWorldObject*>& listeners = m_EventListeners[kind][key];
    if (std::find(listeners.begin(), listeners.end(), object) == listeners.end())
        listeners.push_back(object);
}

void CWorldObjectRegistry::SendObjectEvent(int kind, const std::string& name, const std::string& parameter)
{
    const std::pair<std::string, std::string> key(name, parameter);
    auto byKind = m_EventListeners.find(kind);
    if (byKind != m_EventListeners.end())
    {
        auto entry = byKind->second.find(key);
        if (entry != byKind->second.end())
        {
            // Listeners may register, forget or destroy listeners while they advance: walk a copy
            // and deliver only to those still waiting.
            const std::vector<CWorldObject*> listeners = entry->second;
            IWorldObjectHost& host = WorldObjectHost();
            for (CWorldObject* object : listeners)
            {
                if (!IsListening(kind, key, object))
                    continue;
                if (IRunningGame* game = host.CurrentGame())
                    host.ActionForObjects(game, object);
                // The action may have destroyed it (its destructor forgets it).
                if (IsListening(kind, key, object))
                    object->IterateState(-1);
            }
            // The entry goes together with what the listeners registered for it meanwhile.
            byKind = m_EventListeners.find(kind);
            if (byKind != m_EventListeners.end())
            {
                byKind->second.erase(key);
                if (byKind->second.empty())
                    m_EventListeners.erase(byKind);
            }
        }
    }
    g_SoundManager.ResumePlaylist(0);
}

void CWorldObjectRegistry::SendObjectEventNumbered(int kind, const std::string& name, int number)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", number);
    SendObjectEvent(kind, name, text);
}

void CWorldObjectRegistry::ForgetListener(CWorldObject* object)
{
    for (auto kind = m_EventListeners.begin(); kind != m_EventListeners.end();)
    {
        for (auto entry = kind->second.begin(); entry != kind->second.end();)
        {
            std::vector<CWorldObject*>& list = entry->second;
            list.erase(std::remove(list.begin(), list.end(), object), list.end());
            entry = list.empty() ? kind->second.erase(entry) : std::next(entry);
        }
        kind = kind->second.empty() ? m_EventListeners.erase(kind) : std::next(kind);
    }
}

bool CWorldObjectRegistry::IsListening(int kind, const std::pair<std::string, std::string>& key,
                                       const CWorldObject* object) const
{
    const auto byKind = m_EventListeners.find(kind);
    if (byKind == m_EventListeners.end())
        return false;
    const auto entry = byKind->second.find(key);
    return entry != byKind->second.end() &&
           std::find(entry->second.begin(), entry->second.end(), object) != entry->second.end();
}

size_t CWorldObjectRegistry::CountListeners(int kind, const std::string& name, const std::string& parameter) const
{
    const auto byKind = m_EventListeners.find(kind);
    if (byKind == m_EventListeners.end())
        return 0;
    const auto entry = byKind->second.find(std::make_pair(name, parameter));
    return entry == byKind->second.end() ? 0 : entry->second.size();
}
