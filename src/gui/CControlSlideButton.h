// The slide button: a button that moves a list of other controls of the game between their
// home ("first") and home plus their slide offset ("second", the shown position). A click
// toggles every listed control, a press elsewhere sends them to "second", and after each
// scene is created they jump to their default position. A listed control can be kept
// enabled only while it is not at the shown position. Game thread only.
#pragma once

#include "gui/CButton.h"

#include <string>
#include <vector>

class CControlSlideButton : public CButton
{
public:
    struct SlideControl
    {
        std::string name;       // found with the game link's FindGameGui each time
        int defaultPos = 0;     // 0 "first" (home), 1 "second" (shown)
        bool enabledOnFirstPosOnly = false;
    };

    CControlSlideButton() = default;
    // Leaves every event subscription.
    ~CControlSlideButton() override;
    // The button's Init, then the scene-created event (game kind, 23) places the controls.
    void Init() override;
    void UpdateInput(float dt) override;
    void ReleaseResources() override;
    CBaseGui* CreateCopy() const override { return new CControlSlideButton(*this); }
    // "slide_controls" with its "control" children; other elements go to the button.
    bool ReadElement(const TiXmlElement* element) override;
    // The button's click, then each listed control slides the other way.
    void Click() override;

    // Every listed control jumps to its default position; those enabled only at "first"
    // follow their slide arrivals from now on.
    void ApplyDefaultPositions();
    // A slide of a listed control arrived: its enabling follows its position.
    void OnSlideArrived(CBaseGui* control);

    std::vector<SlideControl> slideControls;
};
