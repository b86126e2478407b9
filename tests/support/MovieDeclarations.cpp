/*
 * Gives each name a movie entry pointing at one shared clip file; the clip is written first
 * because its path goes into every entry of the declarations.
 */
#include "support/MovieDeclarations.h"

#include "support/ScratchFolder.h"

#include "gui/CMovieManager.h"

bool DeclareHalfSecondMovies(ScratchFolder& folder, const std::vector<std::string>& names)
{
    const std::string scene = folder.Write("clip.xml", "<Scene><life_time>0.5</life_time><Layers><Layer/></Layers></Scene>");
    std::string movies;
    for (const std::string& name : names)
        movies += "<Movie><Name>" + name + "</Name><Dir>" + scene + "</Dir></Movie>";
    return g_MovieManager.LoadDeclarationsFrom(
        folder.Write("Declared.xml", "<Movies><Movies_array>" + movies + "</Movies_array></Movies>").c_str());
}
