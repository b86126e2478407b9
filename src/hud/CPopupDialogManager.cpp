/*
 * Loads the popup templates on first use and holds them in one shared manager until it is
 * destroyed.
 */
#include "hud/CPopupDialogManager.h"

#include "shell/CResourceManager.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"

#include <tinyxml.h>

namespace
{
const char* const kPopupPath = "Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml";
CPopupDialogManager* g_PopupDialogManager = nullptr;
} // namespace

CPopupDialogManager* CPopupDialogManager::Instance()
{
    if (!g_PopupDialogManager)
    {
        CPopupDialogManager* manager = new CPopupDialogManager();
        // The shared pointer is set only after a successful load, so a failed first call leaves
        // nothing behind and the next call tries again.
        if (!manager->Load())
        {
            delete manager;
            return nullptr;
        }
        g_PopupDialogManager = manager;
    }
    return g_PopupDialogManager;
}

bool CPopupDialogManager::Load(const char* path)
{
    TiXmlDocument doc;
    if (!LoadXmlDocument(path ? path : kPopupPath, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "PopupDialogs");
    if (!root)
        return false;
    std::vector<CPopupDialog> templates;
    if (!LoadValueFromElement(root, &templates))
        return false;
    // Replaced only once the whole file has been read, so a failed reload keeps the old templates.
    m_Templates = templates;
    // The sprites are requested right after loading; without main resources the load still
    // succeeds.
    if (g_MainResources)
        for (const CPopupDialog& popup : m_Templates)
            g_MainResources->ObtainSprite(popup.sprite.c_str());
    return true;
}

void CPopupDialogManager::Render()
{
    // No popup is shown until a tool tip asks for one.
}

void DestroyPopupDialogManager()
{
    delete g_PopupDialogManager;
    // With the pointer cleared, a later Instance() loads a new manager.
    g_PopupDialogManager = nullptr;
}
