// TSoundArray: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TSoundDesc.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TSoundArray
{
    std::vector<TSoundDesc> sounds; // the sounds
    float min_limit_time = 0.0f; // shortest pause
    float max_limit_time = 0.0f; // longest pause
    bool play_all = false; // play every sound
};

void DeclareXmlMembers(MemberTiXmlBinding<TSoundArray>& binding);
