// The scene manager: owns the one current scene, builds a scene of a requested type
// (at once, or after a short wait in its per-frame update), handles the developer keys of
// the cheat mode and forwards the frame and render passes to it. Scene types: 1 main menu,
// 2 level mode, 3 hidden-object play, 4 splash. Game thread only.
#pragma once

#include "scenes/SceneIds.h"

#include <string>

class CBaseScene;
class IFlowController;

// Makes a new, not yet created scene of one type; the layer of the concrete scenes installs
// one per type (RegisterSceneTypes). A type without a maker builds nothing.
using SceneMakerFn = CBaseScene* (*)();
void SetSceneMaker(int type, SceneMakerFn maker);

// Called by every SetScene and before every deferred build: the program forgets the control
// its developer drag keys move. Null (the default) calls nothing.
using SceneSwitchFn = void (*)();
void SetSceneSwitchListener(SceneSwitchFn listener);
// Posts the notice of an obtained resource (the developer key F12). Null (the default): none.
using ResourceNoticeFn = void (*)(const std::string& name, int count);
void SetResourceNoticeSink(ResourceNoticeFn sink);
// The developer keys Y (89) and U (85) of the cheat mode, which open the extras: called with
// the key pressed while neither profile dialog shows. Null (the default): the keys do nothing.
using ExtrasCheatKeyFn = void (*)(int key);
void SetExtrasCheatKeys(ExtrasCheatKeyFn keys);

// The scripts of a scene type: resource script and element lists ("" for none); null for a
// type the manager does not know.
struct TSceneScripts
{
    const char* resources;
    const char* animations;
    const char* particles;
    const char* movies;
};
const TSceneScripts* GetSceneScripts(int type);

class CSceneManager
{
public:
    CSceneManager() = default;
    ~CSceneManager();
    CSceneManager(const CSceneManager&) = delete;
    CSceneManager& operator=(const CSceneManager&) = delete;

    // Immediately: builds the scene now and returns it (null on failure). Otherwise
    // starts the wait toward it and returns null.
    CBaseScene* SetScene(int type, bool immediately);
    void Update(float dt);
    void UpdateLoading(float dt);
    void RenderLoading();
    void RenderBase();
    void RenderBack();
    void RenderAfterGui();
    void RenderFront();
    void RenderOverlay();
    void RenderLast();
    // Releases and deletes the current scene (shut-down).
    void Release();
    void OnDeviceLost();
    void OnDeviceRestored();
    // The game-flow controller of the hidden-object scene (type 3); null for any other scene
    // and while no scene is current.
    IFlowController* GetGameControlCenter();
    // The scene that the game flow knows only through the manager.
    CBaseScene* GetScene() const { return m_Scene; }
    int GetSceneType() const { return m_SceneType; }

    CBaseScene* m_Scene = nullptr;
    int m_SceneType = 0;
    int m_PendingType = 0;
    int m_State = 0; // 0 running, 1 build at the next update, 2 waiting
    float m_FadeTimer = 0.0f;

private:
    void CreateScene();
    void HandleCheatKeys();
};

// While set the render callback draws the game-object-state control (F10 in the cheat mode).
extern bool g_ShowObjectStates;

extern CSceneManager g_SceneManager;
