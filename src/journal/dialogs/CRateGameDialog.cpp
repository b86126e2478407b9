/*
 * Runs a picture slideshow inside a dialog and records in the profile that the dialog was closed.
 * Init reads the slideshow from the file named by a layout parameter and subscribes to clicks on
 * its control; from then on input, drawing and animation ends are passed to it after the base
 * class has had its turn. The slideshow is optional, so each use checks for it. openTime,
 * restarted by OpenDialog and advanced by UpdateInput, decides whether a click counts.
 */
#include "journal/dialogs/CRateGameDialog.h"

#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "engine/EngineRef.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableSlideshow = "[slideshow] %s: the slideshow file cannot be read; the dialog has no slideshow";
} // namespace

namespace
{
constexpr int kRenderPriority = 80;

// The listener must be the CRateGameDialog pointer given to Subscribe, because the cast from void*
// checks nothing.
CRateGameDialog* AsRateGameDialog(void* listener) { return static_cast<CRateGameDialog*>(listener); }
} // namespace

CRateGameDialog::CRateGameDialog()
{
    renderBeforeBlackBlender = true;
    fadeToBlackscreen = false;
}

// The dispatcher is given a raw pointer to this dialog, which must not outlive it.
CRateGameDialog::~CRateGameDialog() { g_EventDispatcher.RemoveListener(this); }

CRateGameDialog::CRateGameDialog(const CRateGameDialog& other) : CXDialog(other) {}

void CRateGameDialog::LoadParams(const std::string& path)
{
    slideshow.reset();
    TiXmlDocument document;
    if (path.empty())
        return;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableSlideshow))
        return;
    ReadParams(document, path.c_str());
}

void CRateGameDialog::LoadParamsFromText(const char* text, size_t length, const char* sourceName)
{
    slideshow.reset();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text, length, sourceName), kUnreadableSlideshow))
        return;
    ReadParams(document, sourceName);
}

void CRateGameDialog::ReadParams(const TiXmlDocument& document, const char* sourceName)
{
    const TiXmlElement* root = document.FirstChildElement("params");
    if (!root)
    {
        EngineLog("[slideshow] %s: no \"params\" element; the dialog has no slideshow", sourceName);
        return;
    }
    // Each element is loaded in full and replaces the one before it, so with three elements the
    // third remains.
    for (const TiXmlElement* element = root->FirstChildElement("zoomable_image"); element;
         element = element->NextSiblingElement("zoomable_image"))
    {
        auto next = std::make_unique<CZoomableImage>(GetChildInterface());
        next->Load(element);
        slideshow = std::move(next);
    }
}

void CRateGameDialog::Init()
{
    CXDialog::Init();
    LoadParams(GetParam("data_file"));
    // The control's address is the event source, so the subscription can only follow the loading.
    if (slideshow && slideshow->control)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(slideshow->control),
                                    this, [](uintptr_t, void* l) { AsRateGameDialog(l)->OnImageClicked(); }, false);
}

void CRateGameDialog::OnImageClicked()
{
    if (slideshow && openTime > kClickDelay)
        slideshow->StartZoom();
}

void CRateGameDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    SetRenderPriority(kRenderPriority);
    if (slideshow)
        slideshow->Reset();
    openTime = 0.0f;
}

void CRateGameDialog::CloseNow(int result)
{
    // Read before the base class closes the dialog, which changes these states. Closing a dialog
    // that is not open must not mark the game as rated.
    const bool open = IsVisible() || IsEnabled();
    CXDialog::CloseNow(result);
    if (!open)
        return;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->m_SaveLocation.m_FlagsByName[kGameRatedFlag] = true;
}

void CRateGameDialog::UpdateInput(float dt)
{
    openTime += dt;
    // Without a slideshow the dialog still takes its input, so that it can be closed.
    if (!slideshow || slideshow->state == CZoomableImage::kSlideshow)
        CXDialog::UpdateInput(dt);
    if (slideshow)
        slideshow->Update(dt);
}

void CRateGameDialog::Render()
{
    CXDialog::Render();
    if (slideshow)
        slideshow->Render();
}

void CRateGameDialog::OnAnimationEnd(CBaseGui* child)
{
    CXDialog::OnAnimationEnd(child);
    // The null test on child matters when the slideshow has no control: two null pointers would
    // compare equal.
    if (slideshow && child && child == slideshow->control)
        slideshow->RenderNextImage();
}

void CRateGameDialog::ReleaseResources()
{
    slideshow.reset();
    g_EventDispatcher.RemoveListener(this);
    CBaseGui::ReleaseResources();
}
