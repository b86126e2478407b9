// CEditorSpriteObject: a sprite world object made in the editor, which owns its description, so
// that the description lives exactly as long as the object, however late the registry deletes
// it. Its loaded sprites are the editor's (the placeholder and the editor's own sprites) and
// the location's sprites the property list took from the shared cache, one reference each.
#pragma once

#include "scenes/CSpriteWorldObject.h"

#include "data/THidingObjectDesc.h"

#include <memory>

class CEditorSpriteObject final : public CSpriteWorldObject
{
public:
    CEditorSpriteObject();
    // Finishes the object's actions while the description still exists.
    ~CEditorSpriteObject() override;

    THidingObjectDesc& OwnDesc() { return *m_OwnDesc; }

private:
    std::unique_ptr<THidingObjectDesc> m_OwnDesc;
};
