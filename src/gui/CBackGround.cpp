#include "gui/CBackGround.h"

void CBackGround::Init()
{
    SelectTrack(0);
    CBaseGui::Init();
}
