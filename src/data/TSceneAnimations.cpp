/*
 * Binds the scene's list of animated objects to element "Objects".
 */
#include "data/TSceneAnimations.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TSceneAnimations>& binding)
{
    binding.Element("Objects", &TSceneAnimations::Objects);
}
