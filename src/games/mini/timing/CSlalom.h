// CSlalom (game type 228): a downhill run seen from behind the runner. Tracks ("mutex" 10) run
// from their "need_position" (far) to their "need_position2" (near), objects on them drawn from
// "min_height" to "max_height" in scale. Tracks 1, 2 and 3 (by "id") are the runner's paths:
// an obstacle on the runner's path past 70 of its 100 costs a life. A track spawns an obstacle
// picked from its "need_states" ids every "position".x to .y seconds ((0, 0): never), obstacles
// speeding up by "brush"; "first_state" seconds of traffic are run at every Reset. The first of
// a track's "drop_spt" ids is its scenery, a chain of pieces scrolling toward the near end, each
// piece as wide at its top ("min_height") as the one before is at its bottom ("max_height"). A
// press left of the runner's line ("mutex" 300, its x on screen plus "coeff_swap") moves it one
// path left, right of it one right ("Points", leaning to "floats"). Three lives ("mutex" 500
// shows their number); losing the last runs again. The run starts 2 s after each Reset and lasts
// "max_time_limit" seconds (the indicator, "mutex" 600, travels its "max_height" back); then the
// finish ("id" 1001 and 1002) comes down the second and fourth tracks, the run slows to a halt
// and the game is won. Elements of "mutex" 100, 101 and 200 are drawn only on tracks; the field
// of "width" x "height" clips what is drawn. No hint of its own; nothing is saved. Game thread
// only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <cstdint>
#include <vector>

class CSlalom : public CTemplateMiniGame
{
public:
    static constexpr int kTrackMutex = 10;
    static constexpr int kPlayerMutex = 300;
    static constexpr int kLivesMutex = 500;
    static constexpr int kTimeMutex = 600;
    static constexpr int kFinishLeftId = 1001;
    static constexpr int kFinishRightId = 1002;
    static constexpr int kRunning = 0;
    static constexpr int kWon = 10;
    static constexpr float kNoSpawn = 9999.0f;
    // The start delay, game time.
    static constexpr uint32_t kStartDelayMs = 2000;
    static constexpr float kTopSpeed = 15.0f;
    static constexpr float kSceneryEnd = 800.0f;
    static constexpr float kHit = 70.0f;
    static constexpr int kLives = 3;
    // Bounds against descriptions that would fill a track without end.
    static constexpr size_t kMostNodes = 512;
    static constexpr size_t kMostObstacles = 256;
    static constexpr float kMostWarmUp = 120.0f;

    struct TObstacle
    {
        int element = -1;
        float progress = 0.0f;
    };
    struct TSceneryNode
    {
        bool active = false;
        int element = -1;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
    };
    struct TTrack
    {
        int id = 0;
        engVector start;
        engVector end;
        float spawnMin = kNoSpawn;
        float spawnMax = kNoSpawn;
        float spawnTimer = 0.0f;
        float startScale = 1.0f;
        float endScale = 1.0f;
        float acceleration = 0.0f;
        std::vector<int> obstacleIds;
        std::vector<int> sceneryIds;
        std::vector<TObstacle> obstacles;
        std::vector<TSceneryNode> scenery;
        float warmUp = 0.0f;
        // Its scenery element (-1 for none), that piece's height and its widths at top and
        // bottom, found at every load.
        int sceneryElement = -1;
        float pieceHeight = 0.0f;
        float pieceTop = 0.0f;
        float pieceBottom = 0.0f;
        bool Spawns() const { return spawnMin != kNoSpawn || spawnMax != kNoSpawn; }
    };

    CSlalom();
    ~CSlalom() override;

    bool LoadDescription(const char* path) override;
    // The run from its start: the elements as loaded, traffic warmed up, scenery laid, three
    // lives; the game state and the solved flag as they were. (Reset also renews the start delay.)
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Every element but the track pieces, composed at load.
    const std::vector<int>* KeptDrawOrder() override { return &m_DrawOrder; }
    void DrawElement(int index) override;
    void DrawBeneath() override;
    void DrawExtras() override;

    // Milliseconds of the start delay left, -1 once it has passed.
    long CountdownLeftMs() const;
    void MoveLeft() { MoveBy(-1); }
    void MoveRight() { MoveBy(1); }
    // Spawns on every track (null) with the run's time step, or on that one track with `dt`.
    void SpawnObstacles(float dt, TTrack* track);
    void MoveTrackObjects(float dt);
    // Where an obstacle stands and its scale, by its progress.
    static engVector PointOnTrack(const TTrack& track, float progress);
    static float ScaleOnTrack(const TTrack& track, float progress);

    TSpriteStates* Player() { return ElementAt(m_Player); }

    std::vector<TTrack> m_Tracks;
    int m_Path = 1;
    float m_RunSpeed = 0.0f;
    float m_TopSpeed = kTopSpeed;
    int m_Player = -1;
    bool m_PlayerMoving = false;
    float m_TimeLeft = 0.0f;
    bool m_FinishPlaced = false;
    int m_TimeIndicator = -1;
    int m_LivesLeft = kLives;
    int m_State = kRunning;
    // False without a runner: nothing is taken and nothing runs.
    bool m_Playable = false;

    // "slalom": kind=slalom, state, path, moving, lives, countdown and left (ms), speed (x1000),
    // playable, solved, runner=X,Y (design), line=X (the dividing x), count=N and tK per track:
    // ID,P+P+... (its obstacles' progress, whole numbers, "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void MoveBy(int step);
    void MoveObstacles(TTrack& track, float dt, float factor);
    void FillScenery(TTrack& track);
    // The track's next piece below `above`: its y and scale.
    static TSceneryNode NodeBelow(const TTrack& track, const TSceneryNode& above);
    float SpriteHeight(int element) const;
    // The elements the tracks, the draw order and the lives display are found by.
    void FindElements();
    void DrawScenery();
    void DrawObstacles(const TTrack& track);
    void CheckDescription(bool loaded);
    bool m_TracksBuilt = false;
    std::vector<int> m_DrawOrder;
    // Per element: its track record's index, -1 for none.
    std::vector<int> m_TrackAt;
    int m_Lives = -1;
    int m_FirstTrack = -1;
};
