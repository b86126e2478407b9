#include "data/SpecificDialog.h"

#include "data/XmlBinding.h"
#include "gui/CMovieManager.h"

ShowWorldObjectFn g_ShowWorldObjectByName = nullptr;

IWorldObject* SpecificDialog::StopMovie()
{
    runningMovie = nullptr;
    g_MovieManager.ReleaseMovieByName(movie.c_str());
    if (!movie_hide_nameObject || !g_ShowWorldObjectByName)
        return nullptr;
    return g_ShowWorldObjectByName(name_object);
}

void DeclareXmlMembers(MemberTiXmlBinding<SpecificDialog>& binding)
{
    binding.Element("path_dlg", &SpecificDialog::path_dlg);
    binding.Element("path_dlg_after_movie", &SpecificDialog::path_dlg_after_movie);
    binding.Element("name_object", &SpecificDialog::name_object);
    binding.Element("movie", &SpecificDialog::movie);
    binding.Element("movie_hide_nameObject", &SpecificDialog::movie_hide_nameObject);
}
