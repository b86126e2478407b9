// The status check whose value drives a diagram factor of particle emitters: particle kinds
// name the control and controller texts ("DIAGRAM_NUMBER:MIN,MAX"), and each emitter of such
// a kind is attached when it is created (or, when the emitter is older than the control, when
// the control is initialised: a scene starts its emitters before it loads its screen) and
// detached when it is destroyed. Every value the player sets gives each attached emitter the
// factor MIN + percent x (MAX - MIN) / 100.
// Game thread only.
#pragma once

#include "gui/CStatusCheck.h"

#include <map>
#include <string>
#include <vector>

struct TParticleStatusLink;

struct TParticleController
{
    int32_t kind = 0; // 1 a diagram factor; other records do nothing
    float minimum = 0.0f;
    float maximum = 1.0f;
};

class CParticleControllerStatusCheck : public CStatusCheck
{
public:
    // Subscribes to its own value changes (scene-scoped).
    CParticleControllerStatusCheck();
    CParticleControllerStatusCheck(const CParticleControllerStatusCheck& other);
    CParticleControllerStatusCheck& operator=(const CParticleControllerStatusCheck& other);
    ~CParticleControllerStatusCheck() override;

    CBaseGui* CreateCopy() const override { return new CParticleControllerStatusCheck(*this); }
    // The status check's Init, then the live emitters of the kinds that name this control and
    // that it does not hold yet are attached.
    void Init() override;

    // White space removed; "KIND:..." makes a record, "DIAGRAM_NUMBER:MIN,MAX" one of kind 1
    // with its range. The record joins the handle's list and the controllers apply at once.
    // A text without ":" adds nothing (with a log line) but still applies.
    void AddController(int32_t handle, const std::string& text);
    void RemoveController(int32_t handle);
    // The factor of every diagram-1 record for the current percent, on its emitter.
    void ApplyControllers();

    std::map<int32_t, std::vector<TParticleController>> controllers;

private:
    void Subscribe();
};

class CGuiManager;

// The particle layer's hooks (installed by the program): the named control of the current
// screen of the manager (the program's one by default), or a child of its controls, when it
// is a particle status check, takes or drops the emitter. -1 is ignored.
void AttachParticleStatusCheck(int handle, const TParticleStatusLink& link);
void DetachParticleStatusCheck(int handle, const std::string& control);
void AttachParticleStatusCheck(CGuiManager& manager, int handle, const TParticleStatusLink& link);
void DetachParticleStatusCheck(CGuiManager& manager, int handle, const std::string& control);
