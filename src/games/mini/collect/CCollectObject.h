// CCollectObject (game type 169): catch the objects off a looping curve. Objects ("mutex" 100)
// travel the description's "points", a chain of cubic Bezier segments, a fixed step per update;
// collectors ("mutex" 1000) stand beside it. A press on a collector catches the first travelling
// object within its "min_length" of its catch point ("need_position"): the object flies to the
// collector's stack ("icon_position", then "max_height" apart). An object of another kind than
// the collector's "paint" sets the whole game back when it lands. Won once the curve is empty
// and every flight has landed on its own kind. An element whose "movie" names a declared movie
// shows it where it is drawn. A catch is the button going down over a collector, its turn
// undone; input opens once more than 700 ms of game time have passed since the load. Nothing
// of the play is saved. Game thread only.
#pragma once

#include "data/TBezierPath.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"

#include <cstdint>
#include <map>
#include <vector>

class CCollectObject : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;
    static constexpr int kObjectMutex = 100;
    static constexpr int kCollectorMutex = 1000;

    // An object (its element index) on the curve and its curve parameter (0 .. the number of
    // segments).
    struct TTraveller
    {
        int object = -1;
        float t = 0.0f;
    };
    // A caught object (its element index) on its way to (or resting at) its place in a
    // collector's stack.
    struct TFlight
    {
        int object = -1;
        engVector target;
        bool landed = false;
    };

    CCollectObject();

    // The board as loaded (the objects where the load's step put them), every element idle,
    // nothing caught, the movies from their start, the phase 0.
    void ResetPlay() override;
    // The template's load, the element movies, the parent links, start angles and curve
    // parameters, the curve, and one move of the objects; the load's answer.
    bool LoadDescription(const char* path) override;
    // The movies and the objects move on; a press on a collector catches; the flights land.
    void Step(const TMiniInput& input, float dt) override;
    // Only collectors are picked.
    bool IsPickable(const TSpriteStates& e) override { return e.mutex == kCollectorMutex; }
    // The topmost collector under the point, its turn undone.
    int PickByGame(const engVector& point) override;
    // The element's movie where it is drawn (only the elements holding one are hooked).
    void DrawElement(int index) override;

    // One step of every travelling object along the curve. Without segments nothing moves.
    void MoveObjects();
    // The catch point of a collector, relative to the field.
    static engVector CatchPoint(const TSpriteStates& collector);

    int m_Phase = kPlaying;
    TBezierPath m_Path;
    // In element order.
    std::vector<TTraveller> m_Travelling;
    // By the collector's "paint", in arrival order.
    std::map<int, std::vector<TFlight>> m_Collected;
    // By element index; advanced by every frame past the input pause, rewound by Reset.
    TElementMovies m_Movies;

private:
    void PutObjectsOnCurve();
    // A wrong catch landed: nothing hovered or caught, every element idle at its described
    // place, the objects back on their start parameters, the movies from their start.
    void SetBack();
    void Catch(TSpriteStates& collector);
    // Moves the caught objects on; true when a wrong catch landed and the game was set back.
    bool MoveFlights(float dt);

    // The travellers as the load left them, for Reset.
    std::vector<TTraveller> m_LoadedTravelling;

public:
    // "collect" (DeclareCollectWords), kind=curve: objects (o) and collectors (c), a
    // collector's target its catch point, an object's travel its place among the travellers.
    void DeclareReport(TReportSheet& sheet) override;
};
