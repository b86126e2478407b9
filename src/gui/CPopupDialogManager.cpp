/*
 * Keeps one shared set of popup templates and a single pending request, made of a name, a mouse
 * position and a text. The Show calls overwrite that request, so the last one before Render wins,
 * and Render hands it to the first template with the requested name. Instance creates the shared
 * object on demand, and Release ends its life, after which pointers obtained earlier are invalid.
 */
#include "gui/CPopupDialogManager.h"

#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"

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
        if (!manager->Load())
        {
            delete manager;
            return nullptr;
        }
        // Stored only after a successful load, so a failed attempt leaves the pointer null and the
        // next call tries again.
        g_PopupDialogManager = manager;
    }
    return g_PopupDialogManager;
}

void CPopupDialogManager::Release()
{
    delete g_PopupDialogManager;
    g_PopupDialogManager = nullptr;
}

bool CPopupDialogManager::Load(const char* path)
{
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path ? path : kPopupPath).Root("PopupDialogs"), nullptr))
        return false;
    // Parsed into a local list first, so a failure leaves the templates in use untouched.
    std::vector<CPopupDialog> templates;
    if (!LoadValueFromElement(doc.RootElement(), &templates))
        return false;
    m_Templates = std::move(templates);
    // A template without its sprite still gets its font: its text is drawn without a frame.
    for (CPopupDialog& popup : m_Templates)
    {
        CSprite* sprite = g_MainResources ? g_MainResources->ObtainSprite(popup.sprite.c_str()) : nullptr;
        popup.BindSprite(sprite ? sprite->GetTexture() : nullptr);
    }
    return true;
}

void CPopupDialogManager::Show(const std::string& popupName, const std::string& textId)
{
    m_RequestedName = popupName;
    GetDesignMouse(&m_RequestedPos.x, &m_RequestedPos.y);
    // The flag covers the very first request: an empty id would otherwise equal the initial
    // m_LastTextId and skip the lookup.
    if (!m_HasLastText || textId != m_LastTextId)
    {
        m_LastTextId = textId;
        m_LastText = g_LocalizationTable.GetText(textId.c_str());
        m_HasLastText = true;
    }
    m_RequestedText = m_LastText;
}

void CPopupDialogManager::ShowWide(const std::string& popupName, const std::wstring& textId)
{
    std::string narrow;
    WideToUtf8(textId, &narrow);
    Show(popupName, narrow);
}

void CPopupDialogManager::ShowTooltip(const std::string& tooltip)
{
    // Only the first bar separates: "A|B|C" asks for popup "A" with text id "B|C".
    const size_t bar = tooltip.find('|');
    if (bar == std::string::npos)
    {
        m_RequestedName = tooltip;
        GetDesignMouse(&m_RequestedPos.x, &m_RequestedPos.y);
        m_RequestedText.clear();
        return;
    }
    Show(tooltip.substr(0, bar), tooltip.substr(bar + 1));
}

void CPopupDialogManager::Render()
{
    float step = 0.0f;
    if (m_RequestedName.empty())
    {
        for (CPopupDialog& popup : m_Templates)
            popup.currentText.clear();
    }
    else
    {
        for (CPopupDialog& popup : m_Templates)
            if (popup.name == m_RequestedName)
            {
                EngineRef engine;
                if (engine)
                    step = engine->Timer_GetStep(0);
                popup.Render(m_RequestedPos, m_RequestedText, step);
                break;
            }
    }
    // The name is kept, so a frame without a new request passes the same template an empty text.
    m_RequestedPos = engVector();
    m_RequestedText.clear();
}
