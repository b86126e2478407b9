/*
 * Binds the three particle emitter lists of a scene, one for each drawing layer, to their XML
 * elements.
 */
#include "data/TSceneMagicParticles.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSceneMagicParticles>& binding)
{
    binding.Element("lower_layer", &TSceneMagicParticles::lower_layer);
    binding.Element("middle_layer", &TSceneMagicParticles::middle_layer);
    binding.Element("upper_layer", &TSceneMagicParticles::upper_layer);
}
