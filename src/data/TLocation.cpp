/*
 * Binds a location's resources, music and nested player and sub-location lists to XML, making it
 * the root of a tree of records.
 */
#include "data/TLocation.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLocation>& binding)
{
    // XML names are case-sensitive, so these strings must match the document's mixed capitals
    // exactly.
    binding.Element("TechName", &TLocation::TechName);
    binding.Element("Resources", &TLocation::Resources);
    binding.Element("AlternativeGui", &TLocation::AlternativeGui);
    binding.Element("LevelSpritesPath", &TLocation::LevelSpritesPath);
    binding.Element("MusicArray", &TLocation::MusicArray);
    binding.Element("PauseMusicArray", &TLocation::PauseMusicArray);
    binding.Element("Players_Desc_Blocks", &TLocation::Players_Desc_Blocks);
    binding.Element("Location", &TLocation::Location);
}
