/*
 * Runs a painting game in which a brush carries a frame number from a pot to an area, so an
 * element's frame is both its look and its colour. Loading and resetting bring play to kNoBrush;
 * Step then takes up a brush, moves it, and on a press either changes a frame or puts the brush
 * down. Element positions are relative to the field, whose position is added for drawing and taken
 * off the pointer. A carried brush is hidden among the elements and drawn by DrawExtras, so
 * m_Carry, m_Phase, the brush's visible flag and the cursor have to change together. With
 * type_no_demo, Render takes the brush up instead of Step.
 */
#include "games/mini/drag/CGamePaint.h"

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engDesignToWindow.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CGuiManager.h"

#include <climits>
#include <string>

namespace
{
// Input waits 700 ms after every load; nothing runs under a dialog, but the hint button is set
// there too; the game finds what lies under the pointer and draws every element at its frame.
// Each element's place is written; nothing is read back.
constexpr TMiniGameRow kGamePaintRow = {
    .name = "CGamePaint",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// The cursor of the game's own choosing when no element sets one.
constexpr int kDefaultCursor = 0;

bool IsBrush(const TSpriteStates& e)
{
    return e.mutex == CGamePaint::kBrush;
}

bool IsArea(const TSpriteStates& e)
{
    return e.mutex >= CGamePaint::kFirstArea;
}

// Guards the places that index statesSprites by frame: a negative frame, a frame past the end and
// an element without looks all give false.
bool HasFrame(const TSpriteStates& e)
{
    return e.frame >= 0 && static_cast<size_t>(e.frame) < e.statesSprites.size();
}

std::string PointText(const engVector& p)
{
    return ReportNumber(p.x) + "," + ReportNumber(p.y);
}
} // namespace

CGamePaint::CGamePaint() : CTemplateMiniGame(kGamePaintRow) {}

CGamePaint::~CGamePaint()
{
    // The scene under the window chooses its own cursor again every frame.
    if (m_CursorHidden)
        GameServices().SetCurrentCursor(kDefaultCursor);
}

bool CGamePaint::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kBrush, kBrush, "brushes (mutex -1)");
    check.RequireRole(kFirstArea, INT_MAX, "areas (mutex 100 or more)");
    // With one look and no mask, TestPicture gives null for a clean brush, so FindTouched answers
    // -1 and the brush can never reach a pot to be loaded.
    if (loaded)
        for (const TSpriteStates& e : Elements())
            if (IsBrush(e) && e.statesSprites.size() < 2 && !e.mask2Sprite)
                GameLog("brush id=%d: no look 1 and no mask2_spt, so the clean brush touches nothing", e.id);
    // Done after a failed load too, so that no index into the former element list stays in the
    // hand.
    m_Carry.Clear();
    m_Phase = kNoBrush;
    ShowCursor();
    return loaded;
}

void CGamePaint::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    // Visible has to be set again because TakeUp hides the brush it takes; frame 0 makes the areas
    // unpainted and the brushes clean.
    for (TSpriteStates& e : Elements())
    {
        e.position = e.startPosition;
        e.frame = 0;
        e.visible = true;
    }
    m_Carry.Clear();
    m_Phase = kNoBrush;
    ShowCursor();
}

// Step calls this on every open frame of a carry. The flag tells ShowCursor and the destructor
// that there is a cursor to give back.
void CGamePaint::HideCursor()
{
    m_CursorHidden = true;
    SetCursorIndex(-1);
}

void CGamePaint::ShowCursor()
{
    // A brush put away gives the pointer back.
    if (!m_CursorHidden)
        return;
    m_CursorHidden = false;
    SetCursorIndex(kDefaultCursor);
}

// Walks from the last element to the first, so where several overlap the highest index wins.
// Skipping the background lets a press reach a brush that lies under a background element.
int CGamePaint::FindElementAt(const engVector& point)
{
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (e.mutex != kBackground && HitTestElement(point, &e))
            return i;
    }
    return -1;
}

// The mask wins at every frame. Without one, a brush with three looks is tested by look 1 at frame
// 0 and by look 2 at frame 2; a brush with a single look gives null at frame 0.
CSprite* CGamePaint::TestPicture(const TSpriteStates& e, bool brush) const
{
    if (e.mask2Sprite)
        return e.mask2Sprite;
    if (!HasFrame(e))
        return nullptr;
    // A clean brush is judged by its look 1; one without it touches nothing.
    const size_t look = brush && e.frame == 0 ? 1 : static_cast<size_t>(e.frame);
    return look < e.statesSprites.size() ? e.statesSprites[look] : nullptr;
}

// Compares pictures, not the pointer: what counts is where the held brush's picture lies. Both
// positions are relative to the field, so its origin is not needed here.
int CGamePaint::FindTouched(int brush)
{
    const TSpriteStates* held = ElementAt(brush);
    if (!held || !HasFrame(*held))
        return -1;
    CSprite* tip = TestPicture(*held, true);
    if (!tip)
        return -1;
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        const TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        // The brush would overlap itself, so it is left out. An element whose frame is outside its
        // looks is not drawn and cannot be touched either, even if it has a mask.
        if (i == brush || e.mutex == kBackground || !HasFrame(e))
            continue;
        CSprite* picture = TestPicture(e, false);
        if (picture && SpritesOverlapByAlpha(tip, held->position.x, held->position.y, picture, e.position.x, e.position.y,
                                             0.0f, kTouchThreshold))
            return i;
    }
    return -1;
}

// An area whose need_state is 0 counts as right while unpainted, and a picture without areas
// counts as painted.
bool CGamePaint::AllAreasPainted() const
{
    for (const TSpriteStates& e : m_Words.Sprites_Desc_States)
        if (IsArea(e) && e.frame != e.need_state)
            return false;
    return true;
}

// Nothing changes if the pick fails. Hiding the brush keeps DrawElement from drawing it a second
// time beside the one DrawExtras draws in the hand.
void CGamePaint::TakeUp(int brush, const engVector& pointer)
{
    if (!m_Carry.Pick(Elements(), brush, pointer))
        return;
    m_Phase = kCarrying;
    Elements()[static_cast<size_t>(brush)].visible = false;
}

// Ends a carry in one of two ways: home sends the brush to its need_position, otherwise m_Carry
// puts it back where it was taken up. Either way it ends clean and visible with the cursor shown.
void CGamePaint::PutDown(bool home)
{
    // Looked up first, because m_Carry no longer names the brush once the carry has ended.
    TSpriteStates* brush = ElementAt(m_Carry.Carried());
    if (home)
        m_Carry.Clear();
    else
        m_Carry.PutBack(Elements());
    m_Phase = kNoBrush;
    if (brush)
    {
        brush->frame = 0;
        brush->visible = true;
        if (home)
            brush->position = brush->need_position;
    }
    ShowCursor();
}

void CGamePaint::Step(const TMiniInput& input, float)
{
    // Handled before the open test, so that a carry is also ended when input is closed. With
    // type_no_demo the brush stays in the hand.
    if (input.finishing)
    {
        // A save finds the brush where it was taken up, clean.
        if (m_Carry.IsCarrying() && !m_Words.type_no_demo)
            PutDown(false);
        return;
    }
    if (!input.open)
        return;
    m_LastMouse = input.mouse;
    // With the field at (100,50), a pointer at (130,90) is (30,40) among the elements.
    const engVector origin = m_Puzzle.field_data.position;
    if (m_Phase == kCarrying)
    {
        TSpriteStates* brush = ElementAt(m_Carry.Carried());
        // The index in the hand no longer leads to an element, so the carry is dropped without
        // touching one.
        if (!brush)
        {
            m_Carry.Clear();
            m_Phase = kNoBrush;
            ShowCursor();
            return;
        }
        HideCursor();
        // Follows before the press is judged, so FindTouched tests the brush at this frame's
        // place.
        m_Carry.Follow(Elements(), input.mouse - origin);
        if (!input.click)
            return;
        TSpriteStates* touched = ElementAt(FindTouched(m_Carry.Carried()));
        if (touched)
        {
            PlayNamedSound(touched->press_sound);
            const int sprites = static_cast<int>(touched->statesSprites.size());
            // An area takes the brush's frame and a pot gives the brush its own mutex as frame,
            // each only if the receiver has such a look. Pot 4 leaves a brush with four looks (0
            // to 3) as it was.
            if (IsArea(*touched))
            {
                // A brush at frame 3 leaves an area with three looks unchanged. A clean brush has
                // frame 0 and so takes the paint off an area.
                if (brush->frame < sprites)
                    touched->frame = brush->frame;
                if (m_Words.type_no_demo)
                    m_Solved = AllAreasPainted();
            }
            else if (touched->mutex >= kFirstPot && touched->mutex <= kLastPot &&
                     touched->mutex < static_cast<int>(brush->statesSprites.size()))
                brush->frame = touched->mutex;
        }
        else if (!m_Words.type_no_demo)
        {
            m_Solved = AllAreasPainted();
            PutDown(true);
        }
        // Leaves here even after PutDown, so the press that put the brush down cannot take one up
        // in the same frame.
        return;
    }
    if (m_Words.type_no_demo)
        return;
    // The hit test takes the pointer in design coordinates, while TakeUp below needs it relative
    // to the field.
    const int under = FindElementAt(input.mouse);
    TSpriteStates* hit = ElementAt(under);
    SetElementCursor(hit);
    if (input.click && hit && IsBrush(*hit))
    {
        TakeUp(under, input.mouse - origin);
        PlayNamedSound(hit->press_sound);
    }
}

// The search runs from the last element, so the last brush is taken. It comes before the base's
// drawing so that the brush is already hidden there, and it happens again after a load or reset
// has emptied the hand.
void CGamePaint::Render()
{
    // With "type_no_demo" the brush is in the hand from the first drawing on.
    if (m_Words.type_no_demo && !m_Carry.IsCarrying())
        for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
            if (IsBrush(Elements()[static_cast<size_t>(i)]))
            {
                TakeUp(i, Elements()[static_cast<size_t>(i)].position);
                break;
            }
    CTemplateMiniGame::Render();
}

// A hidden element, such as the brush in the hand, and one whose frame has no look are skipped.
void CGamePaint::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || !e->visible || !HasFrame(*e))
        return;
    DrawLook({e->statesSprites[static_cast<size_t>(e->frame)], m_Puzzle.field_data.position + e->position});
}

// Draws the brush in the hand, and only while the pointer is over the game and no covering control
// lies under it.
void CGamePaint::DrawExtras()
{
    const TSpriteStates* brush = ElementAt(m_Carry.Carried());
    if (!brush || brush->statesSprites.empty() || !IsCursorOverGame() || IsCursorOverCoveringControl())
        return;
    // The brush held at the window's edge is cut there, not drawn over the scene beside it.
    if (m_Desc)
        ClipToMiniGameField(m_Puzzle.field_data.position.x, m_Puzzle.field_data.position.y, m_Desc->back_width,
                            m_Desc->back_height);
    const engVector at = m_Puzzle.field_data.position + brush->position;
    DrawLook({brush->statesSprites.front(), at});
    // The loaded look goes over the clean one at the same place; at frame 0 the clean look is
    // already drawn.
    if (brush->frame > 0 && HasFrame(*brush))
        DrawLook({brush->statesSprites[static_cast<size_t>(brush->frame)], at});
    // Undone under the same condition that set the clip, or later drawing would stay cut to the
    // field.
    if (m_Desc)
        ResetClipToWindow();
}

// Matches the condition under which Step's finishing branch puts the brush back. A type_no_demo
// brush is in the hand for good, so carrying it does not count as a move under way.
bool CGamePaint::IsMidMove()
{
    return m_Carry.IsCarrying() && !m_Words.type_no_demo;
}

void CGamePaint::KeepState(TStateKeeper& keep)
{
    // The places are written for the record only: a restore starts from the loaded picture.
    if (keep.Reading())
        return;
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(ElementAt(index)->position, "position"); });
}

bool CGamePaint::IsCursorOverCoveringControl() const
{
    // The controls of the play screen over the game (a level-2 control is the game's own
    // layer). The base's wider test also answers true over the whole mini window the game
    // plays in, which would hide the brush there always.
    const engVector m = GetDesignMousePos();
    return g_GuiManager.IsPointOverControl(m.x, m.y, GUI_SCREEN_PLAY, 0, nullptr) &&
           !g_GuiManager.IsPointOverControl(m.x, m.y, GUI_SCREEN_PLAY, 2, nullptr);
}

// The position is the picture's top left corner, so half its size is added: a 40 by 60 picture at
// (10,20) in a field at (100,50) has its middle at (130,100). Without a picture the corner itself
// is returned.
engVector CGamePaint::PictureMiddle(const TSpriteStates& e, const engVector& at, bool brush) const
{
    CSprite* picture = TestPicture(e, brush);
    if (!picture)
        return m_Puzzle.field_data.position + at;
    return m_Puzzle.field_data.position + at + engVector(picture->GetRegionWidth() / 2.0f, picture->GetRegionHeight() / 2.0f);
}

void CGamePaint::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("paint")
        .Kind("paint")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("brush", [this] { return long{m_Carry.Carried()}; })
        .Flag("bykind", m_Words.type_no_demo)
        .Text("mouse", [this] { return PointText(m_LastMouse); })
        .Text("tip", [this] {
            // Answers "-" while no brush is held, so an empty hand cannot be taken for a point.
            const TSpriteStates* brush = ElementAt(m_Carry.Carried());
            return brush ? PointText(PictureMiddle(*brush, brush->position, true)) : std::string("-");
        })
        .Rows("e", nullptr,
              {Index(), Mutex(), Click(), Field(&TSpriteStates::frame), Field(&TSpriteStates::need_state),
               Of([](int, const TSpriteStates& e) { return std::to_string(e.statesSprites.size()); }),
               Of([this](int, const TSpriteStates& e) {
                   return IsBrush(e) ? PointText(PictureMiddle(e, e.need_position, true)) : std::string("0,0");
               })});
}

DEFINE_GAME_CREATOR(CGamePaint)
