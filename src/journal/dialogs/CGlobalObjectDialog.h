// CGlobalObjectDialog: the collection screen of the global objects, a picture for every part the
// current profile has found, laid out by "Data/Scripts/Global_Object/Global_Object.xml" (root
// "Global_Object"); "button_Menu" leaves for the main menu. The shown pictures are chosen anew
// at every opening. A missing or broken file, or an undeclared sprite, gives a log line and the
// layout alone. Game thread only.
#pragma once

#include "data/TGlobalObjectStr.h"
#include "gui/CXDialog.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class CGlobalObjectDialog : public CXDialog
{
public:
    static constexpr const char* kImagesPath = "Data/Scripts/Global_Object/Global_Object.xml";

    CGlobalObjectDialog() = default;
    ~CGlobalObjectDialog() override;
    // A copy has no pictures until its Init.
    CGlobalObjectDialog(const CGlobalObjectDialog& other) : CXDialog(other) {}
    CGlobalObjectDialog& operator=(const CGlobalObjectDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CGlobalObjectDialog(*this); }
    void Init() override;
    void OpenDialog() override;
    void Render() override;

    // Replaces the pictures; nothing for a null path. False, with a log line, when the file
    // cannot be read or its root is not "Global_Object".
    bool LoadImages(const char* path);
    bool LoadImagesFromText(const char* text, size_t length, const char* sourceName);
    // The pictures to draw: those whose part the profile has found, in file order.
    void ChooseShownImages();

    const TGlobalObjectStr& Images() const { return images; }
    // Indexes into Images() of the pictures shown this time.
    const std::vector<size_t>& Shown() const { return shown; }

private:
    TGlobalObjectStr images;
    std::vector<CSprite*> sprites; // by image index; null until shown or when undeclared
    std::vector<size_t> shown;
};
