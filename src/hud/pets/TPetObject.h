// TPetObject: one pet of the pets dialog, read from the dialog's data file: its states and what
// buying it takes. Its current state index has fixed meanings: 0 initial, 1 offered (a click
// opens the buy dialog), 2 arrival (fades out, then advances), 3 active (a click advances it),
// 4 and 5 reactions (back to 3 when done). Owned by the pets dialog. Game thread only.
#pragma once

#include "hud/pets/TPetState.h"

#include <memory>
#include <string>
#include <vector>

class CPetsDialog;
class CResourceManager;

struct TPetObject
{
    // The state indexes with fixed meanings.
    static constexpr unsigned kOffered = 1;
    static constexpr unsigned kArrival = 2;
    static constexpr unsigned kActive = 3;
    static constexpr unsigned kReactionA = 4;
    static constexpr unsigned kReactionB = 5;

    // Plays the named sound once; nothing for an empty name.
    static void PlaySound(const std::string& name);

    TPetObject() = default;
    TPetObject(const TPetObject&) = delete;
    TPetObject& operator=(const TPetObject&) = delete;
    ~TPetObject();

    // The current state or null.
    TPetState* Current();
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(states.size()); }
    // Resolves and starts the states from the current index on, then makes the buy particle.
    void Resolve(CResourceManager* resources);
    // Valid indexes only: the state starts and is updated once with time 0.
    void SetState(int index);
    // The iterate object, the buy particle and sound, then the next state when there is one.
    void Advance();
    void Update(float dt);
    // The click sound; at 1 the buy dialog opens with the cost, at 3 the pet advances.
    void OnClick();
    // Every state's run-time objects and the buy particle.
    void Release();

    unsigned currentState = 0;
    std::vector<std::unique_ptr<TPetState>> states;
    int buyParticle = -1;
    CPetsDialog* owner = nullptr;
    std::string name;
    std::string buyResource;
    int cost = 0;
    std::string popupDialog;
    std::string buyParticleName;
    engVector buyParticlePos;
    std::string buySound;
    bool renderTopRevive = true;
};
