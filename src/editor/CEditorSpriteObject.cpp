#include "editor/CEditorSpriteObject.h"

#include "data/TStateHidingObjDesc.h"

CEditorSpriteObject::CEditorSpriteObject() : m_OwnDesc(std::make_unique<THidingObjectDesc>()) {}

CEditorSpriteObject::~CEditorSpriteObject()
{
    // The editor's sprites may be gone before the registry deletes the object.
    for (TStateHidingObjDesc& state : m_OwnDesc->states)
        state.loadedSprite = nullptr;
    if (!pendingActionsFinished)
        FinishPendingActions();
    ReleaseObjectSprites();
    desc = nullptr;
}
