/*
 * Binds the stored members of one laboratory object to elements of the same names, including the
 * odd spelling "dependes_objects". The scaleFade member gets no element, because it is state of
 * the running game.
 */
#include "data/TLabDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLabDesc>& binding)
{
    binding.Element("name", &TLabDesc::name);
    binding.Element("icon_spt", &TLabDesc::icon_spt);
    binding.Element("element_spt", &TLabDesc::element_spt);
    binding.Element("position", &TLabDesc::position);
    binding.Element("particle", &TLabDesc::particle);
    binding.Element("particle_delta", &TLabDesc::particle_delta);
    binding.Element("money", &TLabDesc::money);
    binding.Element("dependes_objects", &TLabDesc::dependes_objects);
    binding.Element("artefact", &TLabDesc::artefact);
    binding.Element("const_particles", &TLabDesc::const_particles);
}
