// CCommunicationLink (game type 100): tiles on a grid, each with a number of connectors that
// point at its neighbouring tiles in the order left, right, up, down, any left over at the
// remaining directions in that order. Two neighbouring tiles (diagonals too) picked one after the
// other glide into each other's cell, and the connectors are worked out again. Solved when
// every connector meets a tile holding the opposite one.
// Roles by "mutex": 100 tiles ("position" a grid cell, turned into pixels at load; "sequence"
// the connector count, 0 to 4), 200 fixed pieces (placed by cell like the tiles, neither swapped
// nor neighbours), 1-4 the connector looks (the first sprite of element d is drawn at a tile for
// its connector in direction d: 1 left, 2 right, 3 up, 4 down; these are neither drawn nor
// picked themselves). The description's "width_segment" and "height_segment" give the cell,
// "border_local_position" the place of cell (0, 0), "step" the glide speed (0: 1).
// Looks: 1 at rest, 2 under the pointer, 3 selected. Input opens more than 500 ms of play after
// the load; a tile takes the release of the button. Saved: one point per element, its position
// in pixels; a glide under way ends first, so positions always stand on cells. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TPickTwoExchange.h"

#include <string>
#include <vector>

class CCommunicationLink : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kSwapping = 7;
    static constexpr int kTileMutex = 100;
    static constexpr int kFixedMutex = 200;
    static constexpr int kMostConnectors = 4;

    CCommunicationLink();

    // The start layout, every element at rest; waiting; connectors again. The selected tile
    // stays; a pair on its way is dropped.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_Phase == kSwapping; }
    bool IsPickable(const TSpriteStates& element) override { return !IsConnectorLook(element); }
    // A tile's connectors under its look; the connectors' own looks are left out.
    void DrawElement(int index) override;
    bool LookOf(int index, TElementLook& look);
    void DrawExtras() override;

    static bool IsTile(const TSpriteStates& e) { return e.mutex == kTileMutex; }
    static bool IsConnectorLook(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= kMostConnectors; }

    // Every tile's connectors from the arrangement.
    void BuildConnectors();
    // Every connector meets a tile with the opposite one (true without connectors).
    bool IsConnected() const;
    // The connectors of the element at `index` (directions 1-4); empty for none.
    const std::vector<int>& ConnectorsOf(int index) const;

    int m_Phase = kWaiting;
    float m_SwapSpeed = 1.0f;
    std::vector<std::vector<int>> m_Connectors;
    TPickTwoExchange m_Exchange;

public:
    // "links": count, kind=links, phase, open, solved, w, h (the cell) and eK per tile:
    // INDEX,X,Y,SEQUENCE,LOOK,CONNECTORS (its place on the design screen; its connectors as
    // d+d..., "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The first tile standing exactly at the point; -1 for none.
    int TileAt(const engVector& point) const;
    engVector Neighbour(const engVector& at, int direction) const;
    void EndSwap();
    void DrawConnectorsUnder(int index);
};
