// TDialogHintObj: Hint, tutorial or popup description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TDialogHintObjDesc.h"
#include "data/XmlBindingFwd.h"

#include <string>

struct TDialogHintObj
{
    std::string Resources; // resource script of the window
    TDialogHintObjDesc Dialog; // the window
};

void DeclareXmlMembers(MemberTiXmlBinding<TDialogHintObj>& binding);
