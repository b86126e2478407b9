/*
 * Holds the resource group pointer from SetResources until Release; starting, updating and
 * rendering do nothing.
 */
#include "map/CLevelModeController.h"

void CLevelModeController::SetResources(CResourceManager* resources)
{
    m_Resources = resources;
}

void CLevelModeController::Start() {}

void CLevelModeController::Update(float) {}

void CLevelModeController::Render() {}

void CLevelModeController::Release()
{
    m_Resources = nullptr;
}
