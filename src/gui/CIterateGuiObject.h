// An item of the play GUI (a tool) that acts on the world objects of the running game: a
// press picks it up, the cursor carries its sprite, the next press drops it. Dropped on an
// object whose current state asks for it ("iterate_gui_item", "iterate_gui_item_skin") the
// object performs its state action and advances; elsewhere the item plays its optional
// "fake_animation". Either way it flies home at "coef_fly" (or is back at once with
// "return_type" "instant"). While some object waits for it, it shows its activation
// emitter and animation; otherwise it plays its idle animation now and then. It stays
// hidden until the profile holds the resource of its unique name. Game thread only.
#pragma once

#include "gui/CButton.h"

#include <map>
#include <string>

class CLayeredMovie;
class IWorldObject;

// An activation or idle animation of one skin.
struct TIterateAnim
{
    std::string movieName;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    CLayeredMovie* movie = nullptr; // one reference held; null for an undeclared name
};

enum IterateMode : int
{
    AtRest = 0,    // in its place
    Carried = 1,   // the cursor carries its sprite
    Returning = 2, // flying home
};

class CIterateGuiObject : public CButton
{
public:
    CIterateGuiObject() = default;
    // Destroys the emitter and releases every movie it holds.
    ~CIterateGuiObject() override;
    // Its own emitter (of the same kind) and its own references to the movies.
    CIterateGuiObject(const CIterateGuiObject& other);
    CIterateGuiObject& operator=(const CIterateGuiObject&) = delete;

    void Init() override;
    void UpdateInput(float dt) override;
    void Update(float dt) override;
    void Render() override;
    CBaseGui* CreateCopy() const override { return new CIterateGuiObject(*this); }
    bool IsInTransition() override { return mode == Carried || mode == Returning; }
    // GBM_ENDFLY to a returning item puts it home at once.
    int HandleMessage(const Msg* message) override;
    void OnRelease(bool /*released*/) override {}

    // "activation_anim_%d", "idle_anim_%d" and their "..._offset_%d" ("x|y") for every
    // skin index up to and including the skin count.
    void LoadAnimations();
    // The first object of the running game whose current state wants this item; null.
    IWorldObject* FindTargetObject();
    // The drop at the item's place; true when an object took it.
    bool TryDropOnObject();
    // One step of the flight home; arrival ends the carry.
    void FlyHomeStep();
    // A movie stopped: the one that hid the item shows it again.
    void OnMovieStopped(const std::string& movieName);

    int GetMode() const { return mode; }
    const engVector& GetHomePosition() const { return homePosition; }
    int GetActivationEmitter() const { return activationEmitter; }
    CLayeredMovie* GetActiveAnim() const { return activeAnim; }
    CLayeredMovie* GetIdleAnim() const { return idleAnim; }
    CLayeredMovie* GetFakeAnim() const { return fakeAnim; }
    const std::string& GetHiddenUntilMovie() const { return hiddenUntilMovie; }

    engVector grabOffset;
    engVector homePosition;
    float flySpeed = 5.0f;
    float idleDelay = 0.0f;
    float checkTimer = 0.5f;
    int activationEmitter = -1;
    bool emitterUnder = false;
    engVector emitterOffset;
    std::map<int, TIterateAnim> activationAnims; // by skin
    std::map<int, TIterateAnim> idleAnims;       // by skin
    CLayeredMovie* activeAnim = nullptr;         // one of activationAnims' movies
    CLayeredMovie* idleAnim = nullptr;           // one of idleAnims' movies
    engVector activeAnimOffset;
    engVector idleAnimOffset;
    std::string hiddenUntilMovie;
    CLayeredMovie* fakeAnim = nullptr; // one reference held
    int mode = AtRest;

private:
    bool initialisedIterate = false; // Init subscribed it to the movie-stopped event
    static void OnMovieStoppedEvent(uintptr_t source, void* listener);
    // The state asks for this item with the current skin (or any skin).
    bool StateWantsMe(IWorldObject* object);
    // The half-second check: the activation while a target exists, else the idle count.
    void TargetCheck(float dt);
    // The end of a flight: with a target the idle animation goes, else the activation.
    void ClearActivationAfterFlight(bool target);
    void ReleaseAnims(std::map<int, TIterateAnim>& anims);
    void ReleaseFake();
    void StopEmitterNow();
    void PauseSounds(CLayeredMovie* movie);
};
