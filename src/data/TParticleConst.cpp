/*
 * Binds an emitter name and position, using longer element names than TObjectParticles does.
 */
#include "data/TParticleConst.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TParticleConst>& binding)
{
    binding.Element("particle_constantly", &TParticleConst::particle_constantly);
    binding.Element("particle_constantly_pos", &TParticleConst::particle_constantly_pos);
}
