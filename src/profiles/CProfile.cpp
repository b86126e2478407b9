#include "profiles/CProfile.h"

bool CProfile::IsExtraProfile() const
{
    static const std::wstring suffix = L".extra";
    return m_Name.size() >= suffix.size() &&
           m_Name.compare(m_Name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
