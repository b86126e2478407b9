#include "editor/CObjectEditSession.h"

#include "scenes/CWorldObject.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/engParse.h"

#include <algorithm>
#include <vector>

namespace
{
bool IsBlankText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return engIsBlank(c); });
}
} // namespace

CObjectEditSession::CObjectEditSession(CWorldObject& object, CSprite* placeholder)
    : m_Object(object), m_Placeholder(placeholder)
{
    m_Placement.position = object.position;
    m_Placement.currentState = object.currentState;
    m_Placement.previousState = object.previousState;
    m_Placement.layer = object.layer;
    m_Placement.baseLayer = object.baseLayer;
    m_Placement.descLayer = object.descLayer;
    m_Placement.visible = object.visible;
    m_Placement.enabled = object.enabled;
    m_Placement.angle = object.angle;
    if (object.GetDesc())
    {
        m_HadDesc = true;
        m_BackupDesc = *object.GetDesc();
    }
}

THidingObjectDesc* CObjectEditSession::Desc() { return m_Object.GetDesc(); }

int CObjectEditSession::StateCount()
{
    THidingObjectDesc* desc = Desc();
    return desc ? static_cast<int>(desc->states.size()) : 0;
}

bool CObjectEditSession::AddState(const std::string& indexText)
{
    THidingObjectDesc* desc = Desc();
    if (!desc || IsBlankText(indexText))
        return false;
    const unsigned index = engParseInt<unsigned>(indexText.c_str());
    TStateHidingObjDesc state;
    state.loadedSprite = m_Placeholder;
    if (index < desc->states.size())
        desc->states.insert(desc->states.begin() + index, state);
    else
        desc->states.push_back(state);
    return true;
}

bool CObjectEditSession::DeleteState(const std::string& indexText)
{
    THidingObjectDesc* desc = Desc();
    if (!desc || IsBlankText(indexText))
        return false;
    const unsigned index = engParseInt<unsigned>(indexText.c_str());
    if (index >= desc->states.size() || desc->states.size() < 2)
        return false;
    desc->states.erase(desc->states.begin() + index);
    ClampCurrentState();
    return true;
}

void CObjectEditSession::ClampCurrentState()
{
    const int last = StateCount() - 1;
    if (m_Object.currentState > last)
        m_Object.currentState = std::max(0, last);
    if (m_Object.previousState > last)
        m_Object.previousState = -1;
}

void CObjectEditSession::SetState(int n)
{
    const int count = StateCount();
    if (count == 0)
        return;
    m_Object.SetCurrentState(std::clamp(n, 0, count - 1));
}

void CObjectEditSession::Iterate()
{
    m_Object.IterateState(-1);
}

void CObjectEditSession::Restore()
{
    m_Object.position = m_Placement.position;
    m_Object.previousState = m_Placement.previousState;
    m_Object.layer = m_Placement.layer;
    m_Object.baseLayer = m_Placement.baseLayer;
    m_Object.descLayer = m_Placement.descLayer;
    m_Object.visible = m_Placement.visible;
    m_Object.enabled = m_Placement.enabled;
    m_Object.angle = m_Placement.angle;
    THidingObjectDesc* desc = Desc();
    if (m_HadDesc && desc)
    {
        // Emitters made for an edited particle name go, and so does the one the backup shares:
        // the object attaches a fresh one for the restored name.
        std::vector<size_t> fresh;
        const size_t shared = std::min(desc->states.size(), m_BackupDesc.states.size());
        for (size_t i = 0; i < shared; ++i)
        {
            TStateHidingObjDesc& edited = desc->states[i];
            TStateHidingObjDesc& kept = m_BackupDesc.states[i];
            if (edited.particle != kept.particle)
            {
                if (kept.particleEmitter == edited.particleEmitter)
                    kept.particleEmitter = -1;
                g_ParticleManager.DestroyEmitter(&edited.particleEmitter);
                g_ParticleManager.DestroyEmitter(&kept.particleEmitter);
                fresh.push_back(i);
            }
            if (edited.translate_movie != kept.translate_movie && edited.translateMovieLive &&
                edited.translateMovieLive != kept.translateMovieLive)
                g_MovieManager.ReleaseMovie(edited.translateMovieLive);
        }
        for (size_t i = shared; i < desc->states.size(); ++i)
            g_ParticleManager.DestroyEmitter(&desc->states[i].particleEmitter);
        *desc = m_BackupDesc;
        for (size_t i : fresh)
            desc->states[i].particleEmitter = -1;
    }
    m_Object.currentState = m_Placement.currentState;
    ClampCurrentState();
}
