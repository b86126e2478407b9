// THOScene: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TWorldField.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

class IRunningGame;

struct THOScene
{
    std::vector<TWorldField> fields; // the scene's fields

    // Builds live world objects from the scene for `game` (or for no game).
    void ApplyToGame(IRunningGame* game) const;
    // Appends one field per live field of `game` (null: fields of no game).
    void CollectFromWorld(IRunningGame* game);
};

void DeclareXmlMembers(MemberTiXmlBinding<THOScene>& binding);
