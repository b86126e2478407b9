// TGlobalMapSub: Map description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TRECT.h"
#include "data/TStateGlobalSub.h"
#include "data/TTransitionGlobalMap.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TGlobalMapSub
{
    std::string name; // name of the point
    int sub_location = -1; // number of the sub-location it opens
    int start_game = -1; // number of the game it starts
    std::string default_name_desc; // text key of its name
    int n = -1; // number of the point
    TStateGlobalSub state_general; // look in the normal state
    TStateGlobalSub state_over; // look under the pointer
    TStateGlobalSub state_inactive; // look while not available
    TStateGlobalSub state_no_finished; // look while not finished
    std::string over_cursor_name; // cursor shown under the pointer
    engVector position; // position
    engVector text_position; // position of the name text
    TRECT rect; // click rectangle
    std::string disable_caption; // caption key shown while not available
    std::string disable_text; // text key shown while not available
    std::string finish_caption; // caption key shown when finished
    std::string finish_text; // text key shown when finished
    TTransitionGlobalMap transition; // transition started from this point
    bool is_match3 = false; // the point opens the match-3 game

    // Run-time part, computed by the map at every room load.
    bool runtimeOpen = false;     // may be pressed
    bool runtimePlayed = false;   // the match-3 start game was played
    bool runtimeShown = true;     // drawn
    bool runtimeFinished = false; // the sub-location's record is finished
};

inline const char* XmlItemTag(const TGlobalMapSub*) { return "sub"; }
void DeclareXmlMembers(MemberTiXmlBinding<TGlobalMapSub>& binding);
