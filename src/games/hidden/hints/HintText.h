// The hint texts of the HUD: a short text shown in the "BBTDialog" popup, or a hint
// description (a name containing ".xml") shown by the hint-object dialog "hint_obj_dialog".
#pragma once

#include <string>

class CXDialog;

// The dialog that shows the text; null for an empty text, a missing dialog or a description
// that does not load. A name containing ".xml" never reaches the BBT popup.
CXDialog* ShowHintText(const std::string& text);
// Closes both hint popups with that result; a missing one is skipped.
void CloseHintText(int how);
