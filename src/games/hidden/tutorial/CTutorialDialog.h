// A page of the tutorial pages file ("tutorial_splash", "tutorial_hint_splash"): caption,
// description, back picture and an animation, chosen by game type or inventory object.
// While it is enabled the tutorial manager pauses. Game thread only.
#pragma once

#include "data/TTutorialDesc.h"
#include "gui/CXDialog.h"

#include <string>
#include <vector>

class CSprite;

class CTutorialDialog : public CXDialog
{
public:
    static constexpr const char* kPagesFile = "data/scripts/Game/tutorial.xml";

    CTutorialDialog() = default;
    // Destroys the pages' animation instances.
    ~CTutorialDialog() override;
    // The copy has the pages without animation instances.
    CTutorialDialog(const CTutorialDialog& other);
    CTutorialDialog& operator=(const CTutorialDialog&) = delete;

    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CTutorialDialog(*this); }

    // Replaces the pages; false when the file cannot be read, does not parse or has
    // another root than "Tutorial_Desc".
    bool Load(const std::string& path);
    // The first page of that game type (or inventory object) is selected and shown;
    // false when there is none.
    bool SelectByGameType(int wantedType);
    bool SelectByInventoryObject(const std::string& name);
    bool ShowPage(int page);

    TTutorialDesc pages;
    std::vector<CSprite*> pageSprites; // the main resources'
    std::vector<int> pageAnimations;   // instance ids, -1 none
    int selected = -1;

private:
    void DestroyAnimations();
};
