// TPersDialog: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TConversation.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TPersDialog
{
    bool no_black_start = false; // no fade from black at the start
    std::vector<TConversation> Conversations; // the lines
    bool no_black_blender = false; // no dimming behind the dialog
    std::string sound; // sound key of the part
};

inline const char* XmlItemTag(const TPersDialog*) { return "Dialog"; }
void DeclareXmlMembers(MemberTiXmlBinding<TPersDialog>& binding);
