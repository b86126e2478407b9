// ISceneAnimationRegistry: what the scene draw queue needs of the animation registry, which
// lives in a layer above the engine. The registry implements it and the shell hands it to the
// draw queue at start-up; records are the registry's own and stay opaque here.
#pragma once

class CFrameAnimation;

// A record of the registry as the draw queue holds it: the registry's records derive from it
// and the queue only hands it back.
struct TSceneAnimationRecord
{
};

class ISceneAnimationRegistry
{
public:
    // The named record with its use count raised by one; null when not declared.
    virtual TSceneAnimationRecord* AcquireByName(const char* name) = 0;
    // Null for an unknown name, an index outside the parts or unloaded resources.
    virtual CFrameAnimation* GetPartAnimation(const char* name, int part) = 0;
    virtual const char* RecordName(const TSceneAnimationRecord* record) const = 0;
    virtual int RecordCurrentPart(const TSceneAnimationRecord* record) const = 0;
    virtual void SetRecordCurrentPart(TSceneAnimationRecord* record, int part) = 0;
    // Advances the record's current part; nothing for null.
    virtual void UpdateInstance(float dt, TSceneAnimationRecord* record) = 0;
    // Draws the registry's own list of instances to draw.
    virtual void DrawQueued() = 0;

protected:
    ~ISceneAnimationRegistry() = default;
};
