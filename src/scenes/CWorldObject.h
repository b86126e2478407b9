// CWorldObject: the base of every object placed in a hidden-object scene. It carries the
// description it is driven by (not owned), the index of its current state and the runtime part
// of that state: transition and attached movies, a video, particle emitters, looping sounds,
// fades and a pending flight. The registry creates, updates, draws and deletes the objects;
// calls up to the games and the controller go through WorldObjectHost(). Game thread only.
//
// Files: CWorldObject.cpp (construction, Init, messages, Update, FinishPendingActions, queries),
// CWorldObject_States.cpp (states and their actions, with SplitTrimmed and
// StatesGiveCollectionItems declared here), CWorldObject_Media.cpp (state movies, video, click
// and cross animations, specific dialogs, state particles), CWorldObject_Sprites.cpp (the shared
// sprite cache and the sprite queries).
#pragma once

#include "data/IWorldObject.h"
#include "engine/engVector.h"
#include "media/CScaleEffect.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CAVIObject;
class IRunningGame;
class CBaseGui;
class CLayeredMovie;
class CSprite;
class CSpriteEffect;
struct Msg;
struct SpecificDialog;
struct TAttachedMovie;
struct THidingObjectDesc;
struct TItemUse;
struct TStateHidingObjDesc;

// Set when a world object showed a click text (a specific dialog or the "wrong_dlg_object"
// fallback); the hidden-object game clears it. Shown at most once until cleared.
extern bool g_ClickTextShown;
// The "type" of the description of the object that iterated last (CWorldObject_States.cpp); the
// hidden-object games read it.
extern std::string g_LastIteratedObjectType;

class CWorldObject : public IWorldObject
{
public:
    // The object that the layers below scenes/ handed back (null stays null).
    static CWorldObject* From(IWorldObject* object) { return static_cast<CWorldObject*>(object); }

    CWorldObject();
    CWorldObject(const CWorldObject&) = delete;
    CWorldObject& operator=(const CWorldObject&) = delete;

    // Virtual operations, in slot order.

    // Runs FinishPendingActions unless it already ran and drops the object from the registry's
    // object-event listener sets.
    virtual ~CWorldObject();
    // The registry removes the object with delay; the base removes it from the registry.
    virtual void OnRemove();
    // Movie and GUI objects are made from a name; false in the base.
    virtual bool InitFromName(const char* name);
    // Caches each state's action number, draws the particle timers of the current state (when
    // `desc` is already set) and hides the skip buttons; false for a null description.
    virtual bool Init(THidingObjectDesc* desc);
    virtual void StartCollectEffect() {}
    virtual bool IsSpriteObject() { return false; }
    virtual engVector GetPos() { return position; }
    virtual THidingObjectDesc* GetDesc() { return desc; }
    virtual bool IsVisible() { return visible; }
    virtual float GetSavedValue() { return 0.0f; }
    virtual float GetStartDelay() { return 0.0f; }
    virtual void GetMovieName(std::string* /*out*/) {}
    // CWorldObjectRegistry::RemoveObject(this); the object is deleted by the registry.
    virtual void RemoveFromRegistry();
    // Preloads the transition media of the states ahead and listens for the current state's
    // object event; returns true.
    virtual bool EnterCurrentState();
    // Brings every running action to its end (movies, flights, emitters, sounds, the shared
    // sprites of the description); the destructor runs it once more unless it already ran.
    virtual void FinishPendingActions();
    virtual void Render() = 0;
    // Per-frame step, dt in seconds.
    virtual void Update(float dt);
    virtual void SetPos(float x, float y) { position = engVector(x, y); }
    // Makes `emitter` from the particle kind of that name (-1 when unknown) and returns it.
    virtual int AttachEmitter(const std::string& name);
    virtual void StartEmitter();
    virtual void SetStartDelay(float) {}
    virtual void SetSavedValue(float) {}
    // Turns a two-sprite state over; nothing in the base.
    virtual void SwapSpriteState() {}
    // Draws `autoSwapTimer` from the current state's "mode_param3" (first sprite shown) or
    // "mode_param2" range "min|max"; nothing with fewer than two parts.
    virtual void PickAutoSwapDelay();
    // Shows and hides the current state's visibility lists; nothing in the base.
    virtual void ApplyVisibilityLists() {}
    virtual void SetVisible(bool value) { visible = value; }
    virtual void SetActionDelay(float) {}
    // Leaves the current state and enters `next` (-1: the natural next state).
    virtual void IterateState(int next);
    // True while the object cannot act (a sprite swap runs); false in the base.
    virtual bool IsBusy() { return false; }
    // Scene coordinates.
    virtual bool HitTest(float x, float y) = 0;
    // Ends a running sprite swap at once; nothing in the base.
    virtual void StopSwap() {}
    // Reacts to a state-script message: 1 for the visibility, enabling, layer, movie (with a
    // name) and flight messages; 0 for the state messages (which act) and any other code.
    virtual int HandleMessage(const Msg* msg);

    // Queries of the current state; each gives the neutral value without description or state.

    // The state at `currentState`, clamped to the last state; null without description, without
    // states, or for a negative index.
    TStateHidingObjDesc* GetCurrentStateDesc() const;
    // The state's cached action number; -1 without state.
    int GetCurrentMode() const;
    bool IsActiveObj() const;
    bool IsIterateObj() const;
    bool IsAcceptObj() const;
    bool IsAutoPlay() const;
    bool IsClickPlay() const;
    bool IsScaleTranslate() const;
    std::string GetModeParam() const;
    std::string GetModeParam2() const;
    std::string GetModeParam3() const;
    std::string GetModeParam4() const;
    std::string GetModeParam5() const;
    std::string GetInventoryCastObj() const;
    std::string GetFalseInventoryClickDialog() const;
    // Copies the state's "cursor"; false without state.
    bool GetCursor(std::string& out) const;
    bool IsFastAddInventory() const;
    // The state's item-use entry for that item; null for an empty name or none.
    const TItemUse* FindItemUse(const std::string& item) const;
    std::string GetName() const;
    std::string GetType() const;
    std::string GetDragSpriteName() const;

    // Stores the angle (radians) wrapped into one turn; an angle just below zero stays there.
    void SetAngle(float radians);
    // Hides the object under the control (null: nothing); Update shows it when the control hides.
    void HideUnderGui(CBaseGui* control);
    // Ends a running flight at once at its target and sends "OBJECT_FLY_END".
    void FinishMove();
    // Lets the attached emitter's live particles finish.
    void StopAttachedEmitter();

    // States (CWorldObject_States.cpp).

    // Switches to the index and applies what the new state grants on entry.
    void SetCurrentState(int index);
    // Starts the current state's looping sounds when none run (after a restore).
    void PlayLoopSounds();
    // Update's "Scaling" step: moves `actionScale` toward `scaleTarget`; on arrival the current
    // game performs the action, the object iterates and runs Update(dt) once more. True when it
    // ran that Update: the calling Update then stops at once.
    bool UpdateScaling(float dt);

    // State media (CWorldObject_Media.cpp).

    // Ends the transition movie (only its first queued sub-movie while it has some).
    void StopStateMovie(bool skipped);
    // Shows the skip buttons by the state's "show_button_movie" (1, 2 or 3) while a state movie
    // plays.
    void ShowSkipButtons(int mode);
    // Subscribes the skip buttons' clicks while a state movie plays.
    void SubscribeSkipButtons();
    // Starts the "MoviePlay" mode movie; true only for a one-shot movie that already ran.
    bool StartModeMovie();
    // Plays the "AviPlay" mode video from its start.
    void StartModeVideo(bool loop);
    // Starts the click animation; nothing while one runs (`overlayAlpha` not -1).
    void StartClickAnim();
    void StartCrossAnim();
    // The current state's specific dialog for the object name; null when none.
    SpecificDialog* FindSpecificDialog(const std::string& objectName);
    // Shows the dialog text for the object name (or the fallbacks); the text control or null.
    CBaseGui* OpenSpecificDialog(const std::string& objectName);
    // True when the state's "particle" must not be shown now.
    bool IsStateParticleBlocked(TStateHidingObjDesc* state);
    // True when the registry's newest field belongs to the mini-window game and holds an object
    // of this object's name.
    bool HasNamesakeInNewestField();
    // Draws the state's media at drawPos (scene coordinates); alpha 0..255, null for 255.
    void RenderStateEffects(engVector drawPos, const int* alpha);
    // Advances the current state's media by dt (step 6 of Update).
    void UpdateStateMedia(TStateHidingObjDesc* state, float dt);

    // Sprites (CWorldObject_Sprites.cpp); the sprites are the shared cache's, never owned here.

    CSprite* GetMainSprite() const;
    // The sprite that stands for the object in hit tests and drags.
    CSprite* GetCurrentSprite() const;
    // The drawing sprite, with the text of the description field it came from in *name.
    CSprite* GetSpriteWithName(std::string* name) const;
    CSprite* GetDragSprite() const;
    std::string GetOverSpriteSound() const;
    CSprite* GetHoverSprite() const;
    CSprite* GetMaskSprite() const;
    // Takes this object's references on every sprite of its description (once per object).
    void AcquireObjectSprites();
    // Gives them back (once per acquire); the sprites stay while other objects hold them.
    void ReleaseObjectSprites();

    // Members, in declaration order.
    int transParticle = -1;
    engVector transParticleOffset;
    float transParticleTime = 0.0f;
    CBaseGui* skipButton = nullptr;
    CBaseGui* skipToContinueButton = nullptr;
    bool pendingActionsFinished = false;
    CLayeredMovie* stateMovie = nullptr;
    bool gameByte = false;
    float glowAlpha = 0.0f;
    float overlayAlpha = -1.0f;
    int overlayFade = 1;
    bool firstSpriteShown = true;
    CAVIObject* stateVideo = nullptr;
    float renderScale = 1.0f;
    bool visible = true;
    int visibilityFade = 0;
    bool gameFlag = true;
    float scale = 1.0f;
    float actionScale = 1.0f;
    engVector position;
    int emitter = -1;
    bool drawSilhouette = false;
    bool manualRender = false;
    CWorldObject* linkedObject = nullptr;
    bool enabled = true;
    int currentState = 0;
    float waitTimer = 999999.0f;
    int windowCategory = 0;  // matched against a sub-game window's category_mutex
    int groupLink = 0;       // positive while the object belongs to an object group
    bool linked = false;     // a sub-game entry of the running game opens from this object
    float autoSwapTimer = 0.0f;
    int previousState = -1;
    float alpha = 255.0f;
    std::string inventoryObj;
    int clickType = 0;
    engVector animOffset;
    bool animFlag = false;
    int subObject = 0;
    float angle = 0.0f;
    int kind = -1;
    THidingObjectDesc* desc = nullptr;
    bool hidden = false;
    int layer = 0;
    int descLayer = 0;
    bool comboHighlight = false;
    CSprite* comboHighlightSprite = nullptr;
    int baseLayer = -1;
    CSpriteEffect* removeEffect = nullptr; // owned
    CScaleEffect scaleEffect;
    int removePhase = 0;
    int hideType = 0;
    bool loop = false;
    int receiverMutex = 0;
    int combiMutex = 0;
    int hideMutexSecret = 0;
    int hideObjectMutex = 0;
    float timeSecretLast = 0.0f;
    CBaseGui* coveringGui = nullptr;
    int bonusScore = 0;
    int sceneLayerParam = 0;
    IRunningGame* ownerGame = nullptr; // the game whose field the object was last drawn in
    float particleWaitTimer = 0.0f;
    float particleFireTimer = 0.0f;
    std::vector<int> loopSoundChannels;
    std::list<TAttachedMovie*> attachedMovies; // owned
    float scaleTarget = 1.0f;
    float scaleSpeed = 1.0f;
    engVector moveTarget;
    float moveSpeed = 0.0f;
    bool moving = false;
    // True while this object holds references on its description's shared sprites.
    bool spritesHeld = false;

private:
    // Update's transition-movie step: the click-through, the pause rule and the end.
    void UpdateStateMovie(float dt);
    // The end of an overlay fade-out: finished click and cross movies go.
    void ReleaseFinishedOverlayMovies();
    void UpdateStateParticles(TStateHidingObjDesc* state, float dt);
    // FinishPendingActions for one state: its emitters, movies, dialogs and videos.
    void ReleaseStateMedia(TStateHidingObjDesc* state);
    // Click callbacks of the skip buttons (listener: the object).
    static void OnSkipButtonClick(uintptr_t source, void* listener);
    static void OnSkipToContinueClick(uintptr_t source, void* listener);
};

// Copies the text, deletes every white-space character when removeSpaces is set and splits it at
// the separator into out (CWorldObject_States.cpp).
void SplitTrimmed(const char* text, const char* separator, std::vector<std::string>& out, bool removeSpaces);
// Whether a state at or after fromState still hands out a collection item (CWorldObject_States.cpp).
bool StatesGiveCollectionItems(const THidingObjectDesc* desc, unsigned fromState);

// The shared sprite cache (CWorldObject_Sprites.cpp): sprites by name and textures by key, each
// counted. Loading takes one reference, releasing gives one back.

// Loads (or shares) the sprite of that name from the registry's location resource group; false
// without a group, a null out, an empty name or a texture that cannot be opened (out unchanged).
bool LoadSharedSprite(const std::string& name, CSprite** out, bool clipTextures, std::string* outFileName);
// Gives one reference back and clears *sprite; a name not cached, or a sprite the cache did not
// give out under it, only clears the pointer.
void ReleaseSharedSprite(const std::string& name, CSprite** sprite);
// Takes one reference on every sprite of the description and its states (deriving the
// "-mask.png" masks); each call must be matched by one ReleaseObjectSprites(desc).
void LoadObjectSprites(THidingObjectDesc* desc);
// Gives back the references of one LoadObjectSprites; a pointer in the description is cleared
// only when its sprite left the cache.
void ReleaseObjectSprites(THidingObjectDesc* desc);
// The text before the last "."; empty without ".".
std::string StripExtension(const std::string& fileName);
// The number of references the cache holds on the sprite of that name (0 when not cached).
int SharedSpriteReferences(const std::string& name);
// Empties both caches, releasing every texture (at exit and between tests).
void ClearSharedSprites();
