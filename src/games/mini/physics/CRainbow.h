// CRainbow (game type 84): a ball run down a diamond lattice of coloured points. Every point
// leads half a step down to its lower left and lower right neighbours by a bar that stands open
// (along the link) or blocked (across it); a click turns a bar (not the one the ball is on). The
// start button's release plays the start movie ("fire_anim" at "fire_position"), then the ball
// drops onto the top point and rolls down open bars, speeding up; the first seven points it
// reaches must show colours 1 to 7 in order. When it drops off the board the run is won with
// all seven, else lost: a new random board and the "steam_def_anim" dialog (screen 2).
// Roles by "mutex": 1 to 7 the colours (look 1 a point, 2 a passed one, "user_sound1" on
// arrival), 10 the bar (look 1, 2 under the pointer, "user_sound1" as it turns), 11 the ball, 20
// the start button (looks 1, 2 under the pointer, 3 pressed; "user_sound1"), 50 decorations
// drawn last. Settings are the lines of "random_objects" (ReadSettings). Saved: one point,
// whether the description's fixed layout still applies. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClipHolder.h"
#include "games/framework/TScreenDialog.h"

#include <map>
#include <string>
#include <vector>

class CRainbow : public CTemplateMiniGame
{
public:
    static constexpr int kAiming = 1;
    static constexpr int kStartMovie = 2;
    static constexpr int kRolling = 3;
    static constexpr int kWon = 4;
    static constexpr int kColours = 7;
    static constexpr int kBar = 10;
    static constexpr int kBall = 11;
    static constexpr int kStart = 20;
    static constexpr int kDecoration = 50;
    // Points in the middle column at most: a board of more would take too long to build.
    static constexpr int kMostCount = 32;
    static constexpr float kQuarterTurn = 1.5707964f;
    static constexpr float kTurnSpeed = 10.0f;

    enum ESegmentState
    {
        kOpen = 0,
        kBlocked = 1,
        kTurningToBlocked = 2,
        kTurningToOpen = 3,
    };

    struct TSegment
    {
        bool exists = false;
        engVector centre;
        float baseAngle = 0.0f;
        float turn = 0.0f;
        int state = kOpen;
        bool occupied = false;
        bool hovered = false;

        // Instantly or turning (with the bar's sound); a bar turning already stays.
        void Toggle(bool instant, const std::string& sound);
        bool IsOpen() const { return exists && state == kOpen; }
    };

    struct TNode
    {
        engVector position;
        int left = -1;
        int right = -1;
        int colourElement = -1;
        bool visited = false;
        int colour = 0;
        TSegment leftSegment;
        TSegment rightSegment;
    };

    // One cell of a row of the fixed layout: 1 open, 0 blocked, else unchanged.
    struct TLayoutCell
    {
        int leftOpen = 0;
        int colour = 0;
        int rightOpen = 0;
    };

    struct TBall
    {
        int currentNode = -1;
        bool missed = false;
        int nextColour = 1;
        engVector position;
        engVector target;
        engVector direction;
        float speed = 0.0f;
    };

    CRainbow();

    bool Init() override;
    bool LoadDescription(const char* path) override;
    // A new random board, phase 1; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsSolved() override;
    bool IsWon() override { return IsSolved(); }
    bool IsFinished() override { return IsSolved(); }
    bool DrawOrder(std::vector<int>& order) override
    {
        order.clear();
        return true;
    }
    void DrawExtras() override;

    // The settings lines of "random_objects" (keys as listed in the .cpp), the row layouts anew.
    void ReadSettings();
    void Rebuild();
    // The points of row 1 (the top) downward, each row left to right.
    std::vector<std::vector<int>> CollectRows() const;
    void ApplyLayout();
    int FindNodeAt(const engVector& p) const;
    // The bar under the design point: (node, 0 left or 1 right), node -1 for none.
    std::pair<int, int> FindSegmentAt(const engVector& p);
    TSegment* SegmentOf(std::pair<int, int> which);

    int Phase() const { return m_Phase; }
    bool UsesFixedLayout() const { return m_UseFixedLayout; }
    const std::vector<TNode>& Nodes() const { return m_Nodes; }
    std::vector<TNode>& Nodes() { return m_Nodes; }
    int TopNode() const { return m_TopNode; }
    const TBall& Ball() const { return m_Ball; }
    TBall& Ball() { return m_Ball; }
    const engVector& StartPoint() const { return m_StartPoint; }
    float Width() const { return m_Width; }
    float Height() const { return m_Height; }
    int MaxCount() const { return m_MaxCount; }
    float BallStartSpeed() const { return m_BallStartSpeed; }
    float BallMaxSpeed() const { return m_BallMaxSpeed; }
    float BallAcceleration() const { return m_BallAcceleration; }
    int BallResetSpeedOnPoint() const { return m_BallResetSpeedOnPoint; }
    const std::string& SoundWin() const { return m_SoundWin; }
    const std::string& SoundLose() const { return m_SoundLose; }
    const std::map<int, std::vector<TLayoutCell>>& RowLayouts() const { return m_RowLayouts; }

    // "rainbow": kind, open, solved, phase, start=X,Y (the button's middle on the screen),
    // ball=X,Y, next (the colour needed next), top (the top point's index), count=N and
    // nK=X,Y,COLOUR,LEFT,RIGHT,LSTATE,RSTATE per point (its place on the screen, its neighbours'
    // indices, -1 for none, and its bars' states, -1 for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void BuildBoard();
    void AddColumn(const engVector& p, const engVector& s, int n);
    TSegment CreateSegment(const TNode& a, const TNode& b);
    void AssignColours();
    void UpdateSegments(const TMiniInput& input, float dt);
    bool HitTestSegment(const TSegment& bar, const engVector& p);
    void RunBall(float dt);
    void PlaceBall();
    void HeadFor(int node);
    // True once the ball has left the board.
    bool StepBall(float dt);
    bool Arrive();
    void DrawSegment(const TSegment& bar);
    int ElementOfMutex(int mutex) const;
    CSprite* LookOf(int element, size_t look) const;
    std::string NodeWord(int k) const;

    int m_Phase = 0;
    bool m_UseFixedLayout = true;
    bool m_Playable = false;
    engVector m_StartPoint;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    int m_MaxCount = 0;
    std::vector<TNode> m_Nodes;
    int m_TopNode = -1;
    int m_StartButton = -1;
    int m_BarElement = -1;
    int m_BallElement = -1;
    int m_HoveredElement = -1;
    std::pair<int, int> m_HoveredSegment{-1, 0};
    TBall m_Ball;
    float m_BallStartSpeed = 0.0f;
    float m_BallMaxSpeed = 0.0f;
    float m_BallAcceleration = 0.0f;
    int m_BallResetSpeedOnPoint = 0;
    std::string m_SoundWin;
    std::string m_SoundLose;
    std::map<int, std::vector<TLayoutCell>> m_RowLayouts;
    TClipHolder m_FireMovie;
    TScreenDialog m_LoseDialog;
};
