/*
 * Binds the record's stored members to their XML elements; the run-time handle stays unbound.
 */
#include "data/CAnimation.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<CAnimation>& binding)
{
    binding.Element("anim_name", &CAnimation::anim_name);
    binding.Element("anim_rotation", &CAnimation::anim_rotation);
    binding.Element("anim_pos", &CAnimation::anim_pos);
}
