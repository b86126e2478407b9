// CMorphObjectGame (game type 1000): a field of objects acted upon, with one more rule. The
// player picks up an object, carries it to the object its current state names ("mode_param":
// the target's type, the first of that type; "mode_param2": the state the target must be in) and
// presses there; when the carried object is held upright enough and lies close enough, both run
// their object actions and take their next state (the target turns into its next form). The
// carried object stays where it was used when its state's "mode_param4" is 1, else it goes back.
// Done and won as the object-action field is, once every object stands in its last state; End
// drives every object there. Game parameters: "radius" (the catch distance of a use; 0 or less,
// or a target whose state has a mask, tests the sprites' masks instead), "pickup_object_sound",
// "wrong_object_use_sound". Saved as the scene game saves. Game thread only.
#pragma once

#include "games/framework/CObjectActionGame.h"

#include <string>

class CMorphObjectGame : public CObjectActionGame
{
public:
    // The window of the carried object's turn (radians) in which a use can fit, ends included.
    static constexpr float kLowestUseAngle = -0.3f;
    static constexpr float kHighestUseAngle = 0.1f;

    CMorphObjectGame() = default;
    ~CMorphObjectGame() override = default;

    // The field's Init, then "radius". True.
    bool Init() override;
    bool ShowSolved() override { return CompleteAllObjects(); }
    // A game control centre whose mini-game buttons are enabled.
    bool CanSkip() override;
    // The scene rebuilt from the description.
    void Reset() override;
    // The use of the carried object at the pointer; true when it fitted.
    bool DropCarriedObject(const engVector& cursor) override;

    // The target a carried object names, when it stands in the state the object asks for.
    static CWorldObject* FindUseTarget(CWorldObject& carried);
    static bool IsUseAngle(float angle) { return angle >= kLowestUseAngle && angle <= kHighestUseAngle; }
    // The carried object's corner (at the pointer less the grab offset) lies within the radius
    // of the target's, or, by masks, their sprites overlap.
    bool UseFits(CWorldObject& carried, CWorldObject& target, const engVector& cursor) const;
    // Every object of this game's fields driven to its last state through its actions.
    void DriveObjectsToLastState();

    float m_Radius = 0.0f;

public:
    std::string ReportForTests(const std::string& question) override;

protected:
    // The action scene's step (its press on a carried object is the use, DropCarriedObject),
    // then the pick-up sound; End drives every object to its last state, under a modal dialog
    // too.
    void FrameStep(const TMiniInput& input, float dt) override;
};
