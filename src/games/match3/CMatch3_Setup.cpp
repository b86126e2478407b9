// The level of the match-3 games: its description, parameters, rule set, chips and rebuilding.
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3_internal.h"
#include "games/match3/CMatch3WorldObject.h"

#include "games/hidden/hints/HintButton.h"

#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TTutorialEvents.h"

#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"

#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"

#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cmath>

using namespace match3;

namespace
{

} // namespace

// Sets up a match-3 board and deals it anew on demand. LoadDescription fills m_Words, and Init
// then reads the game's parameters, settles the rule set and calls SetupLevel, which turns the
// cell types into chips through MakeChip. The description has to be read first, because kinds,
// cell sizes and waits come from it. SwitchRuleSet and Reset go through SetupLevel again after
// moving the old chips to m_Removal. The parts share m_Chips, a map from cell number to chip, and
// the rule set number, which is also kept in the player's profile.
const char* const CMatch3::kGoalNames[kGoalCount] = {"scores",     "clear_cells",  "clear_cells_casual",
                                                     "find_objects", "accepted_cells_cnt", "fallen_cells",
                                                     "pair_cells",  "find_bonus",   "solve_all_problems"};

CMatch3::CMatch3(const TMatch3Rules& rules) : m_Rules(rules)
{
    m_Phase = rules.startPhase;
    m_BounceDelay = rules.startBounceDelay;
    m_HighlightAlpha = rules.highlightStart;
    m_CellHighlightAlpha = rules.highlightStart;
}

CMatch3::~CMatch3()
{
    UnbindGoalDisplays();
    for (int* id : {&m_HintAnim, &m_TrapAnim, &m_DividerAnim, &m_SpendArrow, &m_GunAnim})
        g_AnimationManager.Destroy(id, false);
    for (auto& [cell, animation] : m_CellAnimations)
        g_AnimationManager.Destroy(&animation, false);
    g_ParticleManager.DestroyEmitter(&m_BackFx);
    g_ParticleManager.DestroyEmitter(&m_BackFxUp);
    ReleaseBoosterAnimations();
    ReleaseControls();
    // The chips die with the fields; none may call back into a half-destroyed board.
    m_Chips.clear();
    // These pointers refer to chips but do not own them, so they are dropped before the registry
    // releases the objects made for this game.
    m_Hovered = m_Selected = m_SwapA = m_SwapB = m_Projectile = nullptr;
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    if (m_Rules.customCursor)
        SetHintButtonEnabledVisible(true, true);
}

int CMatch3::GoalKindFromName(const std::string& name)
{
    // The position in kGoalNames is the goal number, so the table must keep the order of the goal
    // constants: "scores" gives 0 and "solve_all_problems" gives 8. The comparison is exact; an
    // unknown or empty name gives kNoGoal.
    for (int i = 0; i < kGoalCount; ++i)
        if (name == kGoalNames[i])
            return i;
    return kNoGoal;
}

void CMatch3::Start(TGame* desc)
{
    // A fresh start must not deal the kinds of a saved board: SetupLevel looks at the saved matrix
    // only while this flag is set. RestoreFromSave sets it before it loads the description.
    m_Restoring = false;
    if (desc)
        LoadDescription(desc->path.c_str());
}

bool CMatch3::LoadDescription(const char* path)
{
    // The level is read into a local first, so a missing path or a failed read returns false with
    // the previous description, and all that was derived from it, left as it was.
    TWordsDesc read;
    if (!path || !*path || !LoadWordsDescription(path, &read)) {
        EngineLog("CMatch3 game_n=%d: cannot read the level %s", GetGameNumber(), path ? path : "(none)");
        return false;
    }
    m_Words = std::move(read);
    m_BoardCorner = m_Words.Puzzle.field_data.position;
    m_CellWidth = m_Words.width_segment;
    m_CellHeight = m_Words.height_segment;
    // Start and RestoreFromSave can both load a description for the same board, so the animation
    // of an earlier load is destroyed before its id is overwritten.
    g_AnimationManager.Destroy(&m_HintAnim, false);
    m_HintAnim = g_AnimationManager.Create(m_Words.hint_anim.c_str());
    g_AnimationManager.Play(m_HintAnim, false, false, false);
    m_FixedObjects.clear();
    // Kinds with a fixed place are remembered here so that OrdinaryKinds leaves them out and none
    // is dealt at random elsewhere.
    for (const TSpecialCounter& placed : m_Words.special_counters_pos)
        if (!placed.random)
            m_FixedObjects.insert(placed.type_name);
    // A failed read leaves these lists empty rather than half filled. RestoreFromSave compares its
    // saved matrices with their sizes, so a saved board with chips is then refused.
    if (!ReadMatrices()) {
        m_CellType.clear();
        m_ClearsDone.clear();
        m_BonusState.clear();
        m_BonusGuard.clear();
    }
    m_BackCounterSprite = g_WorldObjectRegistry.FindSprite(m_Words.back_counter_spt);
    m_PromptEffect = CWinkingEffect(g_WorldObjectRegistry.FindSprite("spt_prompt_cell"), 0.0f, 255.0f, 300.0f);
    const std::string* checks[5] = {&m_Words.back_counter_check_spt1, &m_Words.back_counter_check_spt2, &m_Words.back_counter_check_spt3,
                                    &m_Words.back_counter_check_spt4, &m_Words.back_counter_check_spt5};
    for (int i = 0; i < 5; ++i)
        m_CheckSprites[i] = g_WorldObjectRegistry.FindSprite(*checks[i]);
    g_AnimationManager.Destroy(&m_DividerAnim, false);
    g_AnimationManager.Destroy(&m_TrapAnim, false);
    m_DividerAnim = g_AnimationManager.Create(m_Words.divide_anim_arroy.c_str());
    g_AnimationManager.Play(m_DividerAnim, false, false, false);
    m_TrapAnim = g_AnimationManager.Create(m_Words.trap_anim.c_str());
    g_AnimationManager.Play(m_TrapAnim, false, false, false);
    m_DividerWait = RandomFloat(m_Words.divide_min_lim, m_Words.divide_max_lim);
    m_HintWait = RandomFloat(m_Words.prompt_time_min_limit, m_Words.prompt_time_max_limit);
    m_SpawnTimer = m_Words.time_spawn_period;
    return true;
}

void CMatch3::ReadParameters()
{
    m_Goal = GoalKindFromName(GetGameParam("game_accept"));
    // An empty goal name passes silently; only a name that is given but unknown is logged.
    if (m_Goal == kNoGoal && !GetGameParam("game_accept").empty())
        EngineLog("CMatch3 game_n=%d: goal \"%s\" is none of the nine: the level can only be left or lost", GetGameNumber(),
                  GetGameParam("game_accept").c_str());
    m_GoalTarget = GetGameParamInt("game_accept_param");
    // Out-of-range numbers are pulled to the nearest rule set: 7 becomes 4 and -2 becomes 0.
    m_RuleSet = std::clamp(GetGameParamInt("game_type"), 0, 4);
    m_NoSpawn = GetGameParamInt("no_spawn") != 0;
    m_ClickLimit = GetGameParamInt("click_limit");
    m_LevelReward = GetGameParam("bonus_artefact");
    // In this and the next two parameters 0 counts as not given and keeps the current value, so a
    // level cannot set a score factor to 0.
    if (const int v = GetGameParamInt("bonus_score_coeff"))
        m_BonusScoreCoeff = v;
    if (const int v = GetGameParamInt("one_counter_score"))
        m_OneCounterScore = v;
    if (const int v = GetGameParamInt("retry_score_coeff"))
        m_RetryScoreCoeff = v;
    m_DisableRotate = GetGameParamInt("disable_rotate") != 0;
}

// Reading and storing both build the key here, so they cannot drift apart. Player 1 on game 12
// gets "match3_rule_set:1:12"; changing the format would orphan the choices already kept in
// profiles.
std::string CMatch3::RuleSetKey() const
{
    // Per player and board: the inventory record's first value is the player's sub-location.
    return "match3_rule_set:" + std::to_string(g_CurrentPlayer) + ":" + std::to_string(GetGameNumber());
}

int CMatch3::StoredRuleSet() const
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return -1;
    const auto& kept = profile->m_SaveLocation.m_CountsByNameA;
    const auto it = kept.find(RuleSetKey());
    // -1 means that nothing is kept, either because there is no profile or because this board has
    // no entry. The lookup uses find, since indexing the map would add an entry of 0 and make it
    // look like a choice.
    return it == kept.end() ? -1 : it->second;
}

void CMatch3::StoreRuleSet(int ruleSet)
{
    // This changes only the profile in memory; Init and SwitchRuleSet call SaveProfileGame
    // afterwards. Without a profile the choice is dropped.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->m_SaveLocation.m_CountsByNameA[RuleSetKey()] = ruleSet;
}

void CMatch3::SaveProfileGame()
{
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->SaveLoadGame(false);
}

int CMatch3::Difficulty() const
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? std::clamp(profile->m_Settings.difficulty, 0, 3) : 0;
}

int CMatch3::GroupValue() const
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? std::clamp(profile->m_Settings.play_mode, 0, 3) : 0;
}

int CMatch3::MinimumSize() const
{
    if (!g_ProfileManager.GetCurrentProfile())
        return 100;
    // Both settings lie in 0 to 3, so the smallest match is 3 to 6 chips: a setting of 2 asks for
    // 5. Without a profile it is 100.
    return (m_Rules.minSizeFromDifficulty ? Difficulty() : GroupValue()) + 3;
}

bool CMatch3::Init()
{
    CPuzzleGame::Init();
    g_TutorialEvents.pairGameFirstPlayed = false;
    g_TutorialEvents.fallenGameFirstPlayed = false;
    m_SpeedFactor = 1.0f;
    m_SwapSpeedFactor = m_Rules.swapSpeedFactorAtInit;
    ReadParameters();
    // A choice the player already has for this board wins over the level's "game_type"; the
    // level's value is stored only when there is none yet. The clamp is needed because
    // SwitchRuleSet stores the number it is given before clamping it.
    const int stored = StoredRuleSet();
    if (stored == -1)
        StoreRuleSet(m_RuleSet);
    else
        m_RuleSet = std::clamp(stored, 0, 4);
    g_AnimationManager.Destroy(&m_SpendArrow, false);
    m_SpendArrow = g_AnimationManager.Create("arrow_spend");
    g_AnimationManager.Play(m_SpendArrow, false, false, false);
    // The rule set must be known by now, since a fresh gun board is dealt without chips. The chips
    // must exist before the next step, which moves them from their cells to where they fly in
    // from.
    SetupLevel();
    if (m_Rules.startFromCorners) {
        // A board of width 0 would otherwise divide by zero below.
        const int w = std::max(1, m_Words.width);
        for (auto& [cell, chip] : m_Chips)
            if (chip) {
                const int column = cell % w, row = cell / w;
                // Each chip starts just outside the corner nearest to its quarter of the board. On
                // an 8 by 8 board, column 3 and row 5 give (-10, 1034), the lower left.
                chip->SetPos(column < m_Words.width / 2 ? -10.0f : 1034.0f, row < m_Words.height / 2 ? -10.0f : 1034.0f);
                chip->alpha = 0.0f;
            }
    } else {
        m_GatherTargets.clear();
        for (auto& [cell, chip] : m_Chips)
            if (chip) {
                // MakeChip has put the chip on its cell's centre, so its position is the target
                // and has to be kept before SetPos overwrites it. Targets follow the map's order
                // and skip null chips, so an index here is not a cell number.
                m_GatherTargets.push_back(chip->position);
                const float angle = RandomFloat(0.0f, 6.2831855f);
                // The chips start on a circle of radius 512 around (512, 384), the middle of the
                // 1024 by 768 field. Angle 0 gives (1024, 384), on the right edge.
                chip->SetPos(512.0f + 512.0f * std::cos(angle), 384.0f + 512.0f * std::sin(angle));
            }
    }
    m_GunRows = m_Words.gun_default_strings - 1;
    // Goal counters that already exist are kept with their counts; the "finds" list is parsed only
    // when there are none.
    if (m_GoalCounters.empty())
        ParseFindList(GetGameParam("finds"));
    BindGoalDisplays();
    const std::string skip = GetGameParam("skip_types");
    static const char* const kWords[4] = {"classic", "group", "spend", "stretch"};
    std::vector<int> offered;
    // The index in kWords is the rule set number, and a word found anywhere in the text rules that
    // set out. With "group spend" the sets 0 and 3 remain on offer.
    for (int i = 0; i < 4; ++i)
        if (skip.find(kWords[i]) == std::string::npos)
            offered.push_back(i);
    // A rule set that is not on offer is replaced by a random one that is, and the new choice is
    // stored. If all four words are skipped, the list is empty and the current set stays.
    if (!offered.empty() && std::find(offered.begin(), offered.end(), m_RuleSet) == offered.end()) {
        m_RuleSet = offered[static_cast<size_t>(RandomInt(0, static_cast<int>(offered.size()) - 1))];
        StoreRuleSet(m_RuleSet);
    }
    BindControls();
    g_SoundManager.Play("level_start", false);
    NoteMatch3LevelStart(m_Goal == kPairCells, m_Goal == kFallenCells);
    m_NoActiveCellSprites.clear();
    // One sprite is added per special bonus, in the same order, so an index into one list fits the
    // other.
    for (const TBonusesSpecArray& special : m_Words.bonus_special_array)
        m_NoActiveCellSprites.push_back(g_WorldObjectRegistry.FindSprite(special.no_active_cell_spt));
    m_BorderSprite = g_WorldObjectRegistry.FindSprite(m_Words.border_spt);
    m_DynamicBorderSprite = g_WorldObjectRegistry.FindSprite(m_Words.dynamic_border_spt);
    SaveProfileGame();
    g_SceneCamera.offsetX = m_Words.start_origin.x;
    // The vertical offset is kept with its sign turned, so a board point becomes a screen point by
    // x - offsetX and y + offsetY. A start origin of (100, 50) gives 100 and -50 and shows that
    // point at (0, 0).
    g_SceneCamera.offsetY = -m_Words.start_origin.y;
    if (m_Rules.backgroundEffects) {
        m_BackFx = g_ParticleManager.CreateEmitter(m_Words.back_fx.c_str());
        m_BackFxUp = g_ParticleManager.CreateEmitter(m_Words.back_fx_up.c_str());
        if (m_BackFx != -1)
            g_ParticleManager.SetEmitterPosition(m_BackFx, m_Words.back_fx_pos, true);
        if (m_BackFxUp != -1)
            g_ParticleManager.SetEmitterPosition(m_BackFxUp, m_Words.back_fx_up_pos, true);
    }
    return true;
}

int CMatch3::KindIndexOf(const std::string& name) const
{
    const auto& list = m_Words.random_objects;
    // The index is what Serialize writes for each cell, so the order of random_objects is part of
    // the saved board's meaning.
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string> CMatch3::OrdinaryKinds() const
{
    std::vector<std::string> kinds;
    const auto& list = m_Words.random_objects;
    // With this rule a higher difficulty drops names from the front of the list: difficulty 2
    // starts at the third name. The result may be empty, and callers have to cope with that.
    const size_t from = m_Rules.kindsFromDifficulty ? static_cast<size_t>(Difficulty()) : 0;
    for (size_t i = from; i < list.size(); ++i) {
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(list[i]);
        if (!desc || desc->artefact || desc->fallen_down || desc->wall || desc->hard_blocked || m_FixedObjects.count(list[i]))
            continue;
        kinds.push_back(list[i]);
    }
    return kinds;
}

// Makes a chip on the cell's centre, fully transparent, but does not enter it in a map: the caller
// decides between m_Chips and m_SpecialObjects. Null comes back without a field, for an empty
// name, or when the object made is not a match-3 chip.
CMatch3WorldObject* CMatch3::MakeChip(const std::string& name, int cell)
{
    if (!m_Field || name.empty())
        return nullptr;
    CWorldObject* made = g_WorldObjectRegistry.CreateObject(name.c_str(), 2, m_Field, 0, false);
    CMatch3WorldObject* chip = dynamic_cast<CMatch3WorldObject*>(made);
    if (!chip) {
        // An object of another class already exists in the field, so it has to be deleted here; no
        // caller would learn of it.
        if (made)
            g_WorldObjectRegistry.DeleteObject(made);
        return nullptr;
    }
    AttachSpecialEffect(chip);
    const int raw = GetRawCellType(cell);
    // A blocked or hard-blocked cell that still needs clearing gets no rolled effect; once it is
    // cleared, new chips there can have one.
    if (!((raw == kBlocked || raw == kHardBlocked) && GetRemainingClears(cell) > 0))
        RollSpecialEffect(chip);
    chip->kindIndex = KindIndexOf(name);
    chip->SetIdleDelayRange(m_Words.min_time_limit, m_Words.max_time_limit);
    chip->alpha = 0.0f;
    const engVector at = GetCellCentre(cell);
    chip->SetPos(at.x, at.y);
    chip->RestartIdleDelay();
    if (!m_Words.accept_particle.empty())
        chip->AttachEmitter(m_Words.accept_particle);
    return chip;
}

// Works out a kind name for each cell before making any chip, because the test against ready-made
// lines looks at neighbouring names. Special and placed cells come first, then ordinary ones, and
// last a saved board's kinds replace the dealt ones.
void CMatch3::SetupLevel()
{
    if (!m_Field || !g_WorldObjectRegistry.FindField(m_Field->m_Id))
        m_Field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, this);
    // Clearing the maps only lets go of the pointers and deletes no chip. SwitchRuleSet therefore
    // copies the live ones to m_Removal before it calls this method.
    m_Chips.clear();
    m_SpecialObjects.clear();
    m_HardBlockedCells.clear();
    if (m_Restored)
        m_GunRows = 0;
    const int cells = CellCount();
    const int w = std::max(1, m_Words.width);
    std::vector<std::string> kinds(static_cast<size_t>(cells));
    auto typeOf = [&](int cell) {
        const int raw = GetRawCellType(cell);
        // A special cell with no clears left is dealt like a plain one. The range test relies on
        // the cell types from kBlocked to kWall standing next to each other.
        return raw >= kBlocked && raw <= kWall && GetRemainingClears(cell) == 0 ? static_cast<int>(kPlain) : raw;
    };
    for (int cell = 0; cell < cells; ++cell) {
        const int raw = GetRawCellType(cell);
        if (raw <= 0 || raw == kHole)
            continue;
        std::vector<std::string> candidates;
        if (raw == kBlocked || raw == kHardBlocked || raw == kWall || raw == kDrop || raw == kArtefact)
            for (const std::string& name : m_Words.random_objects) {
                const THidingObjectDesc* d = g_WorldObjectRegistry.FindDescByName(name);
                if (!d)
                    continue;
                // Each special cell type takes only kinds with the matching flag. A falling kind
                // that is also an artefact goes to artefact cells, not to drop cells.
                if ((raw == kBlocked && d->blocked) || (raw == kHardBlocked && d->hard_blocked) || (raw == kWall && d->wall) ||
                    (raw == kDrop && d->fallen_down && !d->artefact) || (raw == kArtefact && d->artefact))
                    candidates.push_back(name);
            }
        if (!candidates.empty())
            kinds[static_cast<size_t>(cell)] = candidates[static_cast<size_t>(RandomInt(0, static_cast<int>(candidates.size()) - 1))];
        // A placed counter overrides the random pick, and the last entry for a cell wins. Holes
        // and cells of type 0 or below were skipped above, so an entry for one of them has no
        // effect.
        for (const TSpecialCounter& placed : m_Words.special_counters_pos)
            if (GetCellIndex(placed.x, placed.y) == cell)
                kinds[static_cast<size_t>(cell)] = placed.type_name;
    }
    const std::vector<std::string> ordinary = OrdinaryKinds();
    auto kindAt = [&](int column, int row) -> const std::string* {
        const int cell = GetCellIndex(column, row);
        return cell < 0 ? nullptr : &kinds[static_cast<size_t>(cell)];
    };
    for (int cell = 0; cell < cells; ++cell) {
        const int type = typeOf(cell);
        if (!kinds[static_cast<size_t>(cell)].empty() || type <= 0 || type == kHole)
            continue;
        const int column = cell % w, row = cell / w;
        std::vector<const std::string*> candidates;
        for (const std::string& kind : ordinary) {
            int column2 = 0, row2 = 0;
            for (int d : {-2, -1, 1, 2}) {
                const std::string* v = kindAt(column, row + d);
                if (v && *v == kind)
                    ++column2;
                const std::string* h = kindAt(column + d, row);
                if (h && *h == kind)
                    ++row2;
            }
            // A line of three through this cell needs two equal chips within two cells of it, so
            // fewer than two in column and row rules it out. The test is stricter than necessary:
            // in A B ? C A, kind A is refused too. If no kind passes, the cell stays empty.
            if (column2 < 2 && row2 < 2)
                candidates.push_back(&kind);
        }
        if (!candidates.empty())
            kinds[static_cast<size_t>(cell)] = *candidates[static_cast<size_t>(RandomInt(0, static_cast<int>(candidates.size()) - 1))];
    }
    const std::vector<int>& saved = m_Serialize.objects_matrix;
    // The saved kinds are used only if there is one for each cell; otherwise the freshly dealt
    // names stand.
    const bool useSaved = m_Restoring && static_cast<int>(saved.size()) == cells;
    for (int cell = 0; cell < cells; ++cell) {
        std::string name = kinds[static_cast<size_t>(cell)];
        if (name.empty())
            continue;
        if (useSaved) {
            const int kind = saved[static_cast<size_t>(cell)];
            if (kind >= 0 && kind < static_cast<int>(m_Words.random_objects.size()))
                name = m_Words.random_objects[static_cast<size_t>(kind)];
            else if (m_Rules.savedEmptyStaysEmpty || m_RuleSet == kGun)
                continue;
        } else if (m_RuleSet == kGun) {
            continue;
        }
        const int raw = GetRawCellType(cell);
        // Noted before the fill flag is tested, so a hard-blocked cell is listed even if it gets
        // no chip now.
        if (raw == kHardBlocked)
            m_HardBlockedCells.push_back(cell);
        // An empty flag list means that no cell is held back; otherwise a 0 leaves the cell
        // without a chip.
        if (!m_FillFlag.empty() && m_FillFlag[static_cast<size_t>(cell)] == 0)
            continue;
        CMatch3WorldObject* chip = MakeChip(name, cell);
        if (!chip)
            continue;
        m_Chips[cell] = chip;
        SetResting(cell, chip);
        if (raw > 0 && raw != kHole && GetRemainingClears(cell) > 0) {
            // Index 0 means no second object. Otherwise the first entry with the same index
            // supplies one, which shares the cell with the chip and is therefore kept in its own
            // map.
            const int index = m_SpecialIndex[static_cast<size_t>(cell)];
            for (const TSpecialObjectUp& up : m_Words.special_objects_up)
                if (index != 0 && up.index == index) {
                    if (CMatch3WorldObject* second = MakeChip(up.name, cell)) {
                        second->specialObject = true;
                        m_SpecialObjects[cell] = second;
                        SetCellChipState(cell, chip, chip->GetState(), chip->variant);
                    }
                    break;
                }
        }
    }
}

// Puts one new chip on a cell, of a random ordinary kind if the name is empty. It does not test
// for lines as SetupLevel does, so the chip may complete one. The map entry is overwritten, so the
// cell should hold no live chip; null means nothing was made.
CMatch3WorldObject* CMatch3::SpawnChip(int cell, const std::string& name)
{
    std::string kind = name;
    if (kind.empty()) {
        const std::vector<std::string> ordinary = OrdinaryKinds();
        if (ordinary.empty())
            return nullptr;
        kind = ordinary[static_cast<size_t>(RandomInt(0, static_cast<int>(ordinary.size()) - 1))];
    }
    CMatch3WorldObject* chip = MakeChip(kind, cell);
    if (!chip)
        return nullptr;
    m_Chips[cell] = chip;
    SetResting(cell, chip);
    return chip;
}

void CMatch3::SwitchRuleSet(int ruleSet)
{
    if (m_Rules.skipsSameRuleSet && ruleSet == m_RuleSet)
        return;
    m_BoardSettled = false;
    if (m_Rules.skipsSameRuleSet)
        m_Restoring = false;
    m_RestartPending = false;
    m_Serialize.current_clicks = 0;
    StoreRuleSet(ruleSet);
    SaveProfileGame();
    m_Selected = nullptr;
    // A shot that has not landed is not in m_Chips, so the removal list below would miss it.
    if (IsChipAlive(m_Projectile))
        g_WorldObjectRegistry.DeleteObjectLater(m_Projectile);
    m_Projectile = nullptr;
    m_Flying = false;
    m_Points = true;
    // -1 stands for no chip, so SetupLevel cannot deal the old board's kinds again.
    std::fill(m_Serialize.objects_matrix.begin(), m_Serialize.objects_matrix.end(), -1);
    m_Removal.clear();
    for (auto& [cell, chip] : m_Chips)
        if (IsChipAlive(chip))
            m_Removal[cell] = chip;
    // A second object shares its cell with a chip, so the cell number is already taken as a key.
    // Counting from 10000 keeps the two apart as long as boards have fewer cells than that.
    int key = 10000;
    for (auto& [cell, special] : m_SpecialObjects)
        if (IsChipAlive(special))
            m_Removal[key++] = special;
    m_RuleSet = std::clamp(ruleSet, 0, 4);
    ClearHint();
    // Has to happen before SetupLevel, which deals the special cells by their remaining clears.
    std::fill(m_ClearsDone.begin(), m_ClearsDone.end(), 0);
    m_Phase = kFly;
    for (auto& [name, counter] : m_GoalCounters)
        counter.first = 0;
    m_BoardScore = 0;
    GameServices().ResetScore();
    SetupLevel();
    g_SoundManager.Play("change_game_type", false);
}

void CMatch3::Reset()
{
    if (m_Rules.skipsSameRuleSet) {
        // The full game's replay always rebuilds.
        const int ruleSet = m_RuleSet;
        // No rule set has the number -1, so SwitchRuleSet does not take this for a switch to the
        // same set and return early. It then puts the real number back.
        m_RuleSet = -1;
        SwitchRuleSet(ruleSet);
        return;
    }
    CPuzzleGame::Reset();
}

DEFINE_GAME_CREATOR(CMatch3)
