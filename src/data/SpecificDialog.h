// SpecificDialog: Shared record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct SpecificDialog
{
    std::string path_dlg; // dialog layout to open
    std::string path_dlg_after_movie; // dialog layout to open after the movie
    std::string name_object; // world object hidden during the movie
    std::string movie; // scripted movie to play
    bool movie_hide_nameObject = false; // hide the named object while the movie plays

    void* runningMovie = nullptr; // the dialog's movie while it plays; not owned
};

inline const char* XmlItemTag(const SpecificDialog*) { return "specific_dlg"; }
void DeclareXmlMembers(MemberTiXmlBinding<SpecificDialog>& binding);
