// TMiniGameWordsSerialize: Saved mini-game state record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TIndiciesWords.h"
#include "data/TMiniGameFieldSerialize.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TMiniGameWordsSerialize
{
    std::vector<TMiniGameFieldSerialize> fields; // the cells
    std::vector<std::string> findings; // the words found
    std::vector<TIndiciesWords> indicies; // the cell indices of each found word
};

void DeclareXmlMembers(MemberTiXmlBinding<TMiniGameWordsSerialize>& binding);
