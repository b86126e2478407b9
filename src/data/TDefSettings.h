// TDefSettings: Game parameters record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TDefSettings
{
    int music_volume = 0; // music volume
    int sound_volume = 0; // general sound volume
    int sound_effects_volume = 0; // effects volume (sound category 1)
    int sound_envirinment_volume = 0; // environment volume (sound category 2)
    int sound_voice_volume = 0; // voice volume (sound category 3)
    bool full_screen = false; // start in full screen
    bool custom_cursor = false; // use the game's own cursor rather than the system cursor; read directly by the render ca...
    bool wide_screen = false; // use the wide-screen layout
};

void DeclareXmlMembers(MemberTiXmlBinding<TDefSettings>& binding);
