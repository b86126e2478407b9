// The hint texts of the HUD: a short text shown in the "BBTDialog" popup. Today a text naming a
// hint description (".xml") shows nothing.
#pragma once

#include <string>

class CXDialog;

// Shows the text through the game's GUI link and answers the "BBTDialog" popup; null for an
// empty text, a hint description or when the popup is missing.
CXDialog* ShowHintText(const std::string& text);
