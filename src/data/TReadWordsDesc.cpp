/*
 * Binds the letters document, cursor, text box, word list and two sounds of a word mini-game to
 * XML elements spelled exactly like the members, capital L of "Letters" included.
 */
#include "data/TReadWordsDesc.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TReadWordsDesc>& binding)
{
    binding.Element("Letters", &TReadWordsDesc::Letters);
    binding.Element("cursor", &TReadWordsDesc::cursor);
    binding.Element("position", &TReadWordsDesc::position);
    binding.Element("width", &TReadWordsDesc::width);
    binding.Element("height", &TReadWordsDesc::height);
    binding.Element("words", &TReadWordsDesc::words);
    binding.Element("user_sound1", &TReadWordsDesc::user_sound1);
    binding.Element("user_sound2", &TReadWordsDesc::user_sound2);
}
