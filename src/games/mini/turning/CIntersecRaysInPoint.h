// CIntersecRaysInPoint (game type 250): ray sources dragged along Catmull-Rom tracks; each source
// turns as it goes, by the angles ("floats", degrees, one per track point from the first inner
// one) of the segment it stands on, and draws the ray sprite at its angle. The release with every
// source within 40 px of its "need_position" wins.
// Roles by "mutex": 10 sources (their track the "Points"; "parent" the id of a partner that a
// drag pushes along x by its "speed", plus with "brush" not 0, when "type_no_demo" is set), 100
// the ray sprite (drawn at every source, never by itself), any other not 0 pressable. A source
// always stands on a sampled point of its track; one whose track has no segment (fewer than four
// points) stays where it stands (logged at load).
// A press (the engine's down edge) starts a drag at once after the load; it ends when the button
// is no longer held. Looks by state index: 1 idle, 2 under the pointer, 3 pressed (kept until
// Reset). Saves one point per element, its position, and restores none. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "shell/CRSpline.h"

#include <map>

class CIntersecRaysInPoint : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kDragging = 1;
    static constexpr int kWon = 10;
    static constexpr int kSourceMutex = 10;
    static constexpr int kRayMutex = 100;
    static constexpr int kPressed = 3;
    static constexpr float kInPlace = 40.0f;
    // The sampling step of t on a segment.
    static constexpr float kSampleStep = 0.05f;

    CIntersecRaysInPoint();

    // The template's load; each source's track built and the source put on it.
    bool LoadDescription(const char* path) override;
    // The start layout (each source on its track), every element idle; waiting.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: a turned ray runs past its edge.
    void Render() override;
    void KeepState(TStateKeeper& keep) override;
    // The ray elements' looks are left out; each source draws the ray over its look.
    void DrawElement(int index) override;

    static bool IsSource(const TSpriteStates& e) { return e.mutex == kSourceMutex; }
    // The track of the source at `index`; null for none.
    const CRSpline* TrackOf(int index) const;
    // The source onto its track's sample nearest the field point, turned by that segment's
    // angles; false (nothing changed) without a track or a sample.
    bool PlaceNearest(int index, const engVector& field);
    // The source onto the track point nearest its position, then onto the nearest sample.
    void SnapToTrack(int index);
    // Every source within 40 px of its target.
    bool CheckRays();

    int m_State = kWaiting;
    int m_Dragged = -1;
    engVector m_PreviousMouse;
    std::map<int, CRSpline> m_Tracks;

    // "rays": count, kind=rays, open, state, and eK=INDEX,X,Y,NEEDX,NEEDY,ANGLE,STATE per source
    // (a design point on it, its target on the design screen, its angle in degrees, its look).
    void DeclareReport(TReportSheet& sheet) override;
};
