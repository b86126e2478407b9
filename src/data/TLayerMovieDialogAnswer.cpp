/*
 * Binds one choice of a movie dialog: its two text keys, the movie it leads to and its icon.
 * TLayerMovieDialog keeps these records in its answers list.
 */
#include "data/TLayerMovieDialogAnswer.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLayerMovieDialogAnswer>& binding)
{
    binding.Element("text", &TLayerMovieDialogAnswer::text);
    binding.Element("movie", &TLayerMovieDialogAnswer::movie);
    binding.Element("last_phrase", &TLayerMovieDialogAnswer::last_phrase);
    binding.Element("icon_spt_name", &TLayerMovieDialogAnswer::icon_spt_name);
    binding.Element("icon_spt_offset", &TLayerMovieDialogAnswer::icon_spt_offset);
}
