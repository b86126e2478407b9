// The help dialog of the helper games beside a scene ("HelperGame_Help_Dialog" on the play
// screen), opened with the helper's own picture centred on its background. Game thread only.
#pragma once

// The dialog's name on the play screen.
inline constexpr const char* kHelperHelpDialog = "HelperGame_Help_Dialog";

// Opens the dialog showing the sprite of that name from the dialog's own screen; nothing when
// the play screen has no such dialog; the dialog without the picture when its screen lacks it.
void OpenHelperHelpDialog(const char* pictureName);
