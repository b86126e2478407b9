// CMatch3WorldObject: the chip on a cell of a match-3 board (registry kind 2). An animated world
// object with two layers whose looks follow a chip state (the names of its description's
// "animation_descs", kStateNames), a small lock machine, an idle look on a random timer, a hover
// enlargement, three sounds and two emitters of its own (the cell emitter, the teleport
// emitter). It asks the running board (IMatch3Board) whether it may delete itself after its
// accepted cycle and tells it when it dies. Game thread only.
#pragma once

#include "scenes/CAnimWorldObject.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

class IMatch3Board;

class CMatch3WorldObject : public CAnimWorldObject
{
public:
    enum : int
    {
        kBaseDefault = 0,
        kBaseBlock = 1,
        kBaseBlockNoImage = 2,
        kIdle = 3,
        kOver = 4,
        kFall = 5,
        kOverArtefact = 6,
        kSelected = 7,
        kBlocked = 8,
        kBlockedFree = 9,
        kBlockedNoImage = 10,
        kBlockedNoImageFree = 11,
        kAccepted = 12,
        kBaseAgain = 13, // asked for: read as 0
        kStateCount = 13,
    };
    static const std::array<const char*, kStateCount> kStateNames;

    CMatch3WorldObject() = default;
    // Destroys both emitters and tells the running board it is gone.
    ~CMatch3WorldObject() override;

    // False without a description or without a "base_default" first layer.
    bool Init(THidingObjectDesc* desc) override;
    void Render() override;
    void Update(float dt) override;
    // The attached emitter as the base starts it; the cell emitter ends.
    void StartEmitter() override;
    void SetActionDelay(float seconds) override
    {
        effectArmed = true;
        effectTimer = seconds;
    }
    bool IsAnimationRunning() override;
    float GetScale() override;
    void BuildAnimations() override;
    void ReleaseAnimations() override;

    // A state request (kinds 0..13) with the look of `variant` in each layer's list.
    void SetState(int stateKind, int newVariant);
    int GetState() const { return state; }
    void SetIdleDelayRange(float minimum, float maximum)
    {
        idleMin = minimum;
        idleMax = maximum;
    }
    void RestartIdleDelay();
    void ClearHover() { hovered = false; }
    void StartTeleportEffect();
    void StopTeleportEffect();
    // The state becomes the current one; the instance id of the layer (0 first, 1 second) for the
    // variant (the last one past the list), -1 when none.
    int SelectStateAnimation(int chipState, int chipVariant, int layerIndex);
    // The chip state of an "animation_descs" name; -1 for other names.
    static int StateIndexFromName(const std::string& name);
    // The board of the running game (the mini window's first), null when no running game uses
    // the board layout.
    static IMatch3Board* RunningBoard();

    bool effectArmed = false;
    bool idleMode = false;
    float idleTimer = 0.0f;
    float idleMin = 0.0f;
    float idleMax = 0.0f;
    int baseKind = 3;
    bool acceptedRequested = false;
    int variant = 0;
    bool hovered = false;
    bool firstLayerDone = false;
    bool secondLayerDone = false;
    float hoverScale = 0.0f;
    bool skipDraw = false;
    bool drawAnyway = false;
    bool drawCellEmitter = true;
    bool skippedLastDraw = false;
    // Emitter handles: -1 none (a handle of 0 is a valid emitter).
    int cellEmitter = -1;
    engVector cellEmitterOffset;
    float effectTimer = 0.0f;
    std::map<int, AnimSet> stateTable;
    int state = 3;
    int teleportEmitter = -1;
    // The kind index on its board (its place in "random_objects"), set by the board.
    int kindIndex = -1;
    // Set on the second object of a cell (special_objects_up).
    bool specialObject = false;
    CMatch3WorldObject* captured = nullptr;

private:
    void SelectLayer(int chipState, int layerIndex, int& current);
};
