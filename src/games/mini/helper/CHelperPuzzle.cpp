// The helper jigsaw's link with the scene beside it (the catch-up at the opening, the find every
// full batch), its buttons on the scene's menu, and the carry: pick-up, drop and the pieces'
// resolution.
#include "games/mini/helper/CHelperPuzzle.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "games/GameFactory.h"
#include "games/HelperHelpDialog.h"
#include "games/IGameServices.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "platform/SaturateCast.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// A press takes a piece and the next press drops it; the step runs under dialogs too (their
// input says closed), the placed pieces are drawn by their modes.
constexpr TMiniGameRow kHelperPuzzleRow = {
    .name = "CHelperPuzzle",
    .edge = EClickEdge::Press,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::IntsAndPoints,
};

constexpr float kDefaultScale = 0.9f;
constexpr int kDefaultMaxCount = 4;
// How long a full batch stands before Step sets m_BatchCount back to zero.
constexpr float kLampSeconds = 1.0f;

const char* const kArrowUp = "ButtonHelperHiddenArrowUp";
const char* const kArrowDown = "ButtonHelperHiddenArrowDown";
const char* const kHelp = "ButtonHelperGameHelp";

// Null when either the menu or the child is absent; SetMenuChildVisible and HookButton take that
// as nothing to do.
CBaseGui* MenuChild(const char* name)
{
    CBaseGui* menu = GuiGameLink().FindGameGui("right_menu");
    return menu ? menu->FindChild(name) : nullptr;
}

void SetMenuChildVisible(const char* name, bool visible)
{
    if (CBaseGui* control = MenuChild(name))
        control->SetVisible(visible);
}
} // namespace

CHelperPuzzle::CHelperPuzzle() : CStrangePuzzleGame(kHelperPuzzleRow) {}

CHelperPuzzle::~CHelperPuzzle()
{
    // The buttons outlive the helper: a later click must reach no listener of it.
    g_EventDispatcher.RemoveListener(this);
    // Found again: the menu may have let its buttons go since Init.
    SetMenuChildVisible(kArrowUp, false);
    SetMenuChildVisible(kArrowDown, false);
    SetMenuChildVisible(kHelp, false);
    SetMenuChildVisible("ButtonSwitchToHelperGame", true);
    SetMenuChildVisible("ButtonSwitchToHiddenGame", false);
}

CBaseGame* CHelperPuzzle::LinkedScene() const
{
    CBaseGame* scene = g_MainGame;
    // The main game can be this helper itself. It then has no scene beside it, and without this
    // test it would sync with its own count and send finds to itself.
    return scene == static_cast<const CBaseGame*>(this) ? nullptr : scene;
}

bool CHelperPuzzle::LoadDescription(const char* path)
{
    // The slots hold indices into the elements about to be replaced, so they go before the load.
    // With m_TrayBuilt false, the next sync builds the tray before it takes pieces from it.
    m_Tray.clear();
    m_TrayBuilt = false;
    m_FirstVisible = -1;
    m_Returning = 0;
    m_ScrollReady = true;
    const bool loaded = CStrangePuzzleGame::LoadDescription(path);
    // Runs even after a failed load, so that the hub and lamp indices do not outlive the elements
    // they were found in.
    FindRoles();
    return loaded;
}

void CHelperPuzzle::FindRoles()
{
    m_HubIndex = -1;
    std::fill(std::begin(m_LampIndex), std::end(m_LampIndex), -1);
    const std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
    {
        const int mutex = elements[static_cast<size_t>(i)].mutex;
        // The first element of a role wins. Later ones with the same mutex get no index, but
        // IsElementDrawn still leaves them out by their mutex.
        if (mutex == kHubMutex && m_HubIndex < 0)
            m_HubIndex = i;
        else if (mutex >= 1 && mutex <= kLampCount && m_LampIndex[mutex - 1] < 0)
            m_LampIndex[mutex - 1] = i;
    }
}

void CHelperPuzzle::ReadTraySettings()
{
    const std::vector<engVector>& points = m_Words.points;
    // Points 0 and 1 give the tray's place and size, 2 to 5 the origin and cell of each of two
    // columns; Init takes point 6 for the help button. Where the list is too short, the members
    // keep the values they had.
    if (points.size() >= 2)
    {
        m_TrayX = SaturateCast<int>(points[0].x);
        m_TrayY = SaturateCast<int>(points[0].y);
        m_TrayW = SaturateCast<int>(points[1].x);
        m_TrayH = SaturateCast<int>(points[1].y);
    }
    if (points.size() >= 6)
    {
        m_ColumnOrigin[0] = points[2];
        m_ColumnCell[0] = points[3];
        m_ColumnOrigin[1] = points[4];
        m_ColumnCell[1] = points[5];
    }
    // Cells of no size, or columns at no place, give the slots no order to restore by.
    const auto finite = [](const engVector& v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    m_TrayInOrder = false;
    // The size tests are negated so that a NaN counts as no size; infinity would pass them and has
    // its own test.
    for (int column = 0; column < 2; ++column)
        if (!finite(m_ColumnOrigin[column]) || !(m_ColumnCell[column].x > 0.0f) || !(m_ColumnCell[column].y > 0.0f) ||
            !std::isfinite(m_ColumnCell[column].x) || !std::isfinite(m_ColumnCell[column].y))
            m_TrayInOrder = true;
    // Logged only when the columns were really given; a description without them falls back to the
    // pieces' own order in silence.
    if (m_TrayInOrder && points.size() >= 6)
        GameLog("the tray's columns (\"points\" 3 to 6) have a cell of no size or no place; its pieces lie in their "
                "own order");
    // Zero counts as not set and takes the default quietly; a negative, infinite or NaN scale
    // takes it with a log line.
    m_Scale = m_Words.step;
    if (m_Scale == 0.0f)
        m_Scale = kDefaultScale;
    else if (!std::isfinite(m_Scale) || m_Scale < 0.0f)
    {
        GameLog("\"step\" %g is no scale; the tray draws at %g", static_cast<double>(m_Scale), static_cast<double>(kDefaultScale));
        m_Scale = kDefaultScale;
    }
    // Must end up above zero, because SyncWithHiddenGame divides by it.
    m_MaxCount = m_Words.max_count;
    if (m_MaxCount == 0)
        m_MaxCount = kDefaultMaxCount;
    else if (m_MaxCount < 0)
    {
        GameLog("\"max_count\" %d is no count of pieces; %d pieces find an object", m_MaxCount, kDefaultMaxCount);
        m_MaxCount = kDefaultMaxCount;
    }
}

bool CHelperPuzzle::Init()
{
    const bool started = CStrangePuzzleGame::Init();
    // The settings come first, since the sync divides by m_MaxCount and may already build the tray
    // from them. The tray is then built again, after the sync has taken pieces out of it.
    ReadTraySettings();
    SyncWithHiddenGame();
    BuildTray();
    m_ArrowUp = MenuChild(kArrowUp);
    m_ArrowDown = MenuChild(kArrowDown);
    HookButton(m_ArrowUp, &CHelperPuzzle::ArrowUpClicked);
    HookButton(m_ArrowDown, &CHelperPuzzle::ArrowDownClicked);
    m_Border = m_Words.border_spt.empty() ? nullptr : GetSprite(m_Words.border_spt);
    m_HelpButton = MenuChild(kHelp);
    // Without a seventh point the button stays where the menu has it.
    if (m_HelpButton && m_Words.points.size() >= 7)
        m_HelpButton->MoveTo(m_Words.points[6].x, m_Words.points[6].y);
    HookButton(m_HelpButton, &CHelperPuzzle::HelpClicked);
    // Comes after the hooks, because HookButton shows both arrows whatever the tray holds.
    UpdateArrows();
    return started;
}

void CHelperPuzzle::HookButton(CBaseGui* button, void (*callback)(uintptr_t, void*))
{
    if (!button)
        return;
    // The button's address tells its clicks from those of other controls. The listener is this
    // object: the dispatcher hands it to the static callback, and the destructor removes its
    // subscriptions by the same pointer.
    button->SetVisible(true);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this, callback,
                                true);
}

void CHelperPuzzle::ArrowUpClicked(uintptr_t, void* listener)
{
    // The listener comes back as a plain pointer; the cast holds because HookButton subscribed
    // with a CHelperPuzzle pointer, and the other two callbacks rest on the same rule.
    static_cast<CHelperPuzzle*>(listener)->OnArrowUp();
}

void CHelperPuzzle::ArrowDownClicked(uintptr_t, void* listener)
{
    static_cast<CHelperPuzzle*>(listener)->OnArrowDown();
}

void CHelperPuzzle::HelpClicked(uintptr_t, void* listener)
{
    static_cast<CHelperPuzzle*>(listener)->OpenHelpDialog();
}

void CHelperPuzzle::OpenHelpDialog()
{
    OpenHelperHelpDialog("spt_puzzle");
}

void CHelperPuzzle::SyncWithHiddenGame()
{
    CBaseGame* scene = LinkedScene();
    if (!scene)
        return;
    if (!m_TrayBuilt)
        BuildTray();
    const int found = std::max(scene->GetDoneCount(), 0);
    // Full batches still owed to the scene's finds, in pieces; a batch under way is not counted
    // against them. With 4 to a batch, 3 finds and 5 placed pieces, 4 * (3 - 5 / 4) = 8 are due,
    // which makes 13 placed. A scene that is behind gives a negative number and the loop does not
    // run.
    const long long due = static_cast<long long>(m_MaxCount) * (found - m_PlacedCount / m_MaxCount);
    EngineRef engine;
    // Each due piece from a slot at random; an empty tray has none left to give.
    for (long long n = 0; n < due && !m_Tray.empty(); ++n)
    {
        const int last = static_cast<int>(m_Tray.size()) - 1;
        // Without an engine the first slot is taken; the clamp keeps the index inside the tray
        // whatever number comes back.
        const int pick = engine ? std::clamp(engine->Random_NextInt(0, last), 0, last) : 0;
        if (TSpriteStates* piece = ElementAt(m_Tray[static_cast<size_t>(pick)].piece))
        {
            // Put home directly, with no sound, effect or CheckFindList, since these pieces stand
            // for finds the scene has already made.
            piece->position = piece->need_position;
            piece->drawPosition = piece->position;
            piece->mode = kElementFinished;
            ++m_PlacedCount;
        }
        // The slot goes even when its piece has no element, so each round shortens the tray.
        m_Tray.erase(m_Tray.begin() + pick);
    }
    // Pieces the scene has found nothing for yet: a batch under way (a tray that ran out leaves
    // none; a batch past full counts on from its last full one).
    const long long batch = m_PlacedCount - static_cast<long long>(found) * m_MaxCount;
    // With 4 to a batch and 3 finds, 13 placed pieces leave 1 in the new batch. With 2 finds and
    // 14 placed, 6 is past full and leaves 6 % 4 = 2. Exactly 4 stays 4, so that Step still runs
    // the full batch's timer.
    m_BatchCount = batch <= m_MaxCount ? static_cast<int>(std::max(batch, 0LL)) : static_cast<int>(batch % m_MaxCount);
    m_BatchTimer = 0.0f;
}

int CHelperPuzzle::SlotOfPiece(int index) const
{
    for (size_t s = 0; s < m_Tray.size(); ++s)
        if (m_Tray[s].piece == index)
            return static_cast<int>(s);
    return -1;
}

bool CHelperPuzzle::IsSolved()
{
    // A piece carried across its home would pass the tolerance test below before it is dropped.
    if (m_DragState != kDragIdle)
        return false;
    // Only elements of mutex 0 are pieces; the hub and the lamps have no home to reach.
    for (const TSpriteStates& element : Elements())
        if (element.mutex == 0 && !IsWithinTolerance(element))
            return false;
    return true;
}

bool CHelperPuzzle::IsElementDrawn(int index)
{
    if (index == m_HubIndex || std::find(std::begin(m_LampIndex), std::end(m_LampIndex), index) != std::end(m_LampIndex))
        return false;
    const TSpriteStates* element = ElementAt(index);
    // The indices above cover only the first element of each role, and this test catches further
    // ones by their mutex.
    if (!element || element->mutex == kHubMutex || (element->mutex >= 1 && element->mutex <= kLampCount))
        return false;
    // Pieces not yet placed are left out here, because the tray draws them at its own scale.
    return element->mode >= kElementFinished;
}

bool CHelperPuzzle::IsMidMove()
{
    // Pieces flying home or gliding to a new slot count as a move, not just the carry.
    return m_DragState != kDragIdle || !TrayAtRest();
}

void CHelperPuzzle::KeepState(TStateKeeper& keep)
{
    CStrangePuzzleGame::KeepState(keep);
    if (keep.Reading() && !keep.Refused())
    {
        m_KeepTrayOrder = true;
        // The hub and lamp roles are indices as well and must be found anew in the restored
        // elements.
        FindRoles();
        // The restored order names other elements at the slots' indices.
        if (m_TrayBuilt)
            BuildTray();
    }
}

int CHelperPuzzle::TrayPieceAt(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    // Goes from the last element down, so where two pieces overlap the later one is taken.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        // A piece lying exactly at its home is out of the tray's reach and cannot be picked up
        // again.
        if (e.mutex != 0 || IsExactlyHome(e))
            continue;
        const int frame = e.frame;
        if (frame < 0 || frame >= static_cast<int>(e.statesSprites.size()) || !e.statesSprites[static_cast<size_t>(frame)])
            continue;
        CSprite* look = e.statesSprites[static_cast<size_t>(frame)];
        // The point is turned about the piece rather than the picture about the point, so the test
        // below can use an upright rectangle.
        const engVector turned = RotatePointAround(e.position, point - origin, e.angle) + origin;
        float ax = 0.0f;
        float ay = 0.0f;
        look->GetAnchor(ax, ay);
        // The tray draws the piece at its scale: the point taken back to the full picture.
        const engVector local = (turned - (e.position + origin - engVector(ax, ay))) * (2.0f - m_Scale);
        // At a scale of 0.9 the offset was multiplied by 1.1, so a picture 100 wide is hit up to
        // about 90.9 from its corner, close to the width it is drawn at.
        if (local.x >= 0.0f && local.y >= 0.0f && local.x < look->GetRegionWidth() && local.y < look->GetRegionHeight())
            return i;
    }
    return -1;
}

void CHelperPuzzle::Step(const TMiniInput& input, float dt)
{
    // A finishing step only brings the motion to its end; timers, input and hint effects are left
    // alone.
    if (input.finishing)
    {
        EndAllMotion();
        return;
    }
    UpdateArrows();
    if (m_BatchCount == m_MaxCount)
    {
        m_BatchTimer += dt;
        if (m_BatchTimer > kLampSeconds)
            m_BatchCount = 0;
    }
    // Slots move before the input is read, so the rest test for a pick-up sees this step's state.
    for (TTraySlot& slot : m_Tray)
        AnimateSlot(slot, dt);
    const engVector mouse = input.mouse;
    SetElementCursor(ElementAt(TrayPieceAt(mouse)));
    if (m_DragState == kDragIdle)
    {
        // The dialog is looked up only on a click, the one moment its visibility matters: a click
        // while it is open must not take a piece from behind it.
        const CBaseGui* help = input.click ? g_GuiManager.FindControl(GUI_SCREEN_PLAY, kHelperHelpDialog) : nullptr;
        if (input.click && !(help && help->IsVisible()) && TrayAtRest() && IsPointInTray(mouse))
        {
            const int index = TrayPieceAt(mouse);
            if (TSpriteStates* piece = ElementAt(index))
            {
                if (piece->mode != kElementFinished)
                {
                    // The earlier mode is kept only on the first change to pressed, so that
                    // prevMode never becomes the pressed mode here.
                    if (piece->mode != kElementPressed)
                        piece->prevMode = piece->mode;
                    piece->mode = kElementPressed;
                    piece->alpha = 0.0f;
                }
                // The carry works with mouse differences from this point on, so the piece does not
                // jump to the pointer when taken.
                m_CarryMouse = mouse;
                m_PickUpPosition = piece->position;
                m_DragState = kDragCarry;
                m_HeldIndex = index;
                PlayNamedSound(piece->user_sound3);
            }
        }
    }
    else if (TSpriteStates* piece = HeldPiece())
    {
        // Overrides the cursor chosen above, which may have found a piece under the mouse.
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
        // This branch and the pick-up exclude each other within a step, so the click that takes a
        // piece cannot drop it too. In drag mode the piece follows only while the button is held;
        // otherwise it follows the mouse freely.
        const bool dragMode = m_Words.type_no_demo;
        if (!dragMode || input.held)
        {
            // A piece at (90, 95) taken with the mouse at (100, 100) goes to (100, 95) when the
            // mouse reaches (110, 100). m_CarryMouse must move along, or the same distance would
            // be added again in the next step.
            piece->position += mouse - m_CarryMouse;
            piece->drawPosition = piece->position;
            m_CarryMouse = mouse;
        }
        EngineRef engine;
        // Escape is asked first and wins over a drop in the same step. Letting go drops the piece
        // only in drag mode with an empty word list; in the other cases it takes a click.
        if (engine && engine->Input_IsKeyHeld(VK_ESCAPE))
            PutHeldPieceBack();
        else if (dragMode && m_Words.words.empty() ? input.release : input.click)
            DropHeldPiece();
    }
    else
        EndCarry();
    m_HintTime -= dt;
    // The time keeps falling below zero, so the stop is repeated in later steps; negative entries
    // hold no emitter.
    if (m_HintTime < 0.0f)
        for (int emitter : m_HintEmitters)
            if (emitter >= 0)
                g_ParticleManager.StopEmitter(emitter, false);
    AdvanceRunningEffects(dt);
    AdvanceElementFades(*this, dt);
}

void CHelperPuzzle::PutHeldPieceBack()
{
    // Index, piece and slot are read while the carry still stands. EndCarry then runs before the
    // null test, so a carry whose piece is gone ends as well.
    const int index = m_HeldIndex;
    TSpriteStates* piece = HeldPiece();
    const int slot = SlotOfPiece(index);
    EndCarry();
    if (!piece)
        return;
    if (slot >= 0)
    {
        TTraySlot& home = m_Tray[static_cast<size_t>(slot)];
        piece->position = home.home;
        piece->drawPosition = piece->position;
        // A slot in motion was counted in m_Returning; setting it to rest by hand has to take that
        // count back, and it is kept from falling below zero.
        if (home.state == kSlotFlyingHome || home.state == kSlotGliding)
        {
            home.state = kSlotAtRest;
            m_Returning = std::max(m_Returning - 1, 0);
        }
    }
    if (piece->mode == kElementPressed)
        piece->mode = kElementNormal;
}

void CHelperPuzzle::DropHeldPiece()
{
    const int index = m_HeldIndex;
    TSpriteStates* piece = HeldPiece();
    EndCarry();
    if (!piece)
        return;
    const engVector origin = m_Puzzle.field_data.position;
    // The distance must be strictly below min_length: with 20, a drop at 19.9 snaps and one at 20
    // does not. A piece without pictures never snaps.
    const bool snaps = !piece->statesSprites.empty() && (piece->position - piece->need_position).Length() < piece->min_length;
    if (snaps)
    {
        piece->position = piece->need_position;
        piece->drawPosition = piece->position;
        // Piece positions are relative to the field, so the field's place is added for the effect.
        StartElementEffect(origin + piece->need_position, piece);
        PlayNamedSound(piece->user_sound1);
    }
    else
        PlayNamedSound(piece->user_sound2);
    // Placed only when it snapped: a drop at its tolerance's edge does not lie home.
    if (snaps)
        ChangeElementMode(*piece, kElementFinished);
    else
    {
        piece->mode = kElementNormal;
        piece->alpha = 255.0f;
    }
    // Comes last because it goes by the mode just set: finished takes the piece out of the tray,
    // normal sends it back to its slot.
    OnPieceReleased(index);
}

void CHelperPuzzle::OnPieceReleased(int index)
{
    const TSpriteStates* piece = ElementAt(index);
    if (!piece || piece->mutex != 0)
        return;
    const int found = SlotOfPiece(index);
    if (found < 0)
        return;
    const size_t slot = static_cast<size_t>(found);
    if (piece->mode == kElementFinished)
    {
        ++m_PlacedCount;
        ++m_BatchCount;
        // With 4 to a batch, the fourth piece makes the scene find an object. The count stays at 4
        // until Step's timer clears it, and without a linked scene only that timer runs.
        if (m_BatchCount == m_MaxCount)
        {
            m_BatchTimer = 0.0f;
            if (CBaseGame* scene = LinkedScene())
                scene->CheckFindList();
        }
        // The tray closes up: each later piece glides into the slot before it.
        for (size_t s = slot; s + 1 < m_Tray.size(); ++s)
        {
            // In a tray of A, B, C, D with B placed, slot 1 takes C, slot 2 takes D and the last
            // slot is dropped. Slots keep their cells and only the pieces move up, so the home is
            // worked out again for the piece that arrives.
            TTraySlot& into = m_Tray[s];
            into.piece = m_Tray[s + 1].piece;
            if (const TSpriteStates* next = ElementAt(into.piece))
                into.home = HomeInCell(into, *next);
            // m_Returning counts slots in motion, so one already moving must not be added a second
            // time.
            if (into.state != kSlotFlyingHome && into.state != kSlotGliding)
                ++m_Returning;
            into.state = kSlotGliding;
        }
        m_Tray.pop_back();
        // Keeps the scroll position inside the shorter tray: from 5 slots to 4, a first visible
        // slot of 4 becomes 3, and an empty tray gives 0.
        if (m_FirstVisible >= static_cast<int>(m_Tray.size()))
            m_FirstVisible = std::max(static_cast<int>(m_Tray.size()) - 1, 0);
    }
    else if (piece->mode == kElementNormal)
    {
        // The piece keeps its slot and flies back from where it was dropped; until it arrives
        // TrayAtRest has a slot in motion, and no other piece can be taken.
        m_Tray[slot].state = kSlotFlyingHome;
        ++m_Returning;
    }
}

DEFINE_GAME_CREATOR(CHelperPuzzle)
