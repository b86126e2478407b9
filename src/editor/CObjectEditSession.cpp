/*
 * Edits go straight to the live object and its description, while the constructor's copies wait
 * until Restore writes them back. The copied description holds the same movie pointers and emitter
 * handles as the live states, so Restore has to settle which references survive before and after
 * it copies the backup over the edited states. One helper brings the state indices back into
 * range, after a deletion and at the end of Restore. An object without a description counts as
 * having no states.
 */
#include "editor/CObjectEditSession.h"

#include "scenes/CWorldObject.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/engParse.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// The movies a state's rows choose by name, each beside its name.
struct TStateMovie
{
    // Pointers to members let one loop treat a state's movie fields alike. Both halves of a row
    // must belong together, since Restore makes a movie again from the name beside it.
    CLayeredMovie* TStateHidingObjDesc::*live;
    std::string TStateHidingObjDesc::*name;
};
const TStateMovie kMovies[] = {
    {&TStateHidingObjDesc::decorationMovie, &TStateHidingObjDesc::movie},
    {&TStateHidingObjDesc::clickMovie, &TStateHidingObjDesc::click_anim},
    {&TStateHidingObjDesc::translateMovieLive, &TStateHidingObjDesc::translate_movie},
};

bool IsBlankText(const std::string& text)
{
    // An empty text passes all_of, so it counts as blank too.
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
    // Without a description m_HadDesc stays false, and Restore then leaves the description alone
    // instead of copying an empty backup.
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
    // With 3 states, index 1 inserts before the second one, while 3 or 7 appends; an iterator past
    // the end would be undefined.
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
    // With 3 states left, last is 2: a current state of 3 becomes 2, a previous state of 3 becomes
    // -1. With no states last is -1, and the max keeps the current state at 0.
    const int last = StateCount() - 1;
    if (m_Object.currentState > last)
        m_Object.currentState = std::max(0, last);
    if (m_Object.previousState > last)
        m_Object.previousState = -1;
}

void CObjectEditSession::SetState(int n)
{
    const int count = StateCount();
    // std::clamp needs its upper bound not below the lower one, which count - 1 would be for an
    // empty list.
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
                // Where both copies name the same emitter, clearing the backup's handle first
                // keeps that emitter from being destroyed twice.
                if (kept.particleEmitter == edited.particleEmitter)
                    kept.particleEmitter = -1;
                g_ParticleManager.DestroyEmitter(&edited.particleEmitter);
                g_ParticleManager.DestroyEmitter(&kept.particleEmitter);
                fresh.push_back(i);
            }
        }
        for (size_t i = shared; i < desc->states.size(); ++i)
            g_ParticleManager.DestroyEmitter(&desc->states[i].particleEmitter);
        // Each movie field holds one reference. The edited fields' references serve the
        // restored fields where they are the same live movie; a restored field whose movie a
        // choice in the list let go takes a fresh one by its name; what is left over goes.
        std::map<CLayeredMovie*, int> held;
        // Counted before the assignment below, which overwrites these pointers; afterwards `held`
        // is the only record of the edited fields' references.
        for (TStateHidingObjDesc& state : desc->states)
            for (const TStateMovie& movie : kMovies)
                if (CLayeredMovie* live = state.*movie.live)
                    ++held[live];
        *desc = m_BackupDesc;
        // The assignment copied the backup's handles over these rows, so they are set to -1 once
        // more to count as having no emitter.
        for (size_t i : fresh)
            desc->states[i].particleEmitter = -1;
        for (TStateHidingObjDesc& state : desc->states)
            for (const TStateMovie& movie : kMovies)
            {
                CLayeredMovie*& live = state.*movie.live;
                if (!live)
                    continue;
                const std::string& name = state.*movie.name;
                // A movie held by one edited field but wanted by two restored ones serves the
                // first, its count falls to 0, and the second gets its own from CreateMovie. A
                // movie no edited field held starts at 0 here. The pointer is only compared, as it
                // may no longer lead to a live movie.
                if (held[live] > 0 && g_MovieManager.FindMovie(name) == live)
                    --held[live];
                else
                    live = g_MovieManager.CreateMovie(name.c_str());
            }
        for (auto& [live, count] : held)
            for (; count > 0; --count)
                g_MovieManager.ReleaseMovie(live);
    }
    // Clamped only now, against the restored list: measured against an edited list of 2 states, a
    // saved index of 4 would end as 1.
    m_Object.currentState = m_Placement.currentState;
    ClampCurrentState();
}
