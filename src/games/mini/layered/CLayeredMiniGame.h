// CLayeredMiniGame: the base of the layered picture games. Elements are grouped into numbered
// layers of which one is in play; the base keeps the layer map (element indices) and the current
// layer, the pick of the current layer's elements (undoing each element's rotation), the win step
// (phase 10 sets the solved flag and plays "sound_win" once), one layered movie per element, the
// drawing of the elements in no layer followed by the current layer, one layout of the saved
// element state and the shared part of the "layers" answer. The kit runs the frame by each
// game's row: the input delay, the modal freeze, the press (the left button going up), hover
// looks by state index (1 normal, 2 hovered, 3 pressed, the pointer's element set back to 1 once
// left) and the hint button; each game picks the pieces it uses (TLayeredPieces) and writes its
// own rule in its Step. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameAngles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CBaseGui;
class CLayeredMovie;
struct TSpriteStates;

// Which layer map a game builds.
enum class ELayerMap
{
    None,               // no layers
    BySequence,         // "sequence" (0: in no layer)
    ByVectorOrSequence, // every number of "vector_int", else "sequence"
};

struct TLayeredPieces
{
    ELayerMap layerMap = ELayerMap::BySequence;
    // Each element takes the layered movie its "movie" names.
    bool movies = true;
};

class CLayeredMiniGame : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kWon = 10;
    static constexpr float kDegree = kPi / 180.0f;
    // State indexes of the looks.
    static constexpr unsigned kNormal = 1;
    static constexpr unsigned kHovered = 2;
    static constexpr unsigned kPressed = 3;

    // The row of a game that waits 700 ms after its first load, takes a press when the button
    // goes up on an element of its current layer, lights the elements of a nonzero "mutex" (any
    // element left goes back to 1) and refreshes the hint button on every frame. The layered
    // games drive the mini window's buttons themselves: the field step never runs.
    static constexpr TMiniGameRow RowNamed(const char* name, EKeptContainer kept = EKeptContainer::Points)
    {
        return {
            .name = name,
            .field = EFieldStep::Never,
            .delay = kOpenPastInputDelay,
            .edge = EClickEdge::Release,
            .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRoleAnyLeaves, .cursor = true},
            .looks = EDrawnLooks::ByGame,
            .kept = kept,
        };
    }

    // The row of a game that plays from its load on: no input delay, its step on every frame
    // (what it runs before the modal gate also under a dialog).
    static constexpr TMiniGameRow RunningRowNamed(const char* name)
    {
        TMiniGameRow row = RowNamed(name);
        row.delay = kNoStartDelay;
        row.step = EStepGate::EveryFrame;
        return row;
    }

    // Element indices, in the order the layer lists them.
    using TLayer = std::vector<int>;

    CLayeredMiniGame(const TMiniGameRow& row, const TLayeredPieces& pieces) : CTemplateMiniGame(row), m_Pieces(pieces) {}
    // The movies released.
    ~CLayeredMiniGame() override;

    // The template's load, then the layer map with the element movies and the smallest layer
    // current (kept with no layer); the template load's answer.
    bool LoadDescription(const char* path) override;
    // Hover lights the elements of a nonzero "mutex".
    bool HoversByRole(const TSpriteStates& element) override { return element.mutex != 0; }
    // The rotation-aware pick of the current layer.
    int PickByGame(const engVector& point) override { return PickInLayerRotated(point); }

    // --- Layers ---
    // Rebuilds the map from the elements (the movies taken in the same pass).
    void BuildLayerMap();
    // The current layer's list; null when the map has no entry for it. Looked up again when the
    // layer number moved or after LayersChanged.
    TLayer* CurrentLayer()
    {
        if (!m_CurrentFound || m_CurrentNumber != m_Layer)
            FindCurrentLayer();
        return m_CurrentList;
    }
    // An entry of the layer map was added or dropped (the lists and the drawing order are
    // looked up and composed again).
    void LayersChanged()
    {
        m_CurrentFound = false;
        RenewDrawOrder();
    }
    // The smallest key, or `otherwise` with no layer.
    int SmallestLayer(int otherwise) const;
    bool HasLayer(int layer) const { return m_Layers.count(layer) != 0; }
    // The element stands in no layer (static scenery).
    bool IsStatic(const TSpriteStates& element) const
    {
        if (m_Pieces.layerMap == ELayerMap::ByVectorOrSequence && !element.vector_int.empty())
            return false;
        return element.sequence == 0 || m_Pieces.layerMap == ELayerMap::None;
    }
    // The element is in the current layer's list.
    bool InCurrentLayer(int index);
    bool InCurrentLayer(const TSpriteStates* element) { return InCurrentLayer(IndexOf(element)); }
    // Takes the element out of the current layer's list (the kit's hover lets go of it); false
    // when it was not in it.
    bool RemoveFromCurrentLayer(int index);

    // --- Input ---
    // Every sound of the game (none for an empty name), without a loop.
    virtual void PlaySound(const std::string& name);
    void PlaySoundUnlessPlaying(const std::string& name);
    // Element of the current layer under the point with its rotation undone, walked from the
    // list's end; -1 with no list or none under it. Static elements are never hit.
    int PickInLayerRotated(const engVector& point);
    // The same without undoing rotation.
    int PickInLayerPlain(const engVector& point);

    // --- Win ---
    // In phase 10 with the solved flag clear: the flag set and "sound_win" played once.
    void RunWinStep();

    // --- Movies ---
    CLayeredMovie* MovieOf(const TSpriteStates& element) const
    {
        return MovieAt(IndexOf(&element));
    }
    CLayeredMovie* MovieAt(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < m_Movies.size() ? m_Movies[static_cast<size_t>(index)] : nullptr;
    }
    void SetMovieOf(const TSpriteStates& element, CLayeredMovie* movie);
    // Advances the movies of the elements `which` takes (every element's when null) by dt, each
    // movie once however many elements share it; true when each of them has finished (or none).
    bool UpdateElementMovies(float dt, const std::function<bool(const TSpriteStates&)>& which = nullptr);
    void RewindMovie(const TSpriteStates& element);
    // At `place` (design), its alpha capped by the game's alpha when asked.
    void DrawMovie(const TSpriteStates& element, const engVector& place, bool gameAlpha = false);
    void ReleaseMovies();

    // --- Drawing ---
    // ComposeDrawOrder's order, composed again when the current layer number differs from the
    // one it was composed for or after RenewDrawOrder.
    const std::vector<int>* KeptDrawOrder() final;
    // The elements in no layer in description order, then the current layer's list.
    virtual void ComposeDrawOrder(std::vector<int>& order);
    // What the order is composed from changed other than by the layer number (an element taken
    // out of a layer; LayersChanged for the map).
    void RenewDrawOrder() { m_OrderComposed = false; }
    // Each element by LookOf, then its movie (DrawLayerMovie) over it.
    void DrawElement(int index) override;
    // An element's first sprite with its angle and scale: in no layer at position + origin,
    // in the current layer at PlaceOf; the element's "visible" plays no part.
    bool LookOf(int index, TElementLook& look)
    {
        const TSpriteStates* e = ElementAt(index);
        return e && LookOf(*e, index, look);
    }
    // The same for element `index` the caller holds already. Inline: the games draw each piece
    // by it every frame.
    bool LookOf(const TSpriteStates& element, int index, TElementLook& look)
    {
        if (element.statesSprites.empty())
            return false;
        look.sprite = element.statesSprites.front();
        look.place = IsStatic(element) ? element.position + m_Puzzle.field_data.position : PlaceOf(element);
        look.angle = element.angle;
        look.scale = ScaleAt(index);
        return true;
    }
    // The movie of each element of the current layer, at its place.
    void DrawLayerMovie(int index)
    {
        // Most elements have no movie: no call, no place worked out.
        if (MovieAt(index))
            DrawLayerMovieAt(index);
    }
    // White with the game's alpha.
    uint32_t GameColour() const { return WhiteWithAlpha(m_Alpha); }
    // The element's first sprite at place, turned and scaled (both axes). Inline: the games draw
    // their pieces by it every frame.
    void DrawFirstSprite(const TSpriteStates& element, const engVector& place, float angle, float scale)
    {
        if (!element.statesSprites.empty())
            DrawSpriteTinted(element.statesSprites.front(), place.x, place.y, angle, scale, scale, GameColour());
    }
    // position + the parent's absolute position + the game's origin.
    engVector PlaceOf(const TSpriteStates& element) const
    {
        engVector place = element.position;
        if (element.parentElement)
        {
            engVector parent;
            element.parentElement->GetAbsolutePosition(parent);
            place += parent;
        }
        return place + m_Puzzle.field_data.position;
    }

    // --- Saved element state ---
    // (layer, game value), (0, 0), then per element (position) and (angle, 0). Reading: the
    // layer and the game value, then `layerTaken`, then with `elements` each element's position
    // and angle where both entries exist and are numbers. A layer the map does not hold is logged
    // and nothing is restored; an empty list restores nothing.
    void KeepElements(TStateKeeper& keep, int& gameValue, bool elements, const std::function<void()>& layerTaken = nullptr);

    // The start layout back (the solved flag down), every scale 1, the layer map rebuilt, the
    // smallest layer current and the phase idle.
    void ResetPlay() override;

    // --- The test hook ---
    // The "layers" answer (app/TestHook.h), declared by each game with its kind: kind, layer,
    // phase, busy (while input waits, and with `busyOffIdle` also while the phase is not idle),
    // count and per element eK=INDEX,ID,MUTEX,X,Y,STATE,INLAYER,ONSTART,ANGLE,NEED,PAINT,A,B,C,D
    // (the middle of its first look at its place; in the current layer, every element with no
    // layer map; on its start; its angle and "need_angle" in milliradians; A to D the four
    // numbers of the game's `told` columns). The sheet, for the game's own words.
    TReportSheet& DeclareLayers(TReportSheet& sheet, const char* kind, bool busyOffIdle, std::vector<TReportColumn> told);
    // A column of 0, for a number the game does not tell; one of the element's first "vector_int"
    // (0 for none); "x,y" of a point rounded to whole design pixels.
    static TReportColumn Zero();
    static TReportColumn FirstListed();
    static std::string RoundedPoint(const engVector& point);

    // --- The mini window's close button (the games that keep it shown while they run) ---
    // At Init: the game's "do_not_close_by_click" kept and "CloseMiniWindowBtn" found and hidden.
    void HoldCloseButton();
    void ShowCloseButton(bool shown);
    // "do_not_close_by_click" set; `restore` puts back the value kept at Init instead.
    void SetCloseByClick(bool doNotClose, bool restore = false);

    // The element's record in a table kept beside the elements (grown to their number); a fresh
    // spare for an element that is not in the list.
    template <class T>
    T& RecordOfElement(std::vector<T>& table, const TSpriteStates& element)
    {
        const int i = IndexOf(&element);
        if (i >= 0 && static_cast<size_t>(i) < table.size())
            return table[static_cast<size_t>(i)];
        static T spare;
        if (i < 0)
            return spare = T();
        table.resize(Elements().size());
        return table[static_cast<size_t>(i)];
    }
    // Per element, its scale (1 at load).
    float& ScaleOf(const TSpriteStates& element)
    {
        const int i = IndexOf(&element);
        return i >= 0 && static_cast<size_t>(i) < m_Scales.size() ? m_Scales[static_cast<size_t>(i)] : ScaleOutsideTable(element);
    }
    // The scale of element `index` to draw it by (1 for one never scaled).
    float ScaleAt(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < m_Scales.size() ? m_Scales[static_cast<size_t>(index)] : 1.0f;
    }

    TLayeredPieces m_Pieces;
    std::map<int, TLayer> m_Layers;
    // The elements in no layer, taken with the layer map.
    TLayer m_StaticElements;
    // The current layer's first element when the order was composed; -1 for none.
    int m_FirstOfLayer = -1;
    int m_Layer = 1;
    int m_Phase = kIdle;

    CBaseGui* m_CloseButton = nullptr;
    bool m_DoNotCloseAtInit = false;

private:
    void FindCurrentLayer();
    void DrawLayerMovieAt(int index);
    // ScaleOf for an element the table does not reach yet (grown) or not in the list (a spare).
    float& ScaleOutsideTable(const TSpriteStates& element);

    TLayer* m_CurrentList = nullptr;
    int m_CurrentNumber = 0;
    bool m_CurrentFound = false;
    std::vector<int> m_KeptOrder;
    int m_OrderLayer = 0;
    bool m_OrderComposed = false;
    std::vector<CLayeredMovie*> m_Movies;
    std::vector<float> m_Scales;
};
