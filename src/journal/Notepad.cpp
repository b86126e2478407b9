/*
 * Loads a journal file into a resource group and a list of widget trees and runs the tree at
 * currentLayer. UpdateInput feeds that tree the mouse and hands a click to ClickWidget, which
 * fills the viewer, starts a movie or changes the layer. A movie takes over input and drawing
 * until it ends or is skipped, and both ways lead through StopMovie. The viewer is given pictures
 * and texts that belong to this journal, so it is emptied before widgets or resources are freed.
 */
#include "journal/Notepad.h"

#include "journal/Viewer.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "data/TAttachedMovie.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableJournal = "[journal] %s: the journal file cannot be read";
} // namespace

namespace
{
// Valid because the subscriptions in Init pass a Notepad as the listener.
Notepad* AsNotepad(void* listener) { return static_cast<Notepad*>(listener); }

// An attachment without a movie counts as finished, so UpdateInput ends it on its next pass
// instead of waiting.
bool MovieRunning(const TAttachedMovie* attached)
{
    return attached && attached->movie && !attached->movie->IsFinished();
}
} // namespace

Notepad::~Notepad()
{
    // The subscriptions hold a plain pointer to this object, so they must go before it does.
    g_EventDispatcher.RemoveListener(this);
    FreeContent();
}

// Copies the base alone; the other members take their initial values. The owned resource group and
// movie are thus not shared and not deleted twice, and the copy needs its own Init to get content.
Notepad::Notepad(const Notepad& other) : CXDialog(other) {}

void Notepad::FreeContent()
{
    // The viewer shows pictures of our group and texts of our widgets: empty it first.
    if (filledViewer)
    {
        filledViewer->ClearPages();
        filledViewer->ClearTexts();
        filledViewer = nullptr;
    }
    ClearWidgets();
    delete resources;
    resources = nullptr;
    // Tested here because StopMovie touches the skip control even when no movie exists.
    if (movie)
        StopMovie();
}

// The viewer receives the addresses of the widgets' text lists in ClickWidget, so it has to be
// emptied before the trees are destroyed.
void Notepad::ClearWidgets()
{
    if (filledViewer)
    {
        filledViewer->ClearPages();
        filledViewer->ClearTexts();
        filledViewer = nullptr;
    }
    roots.clear();
}

void Notepad::Init()
{
    CXDialog::Init();
    // A file name set on the dialog takes precedence over the "data_file" parameter.
    LoadFile(dataFile.empty() ? GetParam("data_file") : dataFile);
    // The control's address serves as the event's sender, which ties the handler to this one
    // control.
    if (CBaseGui* check = FindChild(GetParam("check_layer")))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(check), this,
                                    [](uintptr_t, void* l) { AsNotepad(l)->OnCheckLayer(); }, false);
    skipControl = FindChild(GetParam("skip_movie"));
    if (skipControl)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(skipControl), this,
                                    [](uintptr_t, void* l) { AsNotepad(l)->OnSkipMovie(); }, false);
}

bool Notepad::LoadFile(const std::string& path)
{
    if (path.empty())
        return false;
    // The old widgets go even if the new file then fails to load; an empty path returned above and
    // keeps them. The old resource group stays until ReadDocument has accepted the root.
    ClearWidgets();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableJournal))
        return false;
    return ReadDocument(document, path.c_str());
}

bool Notepad::LoadFromText(const char* text, size_t length, const char* sourceName)
{
    ClearWidgets();
    TiXmlDocument document;
    const std::string copy = text ? std::string(text, length) : std::string();
    if (!ReadXmlOrLog(&document, TXmlSource::Text(copy.c_str(), copy.size(), sourceName), kUnreadableJournal))
        return false;
    return ReadDocument(document, sourceName ? sourceName : "");
}

bool Notepad::ReadDocument(const TiXmlDocument& document, const char* sourceName)
{
    const TiXmlElement* root = document.RootElement();
    if (!root || std::string(root->Value()) != "notepad")
    {
        EngineLog("[journal] %s: the journal file has no root \"notepad\"", sourceName);
        return false;
    }
    delete resources;
    resources = nullptr;
    if (const TiXmlElement* script = root->FirstChildElement("resources"); script && script->GetText())
        resources = new CResourceManager(script->GetText());
    // Root widgets are shifted by the dialog's position: a root at x 10 in a dialog at x 100 ends
    // at 110. The order of the "widget" elements gives the layer numbers.
    const engVector origin = GetPosition(true);
    for (const TiXmlElement* w = root->FirstChildElement("widget"); w; w = w->NextSiblingElement("widget"))
    {
        auto widget = std::make_unique<Widget>();
        widget->Load(w, resources, nullptr);
        widget->x += origin.x;
        widget->y += origin.y;
        roots.push_back(std::move(widget));
    }
    return true;
}

void Notepad::RefreshResourceWidgets()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    // The registry is shared by all widgets, so this is not limited to the trees of one journal.
    // Without a profile the widgets keep their last state.
    for (Widget* widget : Widget::Registry())
        if (widget->style & WS_RESOURCE)
        {
            const bool owned = profile->m_SaveLocation.GetResourceCount(widget->name) != 0;
            widget->active = owned;
            // Look 1 is for an owned resource, look 0 for one that is not.
            widget->lookIndex = owned ? 1 : 0;
        }
}

void Notepad::OpenDialog()
{
    CXDialog::OpenDialog();
    // The profile's counts may have changed since the last opening, so the flags are computed anew
    // each time.
    RefreshResourceWidgets();
}

void Notepad::CloseNow(int /*result*/)
{
    if (movie)
        return;
    CXDialog::CloseNow(1);
}

void Notepad::ReleaseResources()
{
    CBaseGui::ReleaseResources();
    FreeContent();
    g_EventDispatcher.RemoveListener(this);
}

void Notepad::OnCheckLayer()
{
    // Any layer other than 0 goes back to 0, so layer 2, reached through a widget, does not lead
    // to 1.
    if (!movie)
        currentLayer = currentLayer == 0 ? 1 : 0;
}

void Notepad::OnSkipMovie()
{
    if (!movie)
        return;
    StopMovie();
    g_SoundManager.ResumeAll(0);
}

// Leaves the sounds paused; OnSkipMovie and UpdateInput resume them after calling this. The movie
// is released through its manager before the attachment that points to it is deleted.
void Notepad::StopMovie()
{
    if (movie)
    {
        g_MovieManager.ReleaseMovie(movie->movie);
        delete movie;
        movie = nullptr;
    }
    if (skipControl)
    {
        skipControl->SetVisible(false);
        skipControl->SetEnabled(false);
    }
}

void Notepad::ClickWidget(Widget* widget, float mouseX, float mouseY)
{
    if (!widget)
        return;
    // The flags are tested in a fixed order and the first that applies ends the click. Without a
    // resource group a viewer widget falls through to the later tests.
    if ((widget->style & WS_OPENVIEWER) && resources)
    {
        auto* viewer =
            dynamic_cast<Viewer*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, GetParam("dlg_viewer").c_str()));
        if (!viewer)
            return;
        viewer->ClearPages();
        viewer->ClearTexts();
        for (const auto& child : widget->children)
        {
            // Inactive children, such as those for resources the player lacks, add neither pages
            // nor texts.
            if (!child->active)
                continue;
            for (const std::string& page : child->parameters)
                viewer->AddPage(resources->ObtainSprite(page.c_str()));
            viewer->AddTextList(&child->staticTexts);
        }
        // Remembered so that ClearWidgets and FreeContent know which viewer to empty.
        filledViewer = viewer;
        viewer->OpenDialog();
        return;
    }
    if (widget->style & WS_PLAYMOVIE)
    {
        if (widget->parameters.empty())
            return;
        g_SoundManager.PauseAll(0);
        delete movie;
        movie = new TAttachedMovie(widget->parameters.front());
        if (skipControl)
        {
            skipControl->SetVisible(true);
            skipControl->SetEnabled(true);
        }
        return;
    }
    if ((widget->style & WS_ACTIVATE_WIDGET) && !widget->parameters.empty())
    {
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i]->name == widget->parameters.front())
            {
                currentLayer = static_cast<int>(i);
                // UpdateInput refreshes the hover state just when the mouse has moved, so the new
                // layer gets it here, under a mouse that may be standing still.
                roots[i]->UpdateHover(mouseX, mouseY);
                return;
            }
    }
}

void Notepad::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    if (movie)
    {
        movie->Update(dt);
        // While the movie runs the widgets get no input. Once it has ended, the same pass goes on
        // to the widgets.
        if (MovieRunning(movie))
            return;
        StopMovie();
        g_SoundManager.ResumeAll(0);
    }
    // The layer can lie outside the list, for example after toggling to 1 in a journal with a
    // single tree.
    if (currentLayer < 0 || currentLayer >= static_cast<int>(roots.size()))
        return;
    Widget* root = roots[static_cast<size_t>(currentLayer)].get();
    const engVector mouse = GetDesignMousePos();
    if (mouse.x != lastMouseX || mouse.y != lastMouseY)
        root->UpdateHover(mouse.x, mouse.y);
    EngineRef engine;
    if (engine && engine->Input_WasKeyReleased(VK_LBUTTON))
        ClickWidget(root->FindHovered(), mouse.x, mouse.y);
    // `root` is still the layer this pass began with, even if the click has just switched to
    // another.
    root->UpdateCursor();
    lastMouseX = mouse.x;
    lastMouseY = mouse.y;
}

void Notepad::Render()
{
    if (movie)
    {
        movie->Render(nullptr, 0);
        // The dialog's own Render is skipped during a movie, so the skip control has to be drawn
        // by hand.
        if (skipControl && skipControl->IsVisible())
            skipControl->Render();
        return;
    }
    RenderBlackout();
    CXDialog::Render();
}

void Notepad::OnGuiAnimationEnd(const engVector* /*position*/)
{
    // The current layer is drawn here, not in Render; an index outside the list draws nothing.
    if (currentLayer >= 0 && currentLayer < static_cast<int>(roots.size()))
        roots[static_cast<size_t>(currentLayer)]->Render();
}
