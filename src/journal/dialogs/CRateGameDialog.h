// The rate-the-game dialog ("CRateGameDialog", "ingame_rate_dialog" of the play screen): a
// timed slideshow of zoomable pictures (CZoomableImage) configured by the "data_file" file.
// A click on the picture zooms it out (not in the first second after opening); while a picture
// is zoomed the dialog's own controls do not react. A missing or broken file gives a log line
// and a plain dialog. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/dialogs/CZoomableImage.h"

#include <memory>
#include <string>

class TiXmlDocument;

class CRateGameDialog : public CXDialog
{
public:
    static constexpr float kClickDelay = 1.0f; // seconds after opening before a click zooms

    // Drawn before the black blender, no fade to the black screen (layout keys may change both).
    CRateGameDialog();
    ~CRateGameDialog() override;
    // A copy has no slideshow.
    CRateGameDialog(const CRateGameDialog& other);
    CRateGameDialog& operator=(const CRateGameDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CRateGameDialog(*this); }
    void Render() override;
    // The dialog's own input only while no picture is zoomed, then the slideshow's step.
    void UpdateInput(float dt) override;
    void Init() override;
    // The next picture fades in over the slideshow's control right after it is drawn.
    void OnAnimationEnd(CBaseGui* child) override;
    // Unzoomed, with the open time from 0; the current picture stays.
    void OpenDialog() override;
    // Closing an open dialog records in the current profile's game state that the game was rated
    // (kGameRatedFlag), whatever the result.
    void CloseNow(int result) override;
    void ReleaseResources() override;

    // Reads the file; the last "zoomable_image" element is the slideshow. An empty path or a file
    // that cannot be read (logged) leaves none.
    void LoadParams(const std::string& path);
    // The same from a text in memory (tests and fuzzing).
    void LoadParamsFromText(const char* text, size_t length, const char* sourceName);
    // The slideshow control's click.
    void OnImageClicked();

    std::unique_ptr<CZoomableImage> slideshow;
    float openTime = 0.0f;

private:
    void ReadParams(const TiXmlDocument& document, const char* sourceName);
};
