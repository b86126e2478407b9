/*
 * Binds a dialog's position, size and choices; a TLayerMovie holds one such record.
 */
#include "data/TLayerMovieDialog.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TLayerMovieDialog>& binding)
{
    binding.Element("pos", &TLayerMovieDialog::pos);
    binding.Element("size", &TLayerMovieDialog::size);
    binding.Element("answers", &TLayerMovieDialog::answers);
}
