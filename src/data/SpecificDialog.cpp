#include "data/SpecificDialog.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<SpecificDialog>& binding)
{
    binding.Element("path_dlg", &SpecificDialog::path_dlg);
    binding.Element("path_dlg_after_movie", &SpecificDialog::path_dlg_after_movie);
    binding.Element("name_object", &SpecificDialog::name_object);
    binding.Element("movie", &SpecificDialog::movie);
    binding.Element("movie_hide_nameObject", &SpecificDialog::movie_hide_nameObject);
}
