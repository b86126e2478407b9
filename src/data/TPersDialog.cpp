/*
 * Binds one conversation part to XML. Both no_black flags are negative: leaving them out gives
 * false, which does not suppress the effect.
 */
#include "data/TPersDialog.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TPersDialog>& binding)
{
    binding.Element("no_black_start", &TPersDialog::no_black_start);
    binding.Element("Conversations", &TPersDialog::Conversations);
    binding.Element("no_black_blender", &TPersDialog::no_black_blender);
    binding.Element("sound", &TPersDialog::sound);
}
