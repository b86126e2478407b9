/*
 * Walks one pet through its list of states, with currentState as the one cursor that updates,
 * clicks and resource loading share. Update runs the current state and changes the index when an
 * arrival or a reaction is done; OnClick moves an active pet on through the same Advance. SetState
 * starts the state it enters, so Resolve has to come first for there to be anything to play.
 * Release also runs from the destructor.
 */
#include "hud/pets/TPetObject.h"

#include "hud/pets/CPetsDialog.h"
#include "gui/CAnimObject.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "media/CParticleManager.h"
#include "shell/CSoundManager.h"
#include "engine/engMotion.h"

#include <string>

namespace
{
// Alpha units per second; the whole way between 255 and 0 takes about 0.64 seconds.
constexpr float kFadeSpeed = 400.0f;
} // namespace

void TPetObject::PlaySound(const std::string& name)
{
    if (!name.empty())
        g_SoundManager.Play(name, false);
}

TPetObject::~TPetObject()
{
    Release();
}

TPetState* TPetObject::Current()
{
    return currentState < states.size() ? states[currentState].get() : nullptr;
}

void TPetObject::Resolve(CResourceManager* resources)
{
    // Earlier states are skipped: with six states and index 3, states 3, 4 and 5 are resolved.
    for (size_t i = currentState; i < states.size(); ++i)
    {
        states[i]->Resolve(resources);
        states[i]->Start();
    }
    if (buyParticle < 0 && !buyParticleName.empty())
        buyParticle = g_ParticleManager.CreateEmitter(buyParticleName.c_str());
}

void TPetObject::SetState(int index)
{
    // Advance counts on this check: past the last state the index stays as it is.
    if (!IsValidIndex(index))
        return;
    currentState = static_cast<unsigned>(index);
    states[currentState]->Start();
    states[currentState]->Update(0.0f);
}

void TPetObject::Advance()
{
    TPetState* state = Current();
    if (state && !state->iterateName.empty() && owner)
        owner->SetPetState(state->iterateName, state->iterateState);
    if (buyParticle >= 0)
    {
        g_ParticleManager.SetEmitterPosition(buyParticle, buyParticlePos, true);
        g_ParticleManager.StartEmitter(buyParticle);
        PlaySound(buySound);
    }
    SetState(static_cast<int>(currentState) + 1);
}

void TPetObject::Update(float dt)
{
    if (TPetState* state = Current())
    {
        state->Update(dt);
        switch (currentState)
        {
        case kArrival:
            if (state->alpha > 0.0f && !state->blockChangeAlpha)
                MoveValueTowardWithStep(state->alpha, 0.0f, kFadeSpeed, dt);
            if (state->IsDone())
            {
                const unsigned before = currentState;
                Advance();
                // The index stays put when there was no next state. A new one starts transparent
                // so that kActive can fade it in, or opaque when it blocks alpha changes.
                if (currentState != before)
                    Current()->alpha = Current()->blockChangeAlpha ? 255.0f : 0.0f;
            }
            break;
        case kActive:
            if (state->alpha < 255.0f)
                MoveValueTowardWithStep(state->alpha, 255.0f, kFadeSpeed, dt);
            break;
        case kReactionA:
        case kReactionB:
            if (state->IsDone())
            {
                SetState(kActive);
                // A wait that has run out is drawn again before the random movie may play after
                // the reaction.
                if (TPetState* active = Current(); active && active->randomMovieCountdown <= 0.0f)
                    active->ResetRandomMovie();
            }
            break;
        default:
            break;
        }
    }
    // Outside the state switch, so the particle keeps moving after Advance has left the state that
    // set it off.
    if (buyParticle >= 0 && g_ParticleManager.IsEmitterActive(buyParticle))
        g_ParticleManager.UpdateEmitter(dt, buyParticle);
}

void TPetObject::OnClick()
{
    TPetState* state = Current();
    if (!state)
        return;
    PlaySound(state->clickSound);
    if (currentState == kOffered)
    {
        const std::string dialogName = owner ? owner->GetParam("dlg_buy_pet") : std::string();
        auto* buy = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, dialogName.c_str()));
        if (!buy)
            return;
        if (CBaseGui* background = buy->FindChild("MainBackGround"); background && state->backgroundDialog)
            background->SetSprite(state->backgroundDialog);
        buy->OpenWithText(std::to_string(cost));
    }
    else if (currentState == kActive)
        Advance();
}

void TPetObject::Release()
{
    for (auto& state : states)
        state->Release();
    g_ParticleManager.DestroyEmitter(&buyParticle);
    buyParticle = -1;
}
