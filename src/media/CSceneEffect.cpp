/*
 * Holds the state scene effects share and gives them empty hooks; an override of Activate or
 * Deactivate must call the base, or IsActive goes stale.
 */
#include "media/CSceneEffect.h"

#include <utility>

CSceneEffect::CSceneEffect(std::string name, int type, int renderLayer, CResourceManager* resources)
    : m_name(std::move(name)), m_type(type), m_renderLayer(renderLayer), m_resources(resources)
{
}

CSceneEffect::~CSceneEffect() = default;

void CSceneEffect::Update(float) {}

void CSceneEffect::Render() {}

void CSceneEffect::Activate()
{
    m_active = true;
}

void CSceneEffect::Deactivate()
{
    m_active = false;
}

void CSceneEffect::ReadParams(const TiXmlElement*) {}
