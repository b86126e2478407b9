/*
 * Runs a mini-game played on a grid of pieces together with the hidden-object field scenes that
 * can come before and after it. The flow's stage number picks the scene to load in Start and
 * steers both update methods: UpdateInactive plays the top or inside field, while Update runs the
 * open mini-game and the field that remains once it is finished. A move swaps two cells at once in
 * the data and then shows the swap as flying sprites, which Update advances and DrawSwapEffects
 * draws. Cells own their sprites and the effects only borrow them, so effects must be dropped
 * before the cells are cleared. The arrangement is saved as text and checked in full before it is
 * accepted back.
 */
#include "games/framework/CFieldMiniGame.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TMiniGameField.h"
#include "data/TMiniGameFieldSerialize.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlText.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GamePanels.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "hud/inventory/CMultiElement.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// Bounds the skip loop in UpdateInactive, so that objects which keep changing state cannot hold up
// the frame forever.
constexpr int kMaxSkipPasses = 64;

// A missing or empty parameter reads as 0, so callers that must tell it from a written zero look
// at the text themselves, as Init does for effect_coeff.
float GameParamFloat(const CBaseGame& game, const char* name)
{
    float value = 0.0f;
    const std::string text = game.GetGameParam(name);
    if (!text.empty())
        TextToValue(text.c_str(), &value);
    return value;
}

// Without a current profile, skipping counts as switched off.
bool SkipOption()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && profile->m_Settings.skip_puzzle;
}
} // namespace

CFieldMiniGame::~CFieldMiniGame()
{
    // The emitter handles live in the effects list, so they are destroyed before the list is
    // emptied, and the list goes before the sprites it points to.
    StopEffects();
    m_SwapEffects.clear();
    ClearCells();
    // A game without a row in the frame table also resets the hint button; only a row with
    // hintOffAtEnd unset leaves it as it is.
    if (const TMiniGameRow* row = m_Frame.Row(); !row || row->hintOffAtEnd)
        SetHintButtonState(0);
}

// Serialize hands over an array that this method must free. When it returns null the record keeps
// its earlier texts.
void CFieldMiniGame::SaveState(TSaveSubLocation& record)
{
    char* text = Serialize();
    if (text)
    {
        record.m_TextA = text;
        record.m_SceneText3 = text;
    }
    delete[] text;
}

CFieldMiniGame::TGridMeasure CFieldMiniGame::MeasureGrid(const TMiniGameField& field)
{
    TGridMeasure measure;
    if (field.segments <= 0 || field.width <= 0 || field.height <= 0)
        return measure;
    // Each cell gets an equal share of the area and its side is the root of that share, rounded
    // down: 600 x 600 pixels with 16 segments give 22500, side 150 and 4 x 4 cells. The wide type
    // keeps the product from overflowing int.
    const long long area = static_cast<long long>(field.width) * field.height / field.segments;
    measure.side = static_cast<int>(std::sqrt(static_cast<double>(area)));
    // More segments than pixels round the side down to 0, which would divide by zero below.
    if (measure.side <= 0)
        return TGridMeasure();
    measure.columns = field.width / measure.side;
    measure.rows = field.height / measure.side;
    return measure;
}

// Returns false for a grid that cannot be used as described. Only a count outside the range is
// changed in the caller's field, to 0; a count that is not a square or a field too small is logged
// and left. Zero segments means there is no grid and passes.
bool CFieldMiniGame::CheckGrid(TMiniGameField& field, int gameNumber)
{
    if (field.segments == 0)
        return true;
    if (field.segments < 0 || field.segments > kMaxCells)
    {
        EngineLog("mini-game game_n=%d: \"segments\" %d is not a number of cells from 0 to %d; the grid stays empty",
                  gameNumber, field.segments, kMaxCells);
        field.segments = 0;
        return false;
    }
    // The root is rounded down, so 10 segments give n = 3, and 9 differs from 10 below.
    const int n = CellsPerSide(field);
    bool usable = true;
    if (n * n != field.segments)
    {
        EngineLog("mini-game game_n=%d: \"segments\" %d is not a square; the grid has %d x %d cells", gameNumber,
                  field.segments, n, n);
        usable = false;
    }
    if (field.width < n || field.height < n || MeasureGrid(field).side <= 0)
    {
        EngineLog("mini-game game_n=%d: a grid of %d x %d pixels has no room for %d cells", gameNumber, field.width,
                  field.height, field.segments);
        usable = false;
    }
    return usable;
}

int CFieldMiniGame::CellsPerSide(const TMiniGameField& field)
{
    return field.segments > 0 ? static_cast<int>(std::sqrt(static_cast<double>(field.segments))) : 0;
}

// Runs again when UpdateInactive moves on from the top field, so whatever is set here must bear
// being set twice.
bool CFieldMiniGame::Init()
{
    CObjectActionGame::Init();
    m_ParticleName = GetGameParam("particle");
    const float coeff = GameParamFloat(*this, "effect_coeff");
    // Without a positive speed the flying pieces would never arrive: 500 stays.
    if (coeff > 0.0f)
        m_EffectSpeed = coeff;
    else if (!GetGameParam("effect_coeff").empty())
        EngineLog("CFieldMiniGame game_n=%d: effect_coeff \"%s\" is not above 0; the pieces fly at %g", GetGameNumber(),
                  GetGameParam("effect_coeff").c_str(), static_cast<double>(m_EffectSpeed));
    m_TrailOffset = engVector(GameParamFloat(*this, "effect_dx"), GameParamFloat(*this, "effect_dy"));
    // The skip button replaces the hint button while the mini-game is played; Update turns hints
    // back on for the field phase.
    if (CBaseGui* skip = GuiGameLink().FindGameGui("SkipMiniWindowBtn"))
    {
        skip->SetEnabled(SkipOption());
        skip->SetVisible(true);
        SetHintButtonEnabled(false);
    }
    if (m_RightMenu)
    {
        if (CBaseGui* place = m_RightMenu->FindChild("place_desc"))
        {
            const std::wstring text = m_PlaceText.empty() ? std::wstring() : g_LocalizationTable.GetText(m_PlaceText.c_str());
            place->SetText(text);
            if (!text.empty())
                place->SetVisible(true);
        }
    }
    return true;
}

// The base start and the resets take place even when the result is false, so a game without a
// scene path is still started, just without a field.
bool CFieldMiniGame::StartFieldScene(TGame* desc, const std::string& path)
{
    CBaseGame::Start(desc);
    m_FindNames.clear();
    m_ObjectUnderCursor = nullptr;
    m_FieldDone = false;
    if (!desc || path.empty())
        return false;
    // Objects of an earlier start are released first; otherwise the newly loaded scene would be
    // added to them.
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    if (!LoadSceneFile(path.c_str(), nullptr, this))
    {
        EngineLog("CFieldMiniGame game_n=%d: cannot read the field scene %s", desc->n, path.c_str());
        return false;
    }
    OnSceneLoaded();
    return true;
}

// Stage 0 loads the top field and stage 1 the inside field; later stages start the game without
// loading a scene.
void CFieldMiniGame::Start(TGame* desc)
{
    if (!desc)
        return;
    const int stage = GameFlowLink().GameState(desc->n);
    if (stage == 0)
        StartTop(desc);
    else if (stage == 1)
        StartInside(desc);
    else
        CBaseGame::Start(desc);
}

bool CFieldMiniGame::StartInside(TGame* desc)
{
    return desc && StartFieldScene(desc, desc->path_inside);
}

bool CFieldMiniGame::StartTop(TGame* desc)
{
    return desc && StartFieldScene(desc, desc->path_top);
}

bool CFieldMiniGame::IsFieldWon()
{
    return AllObjectsInLastState() && CFindObject::IsWon();
}

// The same game can be shown as a mini-game or as its field, and each view has its own condition
// for being won.
bool CFieldMiniGame::IsComplete()
{
    return GameFlowLink().IsShowingMiniGameView(this) ? IsWon() : IsFieldWon();
}

// While the mini-game is under way, at stage 1 or later and not finished, nothing is written and
// the record keeps its earlier field state.
void CFieldMiniGame::SaveFieldState(TSaveSubLocation& record)
{
    if (IsFinished() || GameFlowLink().GameState(GetGameNumber()) < 1)
        CFindObject::SaveState(record);
}

bool CFieldMiniGame::RestoreFieldFromSave(TSaveSubLocation& record, bool asReturn)
{
    const bool restored = CFindObject::RestoreFromSave(record, asReturn);
    if (restored && GameFlowLink().GameState(GetGameNumber()) != 0)
        m_Solved = true;
    // Clearing the flag sends Update into its field branch, so a finished game whose field is
    // still open resumes there. This happens even if nothing was restored.
    if (IsFinished() && !m_FieldDone)
        m_MiniGameOpen = false;
    return restored;
}

// The achievements are checked before the game is marked solved. A frozen mini-game stays
// unsolved, and the result tells the caller which case applied.
bool CFieldMiniGame::SolveAfterAchievements()
{
    CheckGameAchievements(0);
    CheckGameAchievements(5);
    m_Solved = !IsMiniGameFrozen();
    return m_Solved;
}

// Tells the registry of activated, iterated and accepted objects about the entries the description
// lists for this game. Update calls it on the change from the open mini-game to its field.
void CFieldMiniGame::RegisterPreObjects()
{
    if (!m_Desc)
        return;
    const int n = m_Desc->n;
    for (const TActivateObj& entry : m_Desc->pre_activated_objects)
        AddActivatedObjectForGame(n, entry.type);
    for (const TActivateObj& entry : m_Desc->pre_iterated_objects)
        AddIteratedObjectForGame(n, entry.type, entry.special_iter);
    for (const TActivateObj& entry : m_Desc->pre_accepted_objects)
        AddAcceptedObjectForGame(n, entry.type);
}

int CFieldMiniGame::Update(float dt)
{
    if (!m_Desc)
        return 0;
    IGameFlowLink& flow = GameFlowLink();
    IGuiGameLink& gui = GuiGameLink();
    CBaseGui* place = m_RightMenu ? m_RightMenu->FindChild("place_desc") : nullptr;
    if (place && !place->GetText().empty())
        place->SetVisible(true);
    // Asked every frame: names built once, not a string allocated per frame.
    static const std::string kCloseName = "CloseMiniWindowBtn";
    static const std::string kSkipName = "SkipMiniWindowBtn";
    CBaseGui* close = gui.FindGameGui(kCloseName);
    CBaseGui* skip = gui.FindGameGui(kSkipName);

    // While the window is closing the field branch is passed over, so the buttons are not switched
    // back during the closing.
    if (!flow.IsMiniWindowClosing())
    {
        const bool finished = IsFinished();
        if (finished || !m_MiniGameOpen)
        {
            if (!m_FieldDone)
            {
                if (close)
                {
                    close->SetVisible(true);
                    close->SetEnabled(true);
                }
                if (skip)
                {
                    skip->SetEnabled(false);
                    skip->SetVisible(false);
                }
                SetHintButtonEnabled(true);
                // The flag is still set only in the first frame of the field phase, which makes
                // the registration happen once; it is therefore cleared after this test.
                if (m_MiniGameOpen)
                    RegisterPreObjects();
                UpdateScene(dt);
                m_MiniGameOpen = false;
                // UpdateScene may have completed the field in this very frame, so the flag is read
                // again. If it is set, control falls through and the game is marked solved without
                // waiting a frame.
                if (!m_FieldDone)
                    return 0;
            }
            m_Solved = true;
            m_MiniGameOpen = true;
            return 0;
        }
    }

    const int stage = flow.GameState(m_Desc->n);
    // The button is not offered from stage 3 on, nor at stage 2 when an inside field is being
    // played. Below a charge of 100 only its visibility is touched.
    if (stage < 3 && !(stage == 2 && !m_Desc->path_inside.empty()) && skip)
    {
        if (g_SkipCharge >= 100.0f)
        {
            if (!skip->IsEnabled())
                flow.PlaySkipReadyEffect();
            skip->SetEnabled(SkipOption());
        }
        skip->SetVisible(true);
    }

    // Two separate conditions: allArrived means that no piece is moving, while allDone also waits
    // for the particle trails to die out after their emitters were stopped.
    bool allArrived = true;
    bool allDone = true;
    CParticleManager& particles = g_ParticleManager;
    for (size_t i = 0; i < m_SwapEffects.size(); ++i)
    {
        TSwapEffect& effect = m_SwapEffects[i];
        if (effect.emitter >= 0)
            particles.UpdateEmitter(dt, effect.emitter);
        if (MovePointToward(effect.current, effect.target, m_EffectSpeed, dt))
        {
            allArrived = false;
            allDone = false;
        }
        else if (effect.emitter >= 0 && particles.IsEmitterActive(effect.emitter))
        {
            allDone = false;
            particles.StopEmitter(effect.emitter, false);
        }
        // Only the first effect sets the progress, as a percentage of its path: 75 pixels along a
        // path of 300 give 25. A path of no length counts as complete.
        if (i == 0)
        {
            const engVector path = effect.target - effect.start;
            const float length = path.Length();
            m_EffectProgress = length > 0.0f ? (effect.current - effect.start).Length() / length * 100.0f : 100.0f;
        }
    }
    m_EffectsArrived = false;
    // This holds in each frame from the arrival until the list is emptied, so OnEffectsArrived can
    // run several times for one move while trails fade. It sees m_EffectsArrived as false, because
    // the flag is raised after the call.
    if (!m_SwapEffects.empty() && allArrived)
    {
        OnEffectsArrived();
        m_EffectsArrived = true;
    }
    if (!m_SwapEffects.empty() && allDone)
    {
        StopEffects();
        m_SwapEffects.clear();
        m_EffectsArrived = false;
    }

    // An item still carried from the inventory is let go here; the panel's drag state is moved on
    // first, and the item is cleared even if there is no panel.
    if (!CFindObject::s_ItemInHand.empty())
    {
        if (CMultiElement* panel = FindInventoryPanel())
            if (panel->dragState == 1)
                panel->dragState = 2;
        CFindObject::s_ItemInHand.clear();
    }
    return 0;
}

// Carries out a requested skip, then runs the base update and the top or inside field. When the
// top field is done it advances the flow to the next stage and prepares the mini-game with Init.
void CFieldMiniGame::UpdateInactive(float dt)
{
    IGameFlowLink& flow = GameFlowLink();
    if (flow.IsSkipRequested())
    {
        // A pass raises an object by at most one state here. An object with 4 states that starts
        // at 0 and is not moved by its action reaches state 3 in three passes, and the fourth
        // finds no change and ends the loop.
        for (int pass = 0; pass < kMaxSkipPasses; ++pass)
        {
            bool changed = false;
            for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
            {
                if (field.m_OwnerGame != this)
                    continue;
                // The list is copied because the actions below can add or remove objects, which
                // would invalidate iteration over the original; the registry test then passes over
                // copied pointers whose objects have gone.
                const std::vector<CWorldObject*> objects = field.m_Objects;
                for (CWorldObject* object : objects)
                {
                    if (!object || !g_WorldObjectRegistry.IsRegistered(object))
                        continue;
                    ActionForObjects(object);
                    const THidingObjectDesc* desc = object->GetDesc();
                    // The cast to int makes an empty state list give -1, so the test fails; in
                    // unsigned arithmetic the limit would wrap to a huge value.
                    if (desc && object->currentState < static_cast<int>(desc->states.size()) - 1)
                    {
                        object->SetCurrentState(object->currentState + 1);
                        changed = true;
                    }
                }
            }
            TestIterateObjects();
            if (!changed)
                break;
        }
        // Cleared after the loop, so one request drives one skip even if the pass limit ended it.
        flow.ClearSkipRequest();
    }
    if (m_RightMenu)
    {
        if (CBaseGui* place = m_RightMenu->FindChild("place_desc"); place && !place->GetText().empty())
            place->SetVisible(true);
    }
    // Calls the base version by name, which leaves out this class's own Update and with it the
    // mini-game logic.
    CBaseGame::Update(dt);
    if (!m_Desc)
        return;
    const int n = m_Desc->n;
    int stage = flow.GameState(n);
    const bool topField = !m_Desc->path_top.empty() && stage == 0;
    const bool insideField = stage == 2 && !m_Desc->path_inside.empty();
    if (topField || insideField)
    {
        UpdateScene(dt);
        // Only the top field moves the flow on here; a completed inside field at stage 2 leaves
        // the stage alone.
        if (m_FieldDone && stage != 2)
        {
            flow.AdvanceGameState(n);
            UpdateScene(dt);
            Init();
            // The stage is read again because AdvanceGameState has changed it, and the start event
            // must go out only if the mini-game has really been reached.
            stage = flow.GameState(n);
            if (CanSkip() && stage == 1)
                g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MINI_GAME_STARTED, static_cast<uintptr_t>(-1));
        }
    }
    if (flow.GameState(n) != 1)
    {
        if (CBaseGui* skip = GuiGameLink().FindGameGui("SkipMiniWindowBtn"))
        {
            skip->SetEnabled(false);
            skip->SetVisible(false);
        }
    }
}

void CFieldMiniGame::Render()
{
    CObjectActionGame::Render();
    CSprite* sprite = nullptr;
    engVector at;
    if (GetBackImage(&sprite, &at) && sprite)
    {
        // Clamping comes before the cast because converting a negative float to an unsigned type
        // is undefined. An alpha of 128 gives the colour 0x80FFFFFF.
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
        DrawSpriteInScene(sprite, at.x, at.y, 0.0f, 1.0f, 1.0f, (alpha << 24) | 0xFFFFFFu);
    }
}

// Draws the scene alone, without the back image that Render adds after it.
void CFieldMiniGame::RenderField()
{
    CObjectActionGame::Render();
}

// The key is a place in the grid and the piece is what lies there now, so the search goes through
// the contents. On a miss the result is null and the caller's key is left untouched.
CFieldMiniGame::TCell* CFieldMiniGame::FindCellOfPiece(int piece, TCellKey* key)
{
    for (auto& [cellKey, cell] : m_Cells)
    {
        if (cell.piece == piece)
        {
            if (key)
                *key = cellKey;
            return &cell;
        }
    }
    return nullptr;
}

// A piece counts as flying until Update empties the list, which includes the time after arrival
// while trails fade.
bool CFieldMiniGame::IsPieceFlying(int piece) const
{
    for (const TSwapEffect& effect : m_SwapEffects)
        if (effect.piece == piece)
            return true;
    return false;
}

// Deletes the sprites of every layer. Effects still in the list would be left pointing at deleted
// sprites, so callers must drop them first, as the destructor does.
void CFieldMiniGame::ClearCells()
{
    for (auto& [key, cell] : m_Cells)
        for (auto& [layer, sprite] : cell.layers)
            delete sprite;
    m_Cells.clear();
}

// Returns how many of the two pieces now lie in their own cell, from 0 to 2. A move that cannot be
// made also returns 0 and leaves m_MoveMade alone, but by then any earlier effects have been ended
// and the sound has been started.
int CFieldMiniGame::ApplyMove(int pieceA, int pieceB, const TMiniGameField& field)
{
    StopEffects();
    g_SoundManager.Play("mini_games_operations", false);
    m_SwapEffects.clear();
    const TGridMeasure grid = MeasureGrid(field);
    TCellKey keyA;
    TCellKey keyB;
    TCell* cellA = FindCellOfPiece(pieceA, &keyA);
    TCell* cellB = FindCellOfPiece(pieceB, &keyB);
    if (!cellA || !cellB || cellA == cellB || grid.side <= 0)
        return 0;
    // The contents change places while the keys stay, so the grid already holds the final
    // arrangement before the flight is shown.
    std::swap(cellA->piece, cellB->piece);
    std::swap(cellA->layers, cellB->layers);
    m_MoveMade = 1;
    int home = 0;
    for (const auto& [key, cell] : {std::pair<TCellKey, TCell*>(keyA, cellA), std::pair<TCellKey, TCell*>(keyB, cellB)})
    {
        const GridCell own = GridCellFromIndex(cell->piece, grid.columns, grid.rows);
        if (own.column == key.first && own.row == key.second)
            ++home;
    }
    const engVector origin = FieldPosition();
    const float side = static_cast<float>(grid.side);
    // With a side of 150 the cell (2, 1) lies 300 right of and 150 below the field's corner.
    const engVector posA = origin + engVector(side * static_cast<float>(keyA.first), side * static_cast<float>(keyA.second));
    const engVector posB = origin + engVector(side * static_cast<float>(keyB.first), side * static_cast<float>(keyB.second));
    const auto layer0 = [](TCell* cell) -> CSprite* {
        const auto it = cell->layers.find(0);
        return it == cell->layers.end() ? nullptr : it->second;
    };
    // After the swap cellA holds the picture that lay in the other cell, so that picture flies
    // from posB to posA, and the second effect runs the opposite way.
    AddSwapEffect(layer0(cellA), pieceA, posB, posA);
    AddSwapEffect(layer0(cellB), pieceB, posA, posB);
    return home;
}

void CFieldMiniGame::AddSwapEffect(CSprite* sprite, int piece, const engVector& from, const engVector& to)
{
    TSwapEffect effect;
    effect.sprite = sprite;
    effect.piece = piece;
    effect.start = from;
    effect.current = from;
    effect.target = to;
    // -1 stands for no trail, either because the game names no particle or because there is
    // nothing to draw; the other methods test for it before using the emitter.
    effect.emitter = m_ParticleName.empty() ? -1 : g_ParticleManager.CreateEmitter(m_ParticleName.c_str());
    if (effect.emitter >= 0)
    {
        // The emitter is placed before it is started, so the trail begins at the piece.
        g_ParticleManager.SetEmitterPosition(effect.emitter, from + m_TrailOffset, true);
        g_ParticleManager.StartEmitter(effect.emitter);
    }
    m_SwapEffects.push_back(effect);
}

void CFieldMiniGame::DrawSwapEffects()
{
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
    for (const TSwapEffect& effect : m_SwapEffects)
    {
        // The flying sprite is left out after arrival, but its trail is still drawn until Update
        // ends the effect.
        if (!m_EffectsArrived && effect.sprite)
            DrawSpriteTinted(effect.sprite, effect.current.x, effect.current.y, 0.0f, 1.0f, 1.0f, (alpha << 24) | 0xFFFFFFu);
        if (effect.emitter >= 0)
        {
            g_ParticleManager.SetEmitterPosition(effect.emitter, effect.current + m_TrailOffset, false);
            // Maps the progress from 0..100 onto 0..255; 50 gives 127.
            const int cap = static_cast<int>(m_EffectProgress * 2.55f);
            g_ParticleManager.RenderEmitter(effect.emitter, &cap, false);
        }
    }
}

// Destroys the emitters and returns how many there were, leaving the list itself to the caller.
// The handles become -1, so a second call destroys nothing and returns 0.
int CFieldMiniGame::StopEffects()
{
    int count = 0;
    for (TSwapEffect& effect : m_SwapEffects)
    {
        if (effect.emitter >= 0)
        {
            g_ParticleManager.DestroyEmitter(&effect.emitter);
            ++count;
        }
        effect.emitter = -1;
    }
    return count;
}

// Writes one entry per cell with its column, row and current piece. The caller must free the
// returned array with delete[].
char* CFieldMiniGame::Serialize()
{
    std::vector<TMiniGameFieldSerialize> cells;
    cells.reserve(m_Cells.size());
    for (const auto& [key, cell] : m_Cells)
        cells.push_back({key.first, key.second, cell.piece});
    return SerializeCells(cells);
}

// Reads into a local map and replaces m_SavedArrangement only after all checks pass, so a rejected
// text leaves the earlier arrangement as it was. Without a grid description the entries are taken
// unchecked.
bool CFieldMiniGame::Deserialize(const char* text)
{
    std::vector<TMiniGameFieldSerialize> cells;
    if (!DeserializeCells(text, &cells))
    {
        EngineLog("CFieldMiniGame game_n=%d: the saved state cannot be read; the game keeps its start", GetGameNumber());
        return false;
    }
    std::map<TCellKey, int> arrangement;
    const TMiniGameField* grid = FieldGrid();
    const int n = grid ? CellsPerSide(*grid) : 0;
    std::set<int> pieces;
    for (const TMiniGameFieldSerialize& cell : cells)
    {
        // A cell or piece outside the grid names nothing the game has.
        const bool inGrid = !grid || (cell.x >= 0 && cell.x < n && cell.y >= 0 && cell.y < n && cell.i >= 0 &&
                                      cell.i < n * n && pieces.insert(cell.i).second);
        // For a 3 x 3 grid x and y must be 0 to 2 and the piece 0 to 8. The insertion into the set
        // fails for a piece already seen, so a repeated piece is rejected as well.
        if (!inGrid)
        {
            EngineLog("CFieldMiniGame game_n=%d: the saved cell (%d, %d) piece %d is not in the grid; the saved state is "
                      "not used",
                      GetGameNumber(), cell.x, cell.y, cell.i);
            return false;
        }
        arrangement[{cell.x, cell.y}] = cell.i;
    }
    // Two entries for the same cell overwrite each other in the map, so nine entries with one cell
    // repeated leave 8 of 9 and are caught here, as are missing cells.
    if (grid && static_cast<int>(arrangement.size()) != n * n)
    {
        EngineLog("CFieldMiniGame game_n=%d: the saved state holds %d of the %d cells; it is not used", GetGameNumber(),
                  static_cast<int>(arrangement.size()), n * n);
        return false;
    }
    m_SavedArrangement = std::move(arrangement);
    return true;
}

void CFieldMiniGame::OpenHelpDialog(uintptr_t, void*)
{
    // The cast gives null for a missing control or one of another type, and then nothing opens.
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "minigame_help_dialog")))
        dialog->OpenDialog();
}
