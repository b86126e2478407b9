/*
 * Binds the default volumes and display switches to child elements of the same names.
 */
#include "data/TDefSettings.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TDefSettings>& binding)
{
    // An omitted volume stays 0 and an omitted switch stays false, so a document has to state each
    // value that should differ.
    binding.Element("music_volume", &TDefSettings::music_volume);
    binding.Element("sound_volume", &TDefSettings::sound_volume);
    binding.Element("sound_effects_volume", &TDefSettings::sound_effects_volume);
    binding.Element("sound_envirinment_volume", &TDefSettings::sound_envirinment_volume);
    binding.Element("sound_voice_volume", &TDefSettings::sound_voice_volume);
    binding.Element("full_screen", &TDefSettings::full_screen);
    binding.Element("custom_cursor", &TDefSettings::custom_cursor);
    binding.Element("wide_screen", &TDefSettings::wide_screen);
}
