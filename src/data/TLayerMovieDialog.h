// TLayerMovieDialog: Scripted movie description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TLayerMovieDialogAnswer.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

struct TLayerMovieDialog
{
    engVector pos; // position of the dialog
    engVector size; // size of the dialog
    std::vector<TLayerMovieDialogAnswer> answers; // the choices
};

void DeclareXmlMembers(MemberTiXmlBinding<TLayerMovieDialog>& binding);
