#include "profiles/CProfileManager.h"

CProfileManager g_ProfileManager;

namespace {

std::wstring LowerAtoZ(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

} // namespace

CProfile* CProfileManager::GetCurrentProfile()
{
    if (m_Profiles.empty())
        return nullptr;
    if (!m_CurrentName.empty()) {
        auto it = m_Profiles.find(m_CurrentName);
        if (it != m_Profiles.end())
            return &it->second;
    }
    // The fallback only changes the name: options file, extras and cheats stay as they are.
    m_CurrentName = m_Profiles.begin()->first;
    return &m_Profiles.begin()->second;
}

void CProfileManager::SetCurrentProfile(std::wstring name)
{
    m_CurrentName.clear();
    if (name.empty() || m_Profiles.find(name) == m_Profiles.end())
        return;
    m_CurrentName = std::move(name);
}

CProfile* CProfileManager::FindProfile(const std::wstring& name)
{
    const std::wstring lowered = LowerAtoZ(name);
    for (auto& [key, profile] : m_Profiles)
        if (LowerAtoZ(key) == lowered)
            return &profile;
    auto it = m_Profiles.find(name);
    return it == m_Profiles.end() ? nullptr : &it->second;
}

int32_t CProfileManager::CountProfiles() const
{
    int32_t count = 0;
    for (const auto& entry : m_Profiles) {
        const std::wstring& key = entry.first;
        if (!(key.size() >= 6 && key.compare(key.size() - 6, 6, L".extra") == 0))
            ++count;
    }
    return count;
}
