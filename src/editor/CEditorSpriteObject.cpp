#include "editor/CEditorSpriteObject.h"

#include "scenes/CWorldObject.h"
#include "data/TStateHidingObjDesc.h"

CEditorSpriteObject::CEditorSpriteObject() : m_OwnDesc(std::make_unique<THidingObjectDesc>()) {}

CEditorSpriteObject::~CEditorSpriteObject()
{
    // The location's sprites chosen in the property list give their references back; the
    // editor's own sprites, which may be gone already, are only forgotten.
    ::ReleaseObjectSprites(m_OwnDesc.get());
    for (TStateHidingObjDesc& state : m_OwnDesc->states)
        state.loadedSprite = nullptr;
    if (!pendingActionsFinished)
        FinishPendingActions();
    ReleaseObjectSprites();
    desc = nullptr;
}
