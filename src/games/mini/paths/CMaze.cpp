/*
 * Simulates a ball falling through a turning maze in fixed updates. Step feeds each frame's time
 * to m_FixedStep, which calls Tick; Tick tests the exit, drops the ball, then applies a button or
 * drag turn and takes it back if a wall would touch the ball's sides. HitsWall is the one
 * collision test, used for both the drop and the turn, and works by turning the tested point back
 * into the maze picture. Elements are held as indices found at load, with -1 for an absent one.
 */
#include "games/mini/paths/CMaze.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CSoundManager.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int kLookIdle = 1;
constexpr int kLookOver = 2;

// The button's held state, the pointer over any element (hidden buttons too, the maze's turn
// undone) with the cursor following; nothing under a dialog; the game's own looks, the solved
// flag set by its rule, the hint button left alone; every element's place written.
constexpr TMiniGameRow kMazeRow = {
    .name = "CMaze",
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};
} // namespace

CMaze::CMaze() : CTemplateMiniGame(kMazeRow)
{
    // Starts from the real pointer position, so the first drag is not measured from a default
    // point.
    m_LastMouse = GetDesignMousePos();
}

CMaze::~CMaze()
{
    // The channel belongs to the global sound manager, so a turn sound still running would
    // otherwise outlast the game object.
    StopTurnSound();
}

bool CMaze::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // The roles of this load only: an index kept from another list would name a stranger.
    m_Maze = m_Ball = m_TurnPlus = m_TurnMinus = -1;
    m_HoveredButton = m_Pressed = -1;
    const std::vector<TSpriteStates>& elements = Elements();
    // The loop does not stop at a match, so when several elements share a role the last one holds
    // it.
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const int index = static_cast<int>(i);
        switch (elements[i].mutex)
        {
        case kMazeMutex: m_Maze = index; break;
        case kBallMutex: m_Ball = index; break;
        case kTurnPlusMutex: m_TurnPlus = index; break;
        case kTurnMinusMutex: m_TurnMinus = index; break;
        default: break;
        }
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kMazeMutex, kMazeMutex, "mutex 0 (the maze)");
    check.RequireRole(kBallMutex, kBallMutex, "mutex 1 (the ball)");
    if (const TSpriteStates* maze = ElementAt(m_Maze))
        check.RequireSprite(maze->statesSprites.empty() ? nullptr : maze->statesSprites.front(), "States (the maze's walls)");
    // The length check also guards front(), which must not be called on an empty list. An entry of
    // (1, 0) allows the buttons and not the drag; without an entry neither works.
    const bool controls = check.RequireLength(m_Words.points.size(), 1, "points");
    m_ButtonsTurn = controls && m_Words.points.front().x != 0.0f;
    m_DragTurns = controls && m_Words.points.front().y != 0.0f;
    m_FixedStep.Reset();
    return loaded;
}

void CMaze::RestartMaze()
{
    if (TSpriteStates* maze = ElementAt(m_Maze))
        maze->angle = 0.0f;
    if (TSpriteStates* ball = ElementAt(m_Ball))
        ball->position = ball->startPosition;
}

void CMaze::ResetPlay()
{
    RestartMaze();
    StopTurnSound();
    m_FixedStep.Reset();
}

// Channel 0 stands for no sound, so calling this repeatedly or before any turn does nothing.
void CMaze::StopTurnSound()
{
    if (m_TurnChannel != 0)
        g_SoundManager.Stop(m_TurnChannel);
    m_TurnChannel = 0;
}

int CMaze::PickByGame(const engVector& point)
{
    TElementFilter any;
    any.scenery = true;
    return FindElementAtRotated(point, any);
}

// Applies the inverse rotation, then adds the anchor to get picture coordinates. With the maze at
// a quarter turn (cos 0, sin 1), a point 10 below the centre, d = (0, 10), gives x = 10 and y = 0,
// the spot to the right of the centre in the unturned picture. The anchor comes from the first
// look even when the separate mask is read, so both pictures must share one layout.
bool CMaze::HitsWall(const engVector& point)
{
    const TSpriteStates* maze = ElementAt(m_Maze);
    if (!maze || maze->statesSprites.empty() || !maze->statesSprites.front())
        return false;
    CSprite* look = maze->statesSprites.front();
    // The point turned back by the maze's angle about its position.
    const float a = maze->angle;
    const engVector d = point - maze->position;
    const float x = std::cos(a) * d.x + std::sin(a) * d.y;
    const float y = std::cos(a) * d.y - std::sin(a) * d.x;
    float ax = 0.0f;
    float ay = 0.0f;
    look->GetAnchor(ax, ay);
    CSprite* walls = maze->mask2Sprite ? maze->mask2Sprite : look;
    // Read within the picture's own region: an atlas's neighbours are no walls.
    return IsSpriteRegionPixelOpaque(walls, engVector(x + ax, y + ay));
}

// A set line counts as reached at equality, because DropBall stops the ball exactly on it. The
// default is strict: 700 is still inside, 703 is out.
bool CMaze::IsBallOut() const
{
    const TSpriteStates* ball = ElementAt(m_Ball);
    if (!ball)
        return false;
    const float line = m_Words.divide_min_lim;
    return line > 0.0f ? ball->position.y >= line : ball->position.y > kDefaultExit;
}

// Only the single point min_height below the ball's position is tested, and before the move; a
// clear point allows the full drop.
void CMaze::DropBall()
{
    TSpriteStates* ball = ElementAt(m_Ball);
    if (!ball || !ElementAt(m_Maze))
        return;
    if (HitsWall(engVector(ball->position.x, ball->position.y + ball->min_height)))
        return;
    ball->position.y += kDrop;
    PlayNamedSoundUnlessPlaying(ball->press_sound);
    const float line = m_Words.divide_min_lim;
    // Holds the ball on the exit line: with the line at 500, a ball at 498 would go to 501 and is
    // put at 500, which IsBallOut accepts on the next update.
    if (line > 0.0f && ball->position.y > line)
        ball->position.y = line;
}

void CMaze::ShowButton(int index)
{
    if (TSpriteStates* e = ElementAt(index))
        e->visible = true;
}

// The exit is tested before the drop, so a ball that reaches the line is seen there for an update
// before the game counts as solved. After that no drop or turn follows.
void CMaze::Tick(const TMiniInput& input, int under)
{
    const TSpriteStates* h = ElementAt(under);
    // A held button is hidden further down; this brings it back as soon as the pointer is
    // elsewhere.
    for (int button : {m_TurnPlus, m_TurnMinus})
        if (button >= 0 && button != under)
            ShowButton(button);
    if (m_HoveredButton >= 0 && m_HoveredButton != under)
        SetElementState(ElementAt(m_HoveredButton), kLookIdle);
    if (IsBallOut())
    {
        m_Solved = true;
        StopTurnSound();
        return;
    }
    DropBall();
    if (h && (h->mutex == kTurnPlusMutex || h->mutex == kTurnMinusMutex))
    {
        m_HoveredButton = under;
        SetElementState(ElementAt(under), kLookOver);
    }
    const engVector m = input.mouse;
    if (input.held)
    {
        TSpriteStates* maze = ElementAt(m_Maze);
        const float before = maze ? maze->angle : 0.0f;
        bool turned = false;
        // While the button is held the pressed element follows the pointer, so sliding onto
        // another element switches to its role, and sliding off everything ends the press.
        if (under >= 0)
            m_Pressed = under;
        else if (m_Pressed >= 0)
        {
            ShowButton(m_Pressed);
            m_Pressed = -1;
        }
        TSpriteStates* pressed = ElementAt(m_Pressed);
        const int role = pressed ? pressed->mutex : -1;
        if (maze && m_ButtonsTurn && (role == kTurnPlusMutex || role == kTurnMinusMutex))
        {
            // The flag is cleared only on release, so a long hold, or a slide from one turn button
            // to the other, sounds once.
            if (!m_PressSoundPlayed)
            {
                PlayNamedSoundUnlessPlaying(pressed->press_sound);
                m_PressSoundPlayed = true;
            }
            // Hidden while it is held; it can still be found under the pointer because the pick
            // ignores visibility.
            pressed->visible = false;
            // At 60 updates a second, 0.03 rad an update makes 1.8 rad a second.
            maze->angle += role == kTurnPlusMutex ? kTurnStep : -kTurnStep;
            turned = true;
        }
        if (maze && m_DragTurns && role == kMazeMutex)
        {
            // The mouse is in design coordinates and the maze's position is relative to the field,
            // so the field origin is added. Only the sign of the sweep counts: a fast drag turns
            // the maze no further in an update than a slow one.
            const engVector centre = m_Puzzle.field_data.position + maze->position;
            const float sweep = SweepAngle(centre, m, m_LastMouse);
            if (sweep > 0.0f)
                maze->angle += kTurnStep;
            else if (sweep < 0.0f)
                maze->angle -= kTurnStep;
            turned = true;
        }
        if (role == kRestartMutex)
            RestartMaze();
        if (turned)
        {
            const TSpriteStates* ball = ElementAt(m_Ball);
            // Tested with the new angle already in place, since HitsWall reads it from the maze.
            // On a hit the earlier angle comes back and the code runs on to stop the turn sound.
            if (ball && (HitsWall(engVector(ball->position.x - ball->max_height, ball->position.y)) ||
                         HitsWall(engVector(ball->position.x + ball->max_height, ball->position.y))))
                maze->angle = before;
            else
            {
                if (m_TurnChannel == 0 || !g_SoundManager.IsChannelPlaying(m_TurnChannel))
                    m_TurnChannel = PlayNamedSound(maze->user_sound1);
                m_LastMouse = m;
                // Leaves before the StopTurnSound below, which would cut the sound just kept
                // going; that is why the mouse position is stored here as well.
                return;
            }
        }
        StopTurnSound();
    }
    else
    {
        StopTurnSound();
        m_PressSoundPlayed = false;
        if (m_Pressed >= 0)
        {
            ShowButton(m_Pressed);
            m_Pressed = -1;
        }
    }
    m_LastMouse = m;
}

void CMaze::Step(const TMiniInput& input, float dt)
{
    if (!input.open || m_Solved)
        return;
    // The rule moves a fixed amount an update: run at 60 updates a second whatever the frames.
    m_FixedStep.Advance(dt, [&](float) {
        // One frame may run several updates, so the solved flag is tested again before each of
        // them.
        if (!m_Solved)
            Tick(input, input.underIndex);
    });
}

void CMaze::KeepState(TStateKeeper& keep)
{
    // Written: every element's place. Read: passed over (the ball's place means nothing without
    // the maze's angle, which is not kept), so a restore starts as loaded.
    keep.EachElement([this](int index, TKeptItem& item) {
        // A copy, so that a value read from a save lands here and leaves the element's position
        // alone.
        engVector place = Elements()[static_cast<size_t>(index)].position;
        item.Point(place, "position");
    });
}

char* CMaze::Serialize()
{
    StopTurnSound();
    return CTemplateMiniGame::Serialize();
}

void CMaze::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("maze")
        .Kind("maze")
        .Open()
        .Solved()
        .Int("maze", m_Maze)
        .Int("ball", m_Ball)
        .Int("plus", m_TurnPlus)
        .Int("minus", m_TurnMinus)
        .Flag("buttons", m_ButtonsTurn)
        .Flag("drag", m_DragTurns)
        .Number("exit", [this] { return m_Words.divide_min_lim > 0.0f ? m_Words.divide_min_lim : kDefaultExit; })
        .Rows("e", nullptr, {Index(), Mutex(), Place(), Angle(), TurnedClick()});
}

DEFINE_GAME_CREATOR(CMaze)
