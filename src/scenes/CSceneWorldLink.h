// The registry and its world objects as the data model's scene transfer sees them
// (data/ISceneWorld.h): scene files are applied into live fields and collected back from them.
// The views of single objects are kept per object and dropped once their object has left the
// fields. Installed into g_SceneWorld at start-up (Install), together with
// g_ShowWorldObjectByName (data/SpecificDialog.h). Game thread only.
#pragma once

#include "data/ISceneWorld.h"

#include <map>
#include <memory>

class CWorldObject;
class CWorldObjectRegistry;

class CSceneWorldLink final : public ISceneWorld
{
public:
    explicit CSceneWorldLink(CWorldObjectRegistry& registry) : m_Registry(registry) {}

    bool HandOverPendingField() override;
    int AddField(const TRECT& rect, IRunningGame* game) override;
    ISceneWorldObject* CreateObject(const std::string& name, int type, int field, int creationValue,
                                    bool loop) override;
    std::vector<int> GetFieldsOf(IRunningGame* game) const override;
    TRECT GetFieldRect(int field) const override;
    std::vector<ISceneWorldObject*> GetFieldObjects(int field) const override;
    engVector GetSceneOffset(IRunningGame* game) const override;

    // The view of a live object; null for null.
    ISceneWorldObject* ViewOf(CWorldObject* object) const;

    // Installs a link on g_WorldObjectRegistry into g_SceneWorld and the object finder of the
    // specific dialogs; Uninstall puts null back.
    static void Install();
    static void Uninstall();

private:
    // Drops the views whose objects no field holds any more.
    void DropStaleViews() const;

    CWorldObjectRegistry& m_Registry;
    mutable std::map<CWorldObject*, std::unique_ptr<ISceneWorldObject>> m_Views;
};
