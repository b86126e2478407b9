// TPersDialogs: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TImage.h"
#include "data/TPersDialog.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TPersDialogs
{
    std::string Resources; // resource script of the conversation
    bool Click_to_continue = false; // lines wait for a click
    int Show_button_dialog = 0; // which dialog buttons are shown
    std::vector<TPersDialog> Dialogs; // the conversation parts
    std::vector<TImage> Static_Images; // pictures shown throughout
    std::vector<TImage> Static_Particles; // particle emitters shown throughout
    std::vector<TImage> Static_Animations; // animations shown throughout
    std::vector<TImage> Static_Movies; // movies shown throughout
    std::vector<std::string> Static_Sound; // sound keys played when the conversation starts
};

void DeclareXmlMembers(MemberTiXmlBinding<TPersDialogs>& binding);
