/*
 * Closing runs the base's close first, then clears the place number.
 */
#include "map/levelmode/CSubSubLocationDialog.h"

void CSubSubLocationDialog::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    m_PlaceNumber = -1;
}
