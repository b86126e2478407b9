// CTemplateMiniGame: the base of the data-driven mini-games. Its "TWordsDesc" description lists
// the elements ("Sprites_Desc_States"), each with sprite lists for five looks, an id, a mutex
// (a group number) and a position relative to the field origin (the "Puzzle" grid's position).
// The template resolves the elements' sprites at every load, keeps an id map, short particle
// effects on elements, draws the elements, stores IsSolved in the solved flag every update
// (unless the description asks for a check button), and saves and restores through Serialize /
// Deserialize. A game is built with its row (TMiniGameRow) and hands the frame to the template:
// Update runs the gates, the click edge, the pick and hover in game time and calls the game's
// Step, its rule; Render draws the elements and the game's extras; Serialize and Deserialize
// keep what KeepState lists; see README.md. Game thread only.
#pragma once

#include "engine/engDrawHelpers.h"
#include "games/framework/CFindWords.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TClickEdge.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TFixedStep.h"
#include "games/framework/TLoopSound.h"
#include "games/framework/TMiniGameRow.h"
#include "games/framework/TMiniInput.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStartDelay.h"
#include "games/framework/TStartLayout.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TStateKeeper;
struct TSpriteStates;

// The values of an element's mode and prevMode.
enum ElementMode : int
{
    kElementNormal = 0,
    kElementOver = 1,
    kElementPressed = 2,
    kElementFinished = 3,
    kElementLatched = 5,
    kElementError = 6,
};

class CTemplateMiniGame : public CFindWords
{
public:
    // The frame by the row, which must outlive the game (a constant of the game's file).
    explicit CTemplateMiniGame(const TMiniGameRow& row) : CFindWords(&row), m_Row(&row) {}
    // Destroys the two game emitters, the "particle_effect" emitter and the elements' emitters;
    // the loop sound stops.
    ~CTemplateMiniGame() override;

    // The frame (field step, modal freeze, start delay, edge, pick and hover, Step, the solved
    // flag, the hint button).
    int Update(float dt) override;
    // The field first when asked, DrawBeneath, the elements by the row's looks and DrawExtras.
    void Render() override;
    bool IsFinished() override { return m_Solved; }
    bool IsWon() override { return m_Solved; }
    bool GetBackImage(CSprite** sprite, engVector* point) override;
    void SaveState(TSaveSubLocation& record) override;
    // Load -> Deserialize -> solved = the read text was written solved, or IsSolvedPlayable;
    // the read's answer.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    bool ResetsSolvedOnOpen() override { return m_Words.CheckButtonNeed; }
    // The word game's load, the element resolve (also when the load failed) and the over-back
    // picture; the load's answer. The emitters of an earlier load are freed first.
    bool LoadDescription(const char* path) override;
    // Nothing hovered, the delay renewed and the loop sound stopped when the row says so, then
    // ResetPlay.
    void Reset() override;
    // The game's finish-the-move steps, then what KeepState lists in the row's container, its
    // root marked solved="1" while the game is solved; null without a container.
    char* Serialize() override;
    // The saved text's root is marked solved.
    static bool IsMarkedSolved(const char* text);
    // False (nothing changed) for a text that is not the row's container or a row that reads
    // nothing back; otherwise KeepState reads the saved values, checked, and true unless the
    // game refused the text as a whole (TStateKeeper::Refuse); a text marked solved
    // (IsMarkedSolved) raises the solved flag.
    bool Deserialize(const char* text) override;
    // The template keeps no cells: nothing to deal.
    void InitCells() override {}
    // The start layout (ResetPlay's) kept again, now that the game's own load has placed, turned
    // and set its elements.
    void DescriptionLoaded() override;

    // The hooks, in their order.
    // The game's win. Default: the solved flag, which the game's Step sets.
    virtual bool IsSolved() { return m_Solved; }
    // The element under the point by its mask, else its chosen look, opaque there (its parents'
    // offset added); null for none. Null `element`: the template's search of every element
    // (loose ones first).
    TSpriteStates* HitTestElement(const engVector& point, TSpriteStates* element);
    // A point `offset` from the element's own position lies off its hit picture however the
    // picture turns about that position (with a margin for rounding): no need to undo its turn.
    bool IsBeyondTurnedHit(const TSpriteStates& element, const engVector& offset) const;
    virtual void SetElementCursor(TSpriteStates* element);
    // The cursor of that name for this game and the scene under it; nothing for an empty name or
    // one the cursor table does not know.
    void SetCursorByName(const std::string& name);
    // The cursor of that index in the cursor table (-1 none) for this game and the scene under it.
    void SetCursorIndex(int cursor);
    // The cross-faded looks (by mode) leave out the elements this refuses (the game draws them
    // itself in its extras, or not at all). Chosen looks leave an element out in DrawElement
    // instead.
    virtual bool IsElementDrawn(int) { return true; }
    virtual TSpriteStates* SetElementState(TSpriteStates* element, unsigned state);

    // The game's rule for one frame, dt in seconds; `input.open` tells whether it may act on
    // input. Default: nothing.
    virtual void Step(const TMiniInput&, float) {}
    // A window of the game's own over it (a help page) holds the frame past the modal freeze:
    // nothing runs, the start delay waits and the click edge starts afresh.
    virtual bool HoldsFrame() { return false; }
    // Puts the play back to its start (Reset's part of the game). Default: the start layout.
    virtual void ResetPlay();
    // Lists what the game keeps, for writing and for reading (TStateKeeper). Default: nothing.
    virtual void KeepState(TStateKeeper&) {}
    // A move that must end before the state is written (a glide, a movie): Serialize then runs
    // Step on a closed input at the row's finishStep until it ends, at most kFinishSteps times.
    virtual bool IsMidMove() { return false; }
    // Those steps: Step on a closed input saying `finishing` while IsMidMove, at most
    // kFinishSteps times (Serialize's first part; a game writing its own text calls it first).
    void FinishMove();
    // Which of the numbered elements the row's pick may find (a role); default all. Asked only
    // of an element under the pointer, so it answers from the element and the play alone.
    virtual bool IsPickable(const TSpriteStates&) { return true; }
    // Hover by role: the picked elements that hover.
    virtual bool HoversByRole(const TSpriteStates&) { return true; }
    // The pick by the game (EPointerPick::ByGame): the index of the element under the point;
    // -1 for none. Default: none.
    virtual int PickByGame(const engVector&) { return -1; }
    // How hover and a restored look set an element's look (state index). Default:
    // SetElementState.
    virtual void SetLook(TSpriteStates& element, int look);
    // The looks drawn by the game (the row's looks ByGame): the elements the default Render
    // draws, in drawing order (it is handed empty); false: every element in list order (the
    // default), `order` unread.
    virtual bool DrawOrder(std::vector<int>&) { return false; }
    // The looks drawn by the game: an order it keeps itself between frames, drawn as DrawOrder's
    // would be (DrawElement leaves it as it is); null (the default): DrawOrder's.
    virtual const std::vector<int>* KeptDrawOrder() { return nullptr; }
    // The looks drawn by the game: element `index`, drawn by the default Render in its turn of
    // the order. Default: its chosen look (DrawChosenLook). A game draws what lies under the
    // element before its look and what lies over it after, in this call; it leaves the element
    // out by drawing no look, and draws it otherwise (another sprite, place, scale or opacity)
    // by DrawLook with a look of its own.
    virtual void DrawElement(int index) { DrawChosenLook(index); }
    // In list order (DrawOrder false), only these elements' turns call DrawElement; the others
    // are drawn by their chosen look as the plain loop draws them. For a game whose hook draws
    // something for a few elements only; set after the template's load, which forgets it (every
    // element's turn then calls the hook).
    void HookOnlyElements(std::vector<int> indices);
    // The kit's look of element `index`: entry 0 of its "States" sprites, shown ("visible", or
    // every element with the row's drawHidden), at the field origin plus its position (its
    // parents' added), turned by its angle when the row says so, scale 1; false when it has
    // none to draw.
    bool ChosenLook(int index, TElementLook& look) const;
    // Draws a look (nothing without a sprite) white with the smaller of its alpha and the game's.
    void DrawLook(const TElementLook& look) const
    {
        // Inline: the games' DrawElement draws one look per element and frame. It runs within
        // Render, whose tint of this frame is the game's alpha's.
        if (look.sprite)
            DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, look.scale, look.scale,
                             look.alpha < m_Alpha ? WhiteWithAlpha(look.alpha) : m_LookTint);
    }
    // Draws element `index` by its chosen look, as the row's plain loop does (in Render: the
    // game's tint is taken once a frame).
    void DrawChosenLook(int index) const
    {
        const TSpriteStates* e = ElementAt(index);
        if (e && !e->statesSprites.empty() && (e->visible || m_Row->drawHidden))
            DrawShownLook(*e);
    }
    // Drawn before the elements by the default Render.
    virtual void DrawBeneath() {}
    // Drawn after the elements by the default Render.
    virtual void DrawExtras() {}

    static constexpr float kFinishStep = 1.0f / 60.0f;
    static constexpr int kFinishSteps = 600;

    // Load and effects.
    void ResolveElements();
    bool StartElementEffect(const engVector& point, TSpriteStates* element);
    bool StartElementHighlight(const engVector& point, TSpriteStates* element);
    // The effects those started, each advanced by dt; one no longer active leaves the list.
    void AdvanceRunningEffects(float dt);
    // Frees every element's emitters and the running effects.
    void StopElementEffects();
    // The row's element effects (EElementEffects): every element's "particle_fx" made, placed
    // and started; nothing for a row without them. Load and Reset call it.
    void StartRowEffects();
    // An OnEvent row's effect of the element: its "particle_fx", or with `highlight` its
    // "particle_fx_highlight", made when first asked, placed on the element and started again;
    // false for an element or effect that is none.
    bool StartRowEffect(int index, bool highlight);
    // Every started row effect stopped at once (its particles gone), kept for a later start.
    void StopRowEffects();
    // Some started row effect still runs or has live particles.
    bool AnyRowEffectActive() const;

    // Element helpers.
    std::vector<TSpriteStates>& Elements() { return m_Words.Sprites_Desc_States; }
    TSpriteStates* GetElementById(int id);
    TSpriteStates* FindElementByMutex(int value);
    CSprite* GetCurrentSprite(TSpriteStates* element);
    void ShowElementDialog(TSpriteStates* element);
    static engVector RotatePointAround(const engVector& centre, const engVector& point, float angle);
    static float GetVectorAngle(const engVector& v);
    // The index of the topmost element (searched from the last) that the filter takes and whose
    // look lies under the point (design units) once its turn is undone: the point is turned
    // back about the field origin plus the element's absolute position (its parents' added) by
    // its angle, then HitTestElement (its mask, else its chosen look, opaque under the point).
    // -1 when none. The row's pick is this search. The conveyor game's HitTestPieces, and the
    // node, piece and card searches made as it is, are this search with the default filter.
    int FindElementAtRotated(const engVector& point, const TElementFilter& filter = {});
    // The sprite of a look (mode) at the element's frame; null for a mode without a look.
    CSprite* SpriteOfMode(const TSpriteStates& element, int mode) const;
    // The sprite a hit test of the element uses at its frame (its mask first); null when none.
    CSprite* HitSprite(const TSpriteStates& element) const;
    // The sprite placed at `place` (its anchor subtracted) is opaque under the point: the point
    // lies in the sprite's region and the region's pixel of the texture there is opaque.
    static bool IsOpaqueAt(CSprite* sprite, const engVector& place, const engVector& point);
    // Loose: "position" at least "min_length" from "need_position".
    static bool IsLoose(const TSpriteStates& element);
    // Past the start delay with no dialog holding the game (the frame's input is open), for the
    // games' reports.
    bool IsTakingInput() const;
    // The row the game was built with.
    const TMiniGameRow* Row() const { return m_Row; }
    // The game's looping sound: stopped with the game, and at Reset where the row's
    // loopStopsAtReset says so.
    TLoopSound& LoopSound() { return m_LoopSound; }
    const TLoopSound& LoopSound() const { return m_LoopSound; }
    // Element handles: the element at an index of the element list (null outside it), and the
    // index of an element of the list (-1 for null or another list's).
    TSpriteStates* ElementAt(int index)
    {
        std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
        return index >= 0 && static_cast<size_t>(index) < elements.size() ? &elements[static_cast<size_t>(index)] : nullptr;
    }
    const TSpriteStates* ElementAt(int index) const { return const_cast<CTemplateMiniGame*>(this)->ElementAt(index); }
    int IndexOf(const TSpriteStates* element) const
    {
        const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
        if (!element || elements.empty() || element < elements.data() || element >= elements.data() + elements.size())
            return -1;
        return static_cast<int>(element - elements.data());
    }
    // The element the kit's hover holds (the one under the pointer at the last open frame);
    // -1 for none, and after every load and Reset.
    int HoveredIndex() const { return m_Hovered; }
    // The element under the point by the row's pick; -1 for none.
    int PickElementAt(const engVector& point);
    // The game's two emitters ("user_particle1", "user_particle2") by dt.
    void AdvanceGameEmitters(float dt);
    // The last load read the description (a game without one must not count as won).
    bool IsDescriptionLoaded() const { return m_DescriptionLoaded; }
    // The game's own test, for a description read and holding elements: an empty or unread one
    // is never won, whatever its rule says of no elements. Every solved flag is set from it.
    bool IsSolvedPlayable();
    // The description loaded with elements: a game that can be played, and solved.
    bool HasPlayableLoad() const;

    float m_OverlayAlpha = 0.0f;
    float m_EffectDuration = 0.0f;
    std::map<int, TSpriteStates*> m_IdMap;
    // (emitter handle, seconds left)
    std::list<std::pair<int, float>> m_RunningEffects;
    CSprite* m_MaskBoilerSprite = nullptr;
    TStartLayout<TWordsDesc> m_StartLayout;
    TFixedStep m_FixedStep;

protected:
    bool m_DescriptionLoaded = false;
    void RebuildIdMap();
    void DestroyGameEmitters();
    // The start layout back (elements and bound members), effects gone.
    void RestoreStartLayout();
    // The kit's hover lets go of its element without touching its look (an element that left
    // play is not set idle once the pointer is elsewhere).
    void ForgetHover() { m_Hovered = -1; }

private:
    // The template's parts of the row's frame (TMiniFrame, run by Update).
    friend class TMiniFrame;
    void FrameField(float dt) final;
    bool FrameHeld() final { return HoldsFrame(); }
    void FrameAim(TMiniInput& input) final;
    // Inline: the frame runs it on every update.
    void FrameStep(const TMiniInput& input, float dt) final
    {
        Step(input, dt);
        if (!m_RowEffects.empty() && (input.open || m_Row->effects == EElementEffects::OnEvent)) [[unlikely]]
            AdvanceRowEffects(dt);
        if (!m_Words.CheckButtonNeed && m_Row->solvedAfterStep)
            m_Solved = IsSolvedPlayable();
    }
    bool FrameSolved() final { return m_Solved; }
    // HitTestElement's search of every element.
    TSpriteStates* HitTestEveryElement(const engVector& point);
    // The search of FindElementAtRotated, with or without the turn undone.
    int FindElementAt(const engVector& point, const TElementFilter& filter, bool turned);
    void HoverByLook(int under);
    // Chosen looks: those of elements [from, to) in list order, without the game's hooks.
    void DrawChosenLooks(int from, int to);
    template <bool kEffects>
    void DrawChosenLooksOf(int from, int to);
    // The chosen look of an element that has one to show; inline, as the games' DrawElement
    // draws it once per element and frame.
    void DrawShownLook(const TSpriteStates& element) const
    {
        CSprite* sprite = element.statesSprites.front();
        if (!sprite)
            return;
        engVector at = element.position;
        if (element.parentElement)
            element.GetAbsolutePosition(at);
        const engVector place = m_Puzzle.field_data.position + at;
        DrawSpriteTinted(sprite, place.x, place.y, m_Row->drawTurned ? element.angle : 0.0f, 1.0f, 1.0f, m_LookTint);
    }
    // Looks drawn by the game: DrawOrder, then DrawElement for each (and the row's effect of each,
    // when some element has one).
    void DrawGameLooks();
    template <bool kEffects>
    void DrawGameLooksOf();
    // The row's effect of element `index` in its turn, after its look (shown elements only);
    // `place` is its place on the design screen when the caller has it.
    void DrawRowEffect(int index, const engVector* place = nullptr) const;
    // The row's element effects by dt.
    void AdvanceRowEffects(float dt);
    // The template's two passes of cross-faded looks by mode.
    void DrawModeLooks();

    const TMiniGameRow* m_Row = nullptr;
    TLoopSound m_LoopSound;
    int m_Hovered = -1;
    // The default Render's order, kept between frames.
    std::vector<int> m_DrawOrder;
    // HookOnlyElements: whether it holds since the last load, and its elements.
    bool m_HookSome = false;
    std::vector<int> m_HookedElements;
    // The elements whose row effect runs (StartRowEffects), in list order.
    std::vector<int> m_RowEffects;
    // The game's tint of this frame's chosen looks (Render takes it).
    uint32_t m_LookTint = 0xFFFFFFFFu;

    // The game's declarations for the test hook (DeclareReport), made at the first question.
    std::unique_ptr<TReportSheet> m_ReportSheet;

public:
    // What the game tells the test hook's questions, bound to its state (TReportSheet), declared
    // once, at the first question. Default: nothing.
    virtual void DeclareReport(TReportSheet&) {}
    // The test hook's answers (CBaseGame::ReportForTests): the declared answers, else the kit's
    // "elements" and "pieces".
    std::string ReportForTests(const std::string& question) override;
};
