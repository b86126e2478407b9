// The box: a control that opens and closes like a lid or a drawer. It governs other
// controls by name (its box objects, found anywhere in the game's GUI): they are held out
// of play while the box is closed or closing and given back once it has opened. Opening
// and closing each play an optional scripted movie over or under the box; the state is
// also the animation track shown. It opens and closes by message (BXM_OPEN, BXM_CLOSE), by
// a named sibling button, or, with BXS_OPENINTERSECTMOUSE, by the cursor resting on it;
// while open it can show a hint particle at a target control. It does not own its objects
// or its target. Game thread only.
#pragma once

#include "gui/CBaseGui.h"

#include <string>
#include <vector>

class CLayeredMovie;
class CSprite;

// The movie of one direction: one reference held, null when the name is empty or
// undeclared.
struct TBoxMovie
{
    std::string name;
    CLayeredMovie* movie = nullptr;
    bool under = false; // drawn before the box instead of after it
};

struct TBoxHintParticle
{
    int handle = -1; // emitter handle of the particle layer
    engVector position;
};

class CBox : public CBaseGui
{
public:
    enum BoxState : int { kClosed = 0, kOpening = 1, kOpen = 2, kClosing = 3 };
    // Why the box was opened.
    enum OpenMode : int { kOpenedByCommand = 0, kOpenedByHint = 1, kOpenedByHover = 2 };

    CBox() = default;
    // Releases both movies and destroys the hint emitters.
    ~CBox() override;
    // Takes its own reference to each movie by name; no hint particles, no button
    // subscription (Init makes those).
    CBox(const CBox& other);
    CBox& operator=(const CBox&) = delete;

    // Opens (mode, target) unless open: the opening movie restarts and one input pass runs
    // at once, which completes the opening in this call when there is no movie.
    void Open(int mode, CBaseGui* target);
    // Closes unless closed: the objects leave play at once, the closing movie restarts, one
    // input pass runs, and the hint emitters are interrupted.
    void Close();
    // Closed: opens (mode 0, no target); open: closes; opening or closing: nothing.
    void Toggle();
    // No box object is in transition.
    bool AreObjectsIdle();
    // The box's own test at a design point: the track's mask, the box's mask or the frame
    // sprite by pixel, else the hit rectangle.
    bool HitTest(const engVector& point);
    int GetState() const { return state; }
    int GetOpenMode() const { return openMode; }
    const std::vector<CBaseGui*>& GetObjects() const { return objects; }
    const std::vector<TBoxHintParticle>& GetHintParticles() const { return hintParticles; }
    CBaseGui* GetStoredHintTarget() const { return hintTarget; }
    // The control the hint particle is shown at; null for a plain box.
    virtual CBaseGui* GetHintTarget() { return nullptr; }

    void Init() override;
    void UpdateInput(float dt) override;
    void Render() override;
    CBaseGui* CreateCopy() const override { return new CBox(*this); }
    // The base's swap, then state, mask sprite and both movie records with the template
    // box; the objects follow the new state.
    bool ApplyStateFrom(CAnimObject* stateTemplate, int stateIndex) override;
    // HitTest at the design mouse.
    bool IsMouseOverRect() override;
    // "box_objects" and "box_movies"; other elements are not used.
    bool ReadElement(const TiXmlElement* element) override;
    // BXM_OPEN to a closed box and BXM_CLOSE to an open one: handled (1); otherwise the
    // base's result.
    int HandleMessage(const Msg* message) override;

protected:
    // The hint particle of the target's "hint_particle" at its position plus
    // "hint_particle_offset" ("x|y"); nothing without a target, kind or emitter.
    void StartHintParticle(CBaseGui* target);
    // Retargets every 0.5 s while particles exist; advances them and drops dead ones.
    void UpdateHintParticles(float dt);
    void InterruptHintParticles();
    void SetObjectsInPlay(bool inPlay);
    // The box objects found now by name, each held out of play unless the box is open; a
    // hint target that no longer exists is forgotten.
    void ResolveObjects();

    bool hover = false;
    int state = kClosed;
    CSprite* boxMaskSprite = nullptr; // the resources'
    bool inputPassDone = false;
    engVector lastCursor;
    std::vector<std::string> objectNames;
    std::vector<CBaseGui*> objects;
    TBoxMovie openingMovie;
    TBoxMovie closingMovie;
    float pause = 0.0f;
    float hoverTimer = 0.0f;
    int openMode = kOpenedByCommand;
    std::vector<TBoxHintParticle> hintParticles;
    CBaseGui* hintTarget = nullptr;
    float retargetTimer = 0.5f;
    float retargetPeriod = 0.5f;

private:
    static void OnButtonClicked(uintptr_t source, void* listener);
    static void RestartMovie(CLayeredMovie* movie);
    void ReleaseMovies();
    void DestroyHintParticles();
};
