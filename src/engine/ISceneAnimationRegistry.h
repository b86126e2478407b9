// ISceneAnimationRegistry: what the scene draw queue needs of the animation registry, which
// lives in a layer above the engine. The registry implements it and the shell hands it to the
// draw queue at start-up; records are the registry's own and stay opaque here.
#pragma once

class CFrameAnimation;
struct TAnimationDecl;

class ISceneAnimationRegistry
{
public:
    // The named record with its use count raised by one; null when not declared.
    virtual TAnimationDecl* AcquireByName(const char* name) = 0;
    // Null for an unknown name, an index outside the parts or unloaded resources.
    virtual CFrameAnimation* GetPartAnimation(const char* name, int part) = 0;
    virtual const char* RecordName(const TAnimationDecl* record) const = 0;
    virtual int RecordCurrentPart(const TAnimationDecl* record) const = 0;
    virtual void SetRecordCurrentPart(TAnimationDecl* record, int part) = 0;
    // Advances the record's current part; nothing for null.
    virtual void UpdateInstance(float dt, TAnimationDecl* record) = 0;
    // Draws the registry's own list of instances to draw.
    virtual void DrawQueued() = 0;

protected:
    ~ISceneAnimationRegistry() = default;
};
