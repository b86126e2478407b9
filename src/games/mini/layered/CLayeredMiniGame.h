// CLayeredMiniGame: the base of the layered picture games. Elements are grouped into numbered
// layers of which one is in play; the base keeps the layer map and the current layer, the
// input gate (a 700 ms delay after the first load, the modal freeze), hover looks by state
// index (1 normal, 2 hovered, 3 pressed), the press (the left button going up), a hit test that
// undoes each element's rotation, the win step (phase 10 sets the solved flag and plays
// "sound_win" once), the hint button, one layered movie per element, the drawing of the
// elements in no layer and one layout of the saved element state. Each game picks the pieces
// it uses (TLayeredPieces) and writes its own rule, update and drawing. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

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
    // The game's class name, for its log lines.
    const char* name = "CLayeredMiniGame";
    ELayerMap layerMap = ELayerMap::BySequence;
    // Input waits 700 ms after the first load; without it input is ready at once.
    bool inputDelay = true;
    // The "mutex" that takes hover looks: 0 for any nonzero one.
    int hoverMutex = 0;
    // Each element takes the layered movie its "movie" names.
    bool movies = true;
};

class CLayeredMiniGame : public CTemplateMiniGame
{
public:
    static constexpr uint32_t kInputDelayMs = 700;
    static constexpr int kIdle = 0;
    static constexpr int kWon = 10;
    static constexpr float kDegree = 3.14159265358979f / 180.0f;
    // State indexes of the looks.
    static constexpr unsigned kNormal = 1;
    static constexpr unsigned kHovered = 2;
    static constexpr unsigned kPressed = 3;

    using TLayer = std::vector<TSpriteStates*>;

    explicit CLayeredMiniGame(const TLayeredPieces& pieces) : m_Pieces(pieces) {}
    // The hint button back to 0 and the movies released.
    ~CLayeredMiniGame() override;

    // The word game's Init; true.
    bool Init() override;
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    bool IsSolved() override { return m_Solved; }
    // The template's load, then the layer map with the element movies, the smallest layer
    // current (kept with no layer) and the load time; the template load's answer.
    bool LoadDescription(const char* path) override;

    // --- Layers ---
    // Rebuilds the map from the elements (the movies taken in the same pass).
    void BuildLayerMap();
    // The current layer's list; null when the map has no entry for it.
    TLayer* CurrentLayer();
    // The smallest key, or `otherwise` with no layer.
    int SmallestLayer(int otherwise) const;
    bool HasLayer(int layer) const { return m_Layers.count(layer) != 0; }
    // The element stands in no layer (static scenery).
    bool IsStatic(const TSpriteStates& element) const;
    // The element is in the current layer's list.
    bool InCurrentLayer(const TSpriteStates* element);
    // Takes the element out of the current layer's list; false when it was not in it.
    bool RemoveFromCurrentLayer(const TSpriteStates* element);

    // --- Input ---
    // The first step of an update: the 700 ms delay (or ready at once) and the modal freeze.
    // False when the update goes no further than the hint button.
    bool PassInputGate();
    // The update of a game that plays only past the gate: the gate, then the hover of the element
    // under the pointer and the game's own step, then the hint button. Returns 0.
    int UpdatePastGate(const std::function<void()>& step);
    // Hover of the candidate: a hover role below state 2 goes to 2; the element hovered before,
    // when left and below state 3, back to 1. States 3 and up are never touched.
    void UpdateHover(TSpriteStates* candidate);
    bool IsHoverRole(const TSpriteStates& element) const;
    // The left button went up this frame.
    static bool WasPressed();
    // Every sound of the game (none for an empty name), without a loop.
    virtual void PlaySound(const std::string& name);
    void PlaySoundUnlessPlaying(const std::string& name);
    // Element i of the current layer under the point with its rotation undone, walked from the
    // list's end; null with no list or none under it. Static elements are never hit.
    TSpriteStates* FindInLayerRotated(const engVector& point);
    // The element a click or hover of the game takes; the rotated layer test unless the game
    // hits otherwise.
    virtual TSpriteStates* FindElementAtPoint(const engVector& point) { return FindInLayerRotated(point); }
    // The same without undoing rotation.
    TSpriteStates* FindInLayerPlain(const engVector& point);

    // --- Win and hint ---
    // In phase 10 with the solved flag clear: the flag set and "sound_win" played once.
    void RunWinStep();
    void RefreshHintButton();

    // --- Movies ---
    CLayeredMovie* MovieOf(const TSpriteStates& element) const;
    void SetMovieOf(const TSpriteStates& element, CLayeredMovie* movie);
    // Advances the movies of the elements `which` takes (every element's when null) by dt, each
    // movie once however many elements share it; true when each of them has finished (or none).
    bool UpdateElementMovies(float dt, const std::function<bool(const TSpriteStates&)>& which = nullptr);
    void RewindMovie(const TSpriteStates& element);
    // At `place` (design), its alpha capped by the game's alpha when asked.
    void DrawMovie(const TSpriteStates& element, const engVector& place, bool gameAlpha = false);
    void ReleaseMovies();

    // --- Drawing ---
    // White with the game's alpha.
    uint32_t GameColour() const;
    // The element's first sprite at place, turned and scaled (both axes).
    void DrawFirstSprite(const TSpriteStates& element, const engVector& place, float angle, float scale);
    // Every element in no layer, with sprites, in description order, except those `skip`
    // answers true for.
    void DrawStaticElements(bool (*skip)(const TSpriteStates&) = nullptr);
    // position + the parent's absolute position + the game's origin.
    engVector PlaceOf(const TSpriteStates& element) const;

    // --- Saved element state ---
    // (layer, game value), (0, 0), then per element (position) and (angle, 0).
    char* SerializeElements(float gameValue);
    // Reads the layer and game value; with `elements` also each element's position and angle
    // where both entries exist. False (nothing changed) for a text that does not read. A layer
    // the map does not hold is logged and nothing is restored.
    bool DeserializeElements(const char* text, bool elements, float* gameValue);
    // The steps of DeserializeElements: the layer of a read document (false, logged and
    // nothing changed, for a layer the map does not hold; true for an empty document without
    // a change), then the elements' places and angles.
    bool TakeSavedLayer(const std::vector<engVector>& points, float* gameValue);
    void TakeSavedPlaces(const std::vector<engVector>& points);

    // The description as loaded again (the template's start layout), the layer map rebuilt and
    // the smallest layer current; the solved flag stays.
    void ReapplyDescription();

    // --- The mini window's close button (the games that keep it shown while they run) ---
    // At Init: the game's "do_not_close_by_click" kept and "CloseMiniWindowBtn" found and hidden.
    void HoldCloseButton();
    void ShowCloseButton(bool shown);
    // "do_not_close_by_click" set; `restore` puts back the value kept at Init instead.
    void SetCloseByClick(bool doNotClose, bool restore = false);

    int ElementIndex(const TSpriteStates& element) const;
    // The element's record in a table kept beside the elements (grown to their number); a fresh
    // spare for an element that is not in the list.
    template <class T>
    T& RecordOfElement(std::vector<T>& table, const TSpriteStates& element)
    {
        static T spare;
        const int i = ElementIndex(element);
        if (i < 0)
            return spare = T();
        if (static_cast<size_t>(i) >= table.size())
            table.resize(Elements().size());
        return table[static_cast<size_t>(i)];
    }
    // Per element, its scale (1 at load).
    float& ScaleOf(const TSpriteStates& element);

    TLayeredPieces m_Pieces;
    std::map<int, TLayer> m_Layers;
    int m_Layer = 1;
    int m_Phase = kIdle;
    TSpriteStates* m_Hovered = nullptr;
    bool m_InputReady = false;
    uint32_t m_LoadTimeMs = 0;

    CBaseGui* m_CloseButton = nullptr;
    bool m_DoNotCloseAtInit = false;

private:
    std::vector<CLayeredMovie*> m_Movies;
    std::vector<float> m_Scales;
};
