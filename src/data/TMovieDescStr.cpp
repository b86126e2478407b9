/*
 * Binds the Movies_array element to a list of TMovieDesc records.
 */
#include "data/TMovieDescStr.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TMovieDescStr>& binding)
{
    binding.Element("Movies_array", &TMovieDescStr::Movies_array);
}
