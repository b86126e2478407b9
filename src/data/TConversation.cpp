/*
 * Maps the child elements of one conversation line to its record, with the main picture as a
 * single TImage and the further pictures, particles, animations and movies as separate lists of
 * that type.
 */
#include "data/TConversation.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TConversation>& binding)
{
    binding.Element("image", &TConversation::image);
    binding.Element("Images", &TConversation::Images);
    binding.Element("Particles", &TConversation::Particles);
    binding.Element("Animations", &TConversation::Animations);
    binding.Element("Movies", &TConversation::Movies);
    binding.Element("speech", &TConversation::speech);
    binding.Element("align", &TConversation::align);
    binding.Element("type", &TConversation::type);
    binding.Element("talk_pos", &TConversation::talk_pos);
    // Without this element the line keeps a time of 2, not 0.
    binding.Element("time", &TConversation::time);
    binding.Element("sound", &TConversation::sound);
}
