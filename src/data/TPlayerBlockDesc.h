// TPlayerBlockDesc: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/TGlobalRoomDesc.h"
#include "data/TPersDialogs.h"
#include "data/TPromt.h"

#include <string>
#include <vector>

struct TPlayerBlockDesc
{
    std::string Name; // block name
    int player_index = 0; // player index
    std::string global_map; // the player's global map document (TGlobalRoomDesc,)
    std::string Promts; // prompts document
    int game_time = 0; // game time
    std::vector<std::string> comics; // comics to show
    std::vector<std::string> comics_end; // comics for the end
    std::string splash_title; // splash title
    std::string splash_desc; // splash text
    float splash_time = 0.0f; // splash time
    int Default_SubLocation = 0; // starting sub-location
    int Default_Game = 0; // starting game
    int start_game = 0; // start game

    // Run-time part, copied with the record.
    std::vector<TPromt> promts;   // filled from the "Promts" document
    TPersDialogs dialogs1;
    TPersDialogs dialogs2;
    TGlobalRoomDesc room;         // read from "global_map" when the location is opened
};

inline const char* XmlItemTag(const TPlayerBlockDesc*) { return "block"; }
void DeclareXmlMembers(MemberTiXmlBinding<TPlayerBlockDesc>& binding);
