/*
 * Runs the pairs game: clicks on two different objects with equal pair numbers release both and
 * score. Update and UpdateAt hand control to m_Frame, which calls back FrameField for the base
 * clocks and FrameStep for the rule. FrameStep rebuilds the highlight set that RenderEffects draws
 * from, and sets the m_Completed that IsFinished answers. The objects live in
 * g_WorldObjectRegistry; this class keeps plain pointers to them, so a kept pick is checked for
 * life before it is used.
 */
#include "games/mini/scene/CFindPairMiniGame.h"

#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "scenes/CWorldObject.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveSubLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/XmlDocuments.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "scenes/CWorldObjectRegistry.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Nothing runs under a dialog; a new press (or one pressed and let go within a frame) picks; the
// hint button is the scene's.
constexpr TMiniGameRow kFindPairRow = {
    .name = "CFindPairMiniGame",
    .field = EFieldStep::UnlessFrozen,
    .edge = EClickEdge::NewFromPressOrHeld,
    .hint = EHintStep::Never,
};
} // namespace

CFindPairMiniGame::CFindPairMiniGame() : m_Frame(&kFindPairRow) {}

CFindPairMiniGame::~CFindPairMiniGame()
{
    for (CWorldObject* object : m_Released)
    {
        // m_Released can still hold pointers whose exit effect has long ended, so each is looked
        // up among the objects still finishing before it is removed.
        const auto& finishing = g_WorldObjectRegistry.m_ReleasedObjects;
        if (std::find(finishing.begin(), finishing.end(), object) != finishing.end())
            g_WorldObjectRegistry.RemoveObject(object);
    }
}

bool CFindPairMiniGame::Init()
{
    CFindObject::Init();
    m_Frame.IgnoreOpeningClick();
    return true;
}

int CFindPairMiniGame::PairNumber(const CWorldObject* object)
{
    // Without a group the number is 0, and 0 equals 0: two such objects make a pair.
    return object ? object->combiMutex : 0;
}

bool CFindPairMiniGame::IsPickable(const CWorldObject* object)
{
    const THidingObjectDesc* desc = object ? const_cast<CWorldObject*>(object)->GetDesc() : nullptr;
    return desc && !desc->decor;
}

int CFindPairMiniGame::CountPickable() const
{
    // Only this game's fields: in a mini window the scene beneath keeps objects of its own.
    int count = 0;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
            if (IsPickable(object))
                ++count;
    }
    return count;
}

int CFindPairMiniGame::Update(float dt)
{
    // Cleared first because a frozen frame does not reach FrameField, and the last frame's answer
    // would be returned again.
    m_FieldAnswer = 0;
    m_Frame.RunOnEngine<TMiniFrame::IGame>(*this, dt, GetDesignMousePos());
    return m_FieldAnswer;
}

int CFindPairMiniGame::UpdateAt(float dt, const engVector& mouse, bool held)
{
    m_FieldAnswer = 0;
    m_Frame.Run<TMiniFrame::IGame>(*this, dt, held, false, mouse);
    return m_FieldAnswer;
}

void CFindPairMiniGame::FrameField(float dt)
{
    // Named through CBaseGame: a plain Update would be this class's own and would start the frame
    // again inside itself.
    m_FieldAnswer = CBaseGame::Update(dt);
}

void CFindPairMiniGame::FrameStep(const TMiniInput& input, float)
{
    const engVector& mouse = input.mouse;
    m_Highlighted.clear();
    // A pick that left the scene some other way is no pick.
    if (m_FirstPick && !IsLive(m_FirstPick))
        m_FirstPick = nullptr;

    m_Hovered = GetObjectAt(mouse.x, mouse.y, this);
    if (!IsPickable(m_Hovered))
        m_Hovered = nullptr;
    if (m_Hovered)
        m_Highlighted.insert(m_Hovered);

    if (input.click)
    {
        // A click on empty ground clears the first pick, as m_Hovered is null there; with no first
        // pick yet, the hovered object becomes it. A second click on the first pick itself enters
        // neither branch, so it stays picked.
        if (!m_Hovered || !m_FirstPick)
        {
            m_FirstPick = m_Hovered;
        }
        else if (m_Hovered != m_FirstPick)
        {
            if (PairNumber(m_Hovered) == PairNumber(m_FirstPick))
            {
                m_Released.push_back(m_FirstPick);
                m_Released.push_back(m_Hovered);
                g_WorldObjectRegistry.ReleaseObject(m_FirstPick, false);
                g_WorldObjectRegistry.ReleaseObject(m_Hovered, false);
                m_Score += kPairScore;
                GameServices().AddScore(kPairScore, false);
            }
            // Match or not, both picks end here. The first pick has not been put in the set this
            // frame, so taking the hovered one out leaves no released object highlighted.
            m_Highlighted.erase(m_Hovered);
            m_FirstPick = nullptr;
            m_Hovered = nullptr;
        }
    }
    if (m_FirstPick)
        m_Highlighted.insert(m_FirstPick);
    m_Completed = IsComplete();
}

void CFindPairMiniGame::RenderEffects()
{
    for (CWorldObject* object : m_Highlighted)
    {
        if (!g_WorldObjectRegistry.IsRegistered(object) || !object->IsVisible())
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        CSprite* light = state ? g_WorldObjectRegistry.FindSprite(state->spritelight) : nullptr;
        if (!light)
            continue;
        const engVector at = object->GetPos();
        const float scale = object->renderScale;
        // Clamped because casting a negative float to unsigned is undefined and a value above 255
        // would not fit the top byte. 127.5 becomes 127, which makes the colour 0x7FFFFFFF.
        const auto alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
        DrawSpriteInScene(light, at.x, at.y, object->angle, scale, scale, (alpha << 24) | 0xFFFFFFu);
    }
    CFindObject::RenderEffects();
}

void CFindPairMiniGame::SaveState(TSaveSubLocation& record)
{
    CFindObject::SaveState(record);
    // Emptied after the base call, which could otherwise fill it again.
    record.m_SceneText1.clear();
}

bool CFindPairMiniGame::RestoreFromSave(TSaveSubLocation& record, bool)
{
    if (record.m_SceneText3.empty())
        return false;
    // The old objects go before the stored ones are made; the pointers below are dropped with
    // them, since they would dangle.
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    m_Hovered = nullptr;
    m_FirstPick = nullptr;
    m_Highlighted.clear();
    m_ObjectUnderCursor = nullptr;
    if (LoadStoredScene(record.m_SceneText3))
        return true;
    EngineLog("CFindPairMiniGame: the stored scene of game %d cannot be read; the game starts anew", GetGameNumber());
    // Whatever the text had made goes: the start that follows loads the scene afresh.
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    return false;
}

std::string CFindPairMiniGame::ReportForTests(const std::string& question)
{
    if (question != "pairs")
        return CFindObject::ReportForTests(question);
    // The objects of its fields still to pick, with their pair numbers.
    std::string words;
    int count = 0;
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields) {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
            if (object && g_WorldObjectRegistry.IsRegistered(object) && IsPickable(object))
                words += " p" + std::to_string(count++) + "=" + object->GetName() + "," + std::to_string(PairNumber(object));
    }
    // The count is known only after the walk, so it is put in front here: two objects give
    // "count=2 p0=key,4 p1=lock,4".
    return "count=" + std::to_string(count) + words;
}

DEFINE_GAME_CREATOR(CFindPairMiniGame)
