/*
 * Binds a whole conversation to XML: its settings, its parts and the content shown throughout.
 */
#include "data/TPersDialogs.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPersDialogs>& binding)
{
    binding.Element("Resources", &TPersDialogs::Resources);
    binding.Element("Click_to_continue", &TPersDialogs::Click_to_continue);
    binding.Element("Show_button_dialog", &TPersDialogs::Show_button_dialog);
    binding.Element("Dialogs", &TPersDialogs::Dialogs);
    // Pictures, particles, animations and movies all use the TImage record, so only the element
    // name tells them apart; Static_Sound holds plain strings.
    binding.Element("Static_Images", &TPersDialogs::Static_Images);
    binding.Element("Static_Particles", &TPersDialogs::Static_Particles);
    binding.Element("Static_Animations", &TPersDialogs::Static_Animations);
    binding.Element("Static_Movies", &TPersDialogs::Static_Movies);
    binding.Element("Static_Sound", &TPersDialogs::Static_Sound);
}
