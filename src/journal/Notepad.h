// The journal ("Notepad"): a picture book read from the notepad file named by "data_file"
// (root "notepad"): a resource script and one widget tree per layer, of which one is shown.
// A click on a widget opens the page viewer ("dlg_viewer") with its children's pages, plays a
// scripted movie over the journal (skippable with "skip_movie"), or switches the layer; the
// "check_layer" control toggles layers 0 and 1. Widgets flagged WS_RESOURCE react only while
// the current profile owns the resource named like them. Bad files give a log line and the
// journal with what could be read. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/Widget.h"

#include <memory>
#include <string>
#include <vector>

class CResourceManager;
class TiXmlDocument;
class Viewer;
struct TAttachedMovie;

class Notepad : public CXDialog
{
public:
    Notepad() = default;
    ~Notepad() override;
    // A copy has no widgets, no resources and no movie.
    Notepad(const Notepad& other);
    Notepad& operator=(const Notepad&) = delete;

    CBaseGui* CreateCopy() const override { return new Notepad(*this); }
    void Init() override;
    void OpenDialog() override;
    // Nothing while a movie plays; otherwise closes with result 1.
    void CloseNow(int result) override;
    // Empties the viewer it filled, then frees widgets, resources and the movie.
    void ReleaseResources() override;
    void UpdateInput(float dt) override;
    void Render() override;
    void OnGuiAnimationEnd(const engVector* position) override;

    // False for an empty path, an unreadable file or another root; widgets go first.
    bool LoadFile(const std::string& path);
    bool LoadFromText(const char* text, size_t length, const char* sourceName);
    void ClearWidgets();
    void OnCheckLayer();
    void OnSkipMovie();
    void StopMovie();
    // The click actions of one widget (input pass step 5).
    void ClickWidget(Widget* widget, float mouseX, float mouseY);
    // Every registered WS_RESOURCE widget by the current profile's counts.
    static void RefreshResourceWidgets();

    CResourceManager* resources = nullptr; // owned
    std::vector<std::unique_ptr<Widget>> roots;
    int currentLayer = 0;
    float lastMouseX = 0.0f;
    float lastMouseY = 0.0f;
    TAttachedMovie* movie = nullptr; // owned
    CBaseGui* skipControl = nullptr;
    // The viewer this journal filled last; emptied before widgets or resources go.
    Viewer* filledViewer = nullptr;

private:
    bool ReadDocument(const TiXmlDocument& document, const char* sourceName);
    void FreeContent();
};
