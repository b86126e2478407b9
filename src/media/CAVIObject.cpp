#include "media/CAVIObject.h"

#include <algorithm>

std::vector<CRenderConditionListener*> g_LiveVideos;

CAVIObject::CAVIObject()
{
    g_LiveVideos.push_back(this);
}

CAVIObject::CAVIObject(const CAVIObject& other) : CRenderConditionListener(), m_path(other.m_path)
{
    g_LiveVideos.push_back(this);
}

CAVIObject& CAVIObject::operator=(const CAVIObject& other)
{
    m_path = other.m_path;
    return *this;
}

CAVIObject::~CAVIObject()
{
    g_LiveVideos.erase(std::remove(g_LiveVideos.begin(), g_LiveVideos.end(), this), g_LiveVideos.end());
}

bool CAVIObject::Open(const std::string& path)
{
    m_path = path;
    return !path.empty();
}
