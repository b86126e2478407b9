/*
 * Wraps world objects in small views and answers the data model's requests by looking up fields by
 * id in the registry. ViewOf makes a view on first use and keeps it in m_Views, so repeated
 * requests for one object give the same pointer until DropStaleViews removes it. A view holds no
 * values of its own: reads and writes go straight to the live object. Install has to run before
 * the data model can reach the link through g_SceneWorld, and Uninstall ends that access.
 */
#include "scenes/CSceneWorldLink.h"

#include "data/SpecificDialog.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"

namespace
{
// One world object's scene values.
class CWorldObjectView final : public ISceneWorldObject
{
public:
    // The object is not owned, so the view must not be used once the object is gone.
    explicit CWorldObjectView(CWorldObject* object) : m_Object(object) {}

    const THidingObjectDesc* GetDesc() const override { return m_Object->GetDesc(); }
    int GetKind() const override { return m_Object->kind; }
    std::string GetMovieName() const override
    {
        std::string name;
        m_Object->GetMovieName(&name);
        return name;
    }
    engVector GetPos() const override { return m_Object->GetPos(); }
    void SetPos(const engVector& pos) override { m_Object->SetPos(pos.x, pos.y); }
    float GetAngle() const override { return m_Object->angle; }
    void SetAngle(float angle) override { m_Object->SetAngle(angle); }
    float GetSavedValue() const override { return m_Object->GetSavedValue(); }
    void SetSavedValue(float value) override { m_Object->SetSavedValue(value); }
    float GetStartDelay() const override { return m_Object->GetStartDelay(); }
    void SetStartDelay(float delay) override { m_Object->SetStartDelay(delay); }
    std::string GetInventoryObjectName() const override { return m_Object->inventoryObj; }
    void SetInventoryObjectName(const std::string& name) override { m_Object->inventoryObj = name; }

    TValues GetValues() const override
    {
        const CWorldObject& o = *m_Object;
        TValues v;
        v.hide = o.hidden;
        v.hideType = o.hideType;
        v.receiverMutex = o.receiverMutex;
        v.enabled = o.enabled;
        v.currentState = o.currentState;
        v.combiMutex = o.combiMutex;
        v.creationValue = o.sceneLayerParam;
        v.layer = o.layer;
        v.subObject = o.subObject;
        v.loop = o.loop;
        v.hideMutexSecret = o.hideMutexSecret;
        v.hideObjectMutex = o.hideObjectMutex;
        v.timeSecretLast = o.timeSecretLast;
        v.bonusScore = o.bonusScore;
        v.manualRender = o.manualRender;
        v.clickType = o.clickType;
        // Derived from coveringGui for reading; SetValues does not write it back.
        v.underGui = o.coveringGui != nullptr;
        return v;
    }
    void SetValues(const TValues& v) override
    {
        CWorldObject& o = *m_Object;
        o.hidden = v.hide;
        o.hideType = v.hideType;
        o.receiverMutex = v.receiverMutex;
        o.enabled = v.enabled;
        o.currentState = v.currentState;
        o.combiMutex = v.combiMutex;
        o.sceneLayerParam = v.creationValue;
        // A layer of 0 leaves both layers of the object as they are. Otherwise the base layer is
        // set along with the layer, so the two agree.
        if (v.layer != 0)
        {
            o.layer = v.layer;
            o.baseLayer = v.layer;
        }
        o.subObject = v.subObject;
        o.loop = v.loop;
        o.hideMutexSecret = v.hideMutexSecret;
        o.hideObjectMutex = v.hideObjectMutex;
        o.timeSecretLast = v.timeSecretLast;
        o.bonusScore = v.bonusScore;
        o.manualRender = v.manualRender;
        o.clickType = v.clickType;
    }

    void StartStateLoopSounds() override { m_Object->PlayLoopSounds(); }
    void EnterCurrentState() override { m_Object->EnterCurrentState(); }
    void ApplyStateVisibility() override { m_Object->ApplyVisibilityLists(); }

private:
    CWorldObject* m_Object;
};

std::unique_ptr<CSceneWorldLink> s_Installed;

// Gives null when no object is found; otherwise the object has already been made visible when the
// caller gets it.
IWorldObject* ShowWorldObjectByName(const std::string& name)
{
    CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name);
    if (object)
        object->SetVisible(true);
    return object;
}
} // namespace

void CSceneWorldLink::DropStaleViews() const
{
    // erase returns the element after the removed one, which keeps the iterator valid. The map is
    // mutable so that const getters can clean it too.
    for (auto it = m_Views.begin(); it != m_Views.end();)
        it = m_Registry.IsRegistered(it->first) ? std::next(it) : m_Views.erase(it);
}

ISceneWorldObject* CSceneWorldLink::ViewOf(CWorldObject* object) const
{
    if (!object)
        return nullptr;
    // The lookup puts an empty entry in for a new object and the check below fills it. The map
    // owns the view, so callers must not delete it.
    std::unique_ptr<ISceneWorldObject>& view = m_Views[object];
    if (!view)
        view = std::make_unique<CWorldObjectView>(object);
    return view.get();
}

bool CSceneWorldLink::HandOverPendingField()
{
    IRunningGame* from = nullptr;
    IRunningGame* to = nullptr;
    // Both games must be known before any field changes its owner; false tells the caller that
    // nothing was handed over.
    if (!WorldObjectHost().PendingFieldHandOver(&from, &to) || !from || !to)
        return false;
    m_Registry.ReassignFieldOwner(from, to);
    return true;
}

int CSceneWorldLink::AddField(const TRECT& rect, IRunningGame* game)
{
    return m_Registry.AddField(rect, game)->m_Id;
}

ISceneWorldObject* CSceneWorldLink::CreateObject(const std::string& name, int type, int field, int creationValue,
                                                 bool loop)
{
    DropStaleViews();
    CWorldObject* object = m_Registry.CreateObject(name.c_str(), type, m_Registry.FindField(field), creationValue, loop);
    // Stored on the object here so that GetValues later returns the creationValue the caller gave.
    if (object)
        object->sceneLayerParam = creationValue;
    return ViewOf(object);
}

std::vector<int> CSceneWorldLink::GetFieldsOf(IRunningGame* game) const
{
    std::vector<int> ids;
    for (const auto& field : m_Registry.m_Fields)
    {
        if (field.second.m_OwnerGame == game)
            ids.push_back(field.first);
    }
    return ids;
}

TRECT CSceneWorldLink::GetFieldRect(int field) const
{
    const TObjectField* found = m_Registry.FindField(field);
    return found ? found->m_Rect : TRECT();
}

std::vector<ISceneWorldObject*> CSceneWorldLink::GetFieldObjects(int field) const
{
    // The returned pointers belong to the link: a later call of this method or of CreateObject can
    // drop the view of an object that has left the fields.
    DropStaleViews();
    std::vector<ISceneWorldObject*> views;
    if (const TObjectField* found = m_Registry.FindField(field))
    {
        for (CWorldObject* object : found->m_Objects)
            views.push_back(ViewOf(object));
    }
    return views;
}

engVector CSceneWorldLink::GetSceneOffset(IRunningGame* game) const
{
    return game ? WorldObjectHost().SceneOffset(game) : engVector();
}

void CSceneWorldLink::Install()
{
    // On a repeated call the new link is built before the old one is destroyed, and g_SceneWorld
    // moves to it directly afterwards.
    s_Installed = std::make_unique<CSceneWorldLink>(g_WorldObjectRegistry);
    g_SceneWorld = s_Installed.get();
    g_ShowWorldObjectByName = &ShowWorldObjectByName;
}

void CSceneWorldLink::Uninstall()
{
    // The comparison has to come before the reset, which destroys the link and empties
    // s_Installed. A link or finder that something else has put in place stays.
    if (g_SceneWorld == s_Installed.get())
        g_SceneWorld = nullptr;
    s_Installed.reset();
    if (g_ShowWorldObjectByName == &ShowWorldObjectByName)
        g_ShowWorldObjectByName = nullptr;
}
