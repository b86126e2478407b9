// SpecificDialog: Shared record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

class IWorldObject;

// Finds a world object by name among all objects and makes it visible again; null
// when none. Installed by the world layer; while null no object is shown.
using ShowWorldObjectFn = IWorldObject* (*)(const std::string& name);
extern ShowWorldObjectFn g_ShowWorldObjectByName;

struct SpecificDialog
{
    std::string path_dlg; // dialog layout to open
    std::string path_dlg_after_movie; // dialog layout to open after the movie
    std::string name_object; // world object hidden during the movie
    std::string movie; // scripted movie to play
    bool movie_hide_nameObject = false; // hide the named object while the movie plays

    void* runningMovie = nullptr; // the dialog's movie while it plays; not owned

    // Ends the dialog's movie; the object hidden during it when it is shown again.
    IWorldObject* StopMovie();
};

inline const char* XmlItemTag(const SpecificDialog*) { return "specific_dlg"; }
void DeclareXmlMembers(MemberTiXmlBinding<SpecificDialog>& binding);
