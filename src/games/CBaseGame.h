// CBaseGame: the base of every game the game-flow controller runs. It keeps the game's
// description (not owned), its parameters, scale, alpha and finished flag, the values the
// profile stores, and the list of flying objects that it advances, draws and retires. The
// virtual operations give the base answers of a game with no play of its own: no board layout,
// nothing consumed, never won or lost, no find list. Game thread only.
#pragma once

#include "data/IStoredGame.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

class CSpriteEffectCurveFly;
class CWorldObject;
struct TGame;
struct TSaveSubLocation;

class CBaseGame : public IStoredGame
{
public:
    CBaseGame() = default;
    // Deletes the flights still in the list.
    ~CBaseGame() override;
    CBaseGame(const CBaseGame&) = delete;
    CBaseGame& operator=(const CBaseGame&) = delete;

    // Called by the flow after the description is set and the game started.
    virtual void Init() {}
    virtual bool UsesBoardLayout() { return false; }
    // Per-frame play (dt in seconds); counts the elapsed time.
    virtual void Update(float dt);
    virtual void Render() {}
    virtual void RenderUnderlay() {}
    virtual bool IsFinished() { return m_Finished; }
    // True when the current click belongs to the game's board.
    virtual bool ConsumesClick() { return false; }
    virtual void HideExitArrow(bool) {}
    virtual void Restart() {}
    virtual bool ShowSolved() { return true; }
    virtual void RotateField(bool) {}
    // Seconds left of the game's time limit, never below 0; 0 without a limit.
    virtual float GetSecondsLeft() { return 0.0f; }
    virtual void SetDescription(TGame* desc);
    virtual bool CanSkip() { return false; }
    virtual bool GetScrollSnap(float*) { return false; }
    virtual void ShowMoveLocation() {}
    virtual void Reset() {}

    // Called every frame in the running states, also while the game does not get Update:
    // advances the flights and retires the landed ones.
    virtual void UpdateAlways(float dt);
    virtual void UpdateInactive(float) {}
    virtual bool IsWon() { return false; }
    virtual bool IsLost() { return false; }
    virtual bool IsFieldShown() { return false; }
    // A fresh start from the description.
    virtual void Start(TGame* desc);
    virtual void SetParams(const std::vector<std::string>& params) { m_Params = params; }
    virtual void SetSecondsLeft(float) {}
    // False in the base: nothing is restored and the flow starts the game instead.
    virtual bool RestoreFromSave(TSaveSubLocation&, bool) { return false; }
    virtual void SetFinished(bool finished) { m_Finished = finished; }
    virtual void RebindObjects() {}
    virtual void ApplyInventoryAfterGame(int) {}
    // The game performs the object's current-state action; nothing in the base.
    virtual void ActionForObjects(CWorldObject*) {}
    virtual void OnPlayStarted() {}
    virtual void CheckFindList() {}
    virtual float GetWinTime() { return m_WinTime; }
    virtual void OnGameStateChanged(int) {}
    virtual bool HasFindList() { return false; }
    virtual void RefreshFindList() {}
    virtual void FinishPendingMoves() {}
    // Lands every flight at once (each retired with its "OBJECT_FLY_END").
    virtual void FinishProcessToInventory();
    virtual bool IsCursorOverGui() { return false; }
    virtual void FadeOutHints(float) {}
    virtual void CancelPendingAction() {}
    virtual void ResetIdleTimer() {}
    // True when the achievement is new for the game; false in the base.
    virtual bool GiveAchievement(const std::string&, int) { return false; }
    // The object the game took as the one under the cursor in its last update.
    virtual CWorldObject* GetObjectUnderCursor() { return nullptr; }
    virtual CWorldObject* GetDraggedObject() { return nullptr; }
    virtual bool IsShowingMiniGameView() { return false; }

    // IStoredGame: what the profile stores of the running game.
    bool IsHiddenObjectGame() const override { return false; }
    const std::set<std::string>& GetNameSet() const override { return m_NameSet; }
    int32_t GetValue1() const override { return m_Value1; }
    int32_t GetValue2() const override { return m_Value2; }
    bool GetFlag() const override { return m_Flag; }
    std::string GetProgressText() const override { return std::string(); }
    const std::map<std::string, int32_t>& GetObjectTable() const override { return m_ObjectTable; }
    const std::map<int32_t, int32_t>& GetNumberMapB() const override { return m_WindowSkipCharges; }
    const std::map<int32_t, int32_t>& GetNumberMapC() const override { return m_WindowSkipRates; }
    // Writes the objects of the game's fields as the record's scene text.
    void SaveState(TSaveSubLocation& record) override;
    void SaveFieldState(TSaveSubLocation&) override {}
    void SaveReturnState(TSaveSubLocation&) override {}

    // The flights: the game owns each flight handed to it.
    void AddFlight(CSpriteEffectCurveFly* flight);
    bool FlightsEmpty() const { return m_Flights.empty(); }
    // Draws the flights still in the air.
    void RenderFlights();
    // Lands the flight of that name at once; nothing when none flies.
    void CompletePendingFlight(const std::string& name);

    // The description's "n"; -1 without a description.
    int GetGameNumber() const;
    // The value of the first parameter "name:value" of that name; empty when none.
    std::string GetGameParam(const std::string& name) const;
    // The key of the game's saved state (player block name, sub-location, game).
    void SetSaveKey(const std::string& block, int subLocation, int game);

    TGame* m_Desc = nullptr;
    std::vector<std::string> m_Params;
    // The drawing scale that the registry copies into the objects it draws.
    float m_Scale = 1.0f;
    float m_Alpha = 255.0f;
    bool m_IsSubGame = false;
    int m_NextGame = -1;
    float m_WinTime = 0.0f;
    float m_ElapsedTime = 0.0f;
    bool m_Finished = false;
    std::set<std::string> m_NameSet;
    std::map<std::string, int32_t> m_ObjectTable;
    int32_t m_Value1 = 0;
    int32_t m_Value2 = 0;
    bool m_Flag = false;
    std::map<int32_t, int32_t> m_WindowSkipCharges;
    std::map<int32_t, int32_t> m_WindowSkipRates;
    std::string m_SaveKeyBlock;
    int m_SaveKeySubLocation = -1;
    int m_SaveKeyGame = -1;
    // Each landed flight leaves the list, is deleted and sends "OBJECT_FLY_END" with its name.
    std::list<CSpriteEffectCurveFly*> m_Flights;
};
