#include "gui/CBox.h"

#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/GuiLiveness.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"
#include "engine/engParse.h"
#include "data/Msg.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>

namespace
{
constexpr int kHoverStyleBit = 2; // BXS_OPENINTERSECTMOUSE

// The movie record of one direction takes a new name: the earlier reference goes back.
void SetBoxMovie(TBoxMovie& record, const std::string& movieName, bool under)
{
    if (record.movie)
        g_MovieManager.ReleaseMovie(record.movie);
    record.name = movieName;
    record.movie = movieName.empty() ? nullptr : g_MovieManager.CreateMovie(movieName.c_str());
    record.under = under;
}
} // namespace

CBox::CBox(const CBox& other)
    : CBaseGui(other), hover(other.hover), state(other.state), boxMaskSprite(other.boxMaskSprite),
      inputPassDone(other.inputPassDone), lastCursor(other.lastCursor), objectNames(other.objectNames),
      objects(other.objects), openingMovie(other.openingMovie), closingMovie(other.closingMovie),
      pause(other.pause), hoverTimer(other.hoverTimer), openMode(other.openMode), hintTarget(other.hintTarget),
      retargetTimer(other.retargetTimer), retargetPeriod(other.retargetPeriod)
{
    // The copy's own references: releasing the original's never pulls a movie from under it.
    openingMovie.movie = nullptr;
    closingMovie.movie = nullptr;
    SetBoxMovie(openingMovie, other.openingMovie.name, other.openingMovie.under);
    SetBoxMovie(closingMovie, other.closingMovie.name, other.closingMovie.under);
}

CBox::~CBox()
{
    ReleaseMovies();
    DestroyHintParticles();
}

void CBox::ReleaseMovies()
{
    if (openingMovie.movie)
        g_MovieManager.ReleaseMovie(openingMovie.movie);
    if (closingMovie.movie)
        g_MovieManager.ReleaseMovie(closingMovie.movie);
    openingMovie.movie = nullptr;
    closingMovie.movie = nullptr;
}

void CBox::DestroyHintParticles()
{
    for (TBoxHintParticle& particle : hintParticles)
        g_ParticleManager.DestroyEmitter(&particle.handle);
    hintParticles.clear();
}

bool CBox::ReadElement(const TiXmlElement* element)
{
    if (!element)
        return false;
    const std::string tag = element->Value();
    if (tag == "box_objects")
    {
        const TiXmlElement* first = element->FirstChildElement("object");
        for (const TiXmlElement* item = first; item; item = item->NextSiblingElement())
            if (const char* text = item->GetText())
                objectNames.emplace_back(text);
        return true;
    }
    if (tag == "box_movies")
    {
        if (const TiXmlElement* open = element->FirstChildElement("movie_open"))
            SetBoxMovie(openingMovie, open->GetText() ? open->GetText() : "", ParseBool(open->Attribute("under")));
        if (const TiXmlElement* close = element->FirstChildElement("movie_close"))
            SetBoxMovie(closingMovie, close->GetText() ? close->GetText() : "",
                        ParseBool(close->Attribute("under")));
        return true;
    }
    return false;
}

void CBox::Init()
{
    CBaseGui::Init();
    hitX = frameX;
    hitY = frameY;
    hitWidth = width;
    hitHeight = height;
    SetAnimation(kClosed);
    const std::string mask = GetParam("mask_sprite");
    if (!mask.empty() && resourceManager)
        boxMaskSprite = resourceManager->ObtainSprite(mask.c_str());
    const std::string shown = GetParam("state");
    if (!shown.empty())
        SetAnimation(engParseInt<int>(shown.c_str()));
    objects.clear();
    ResolveObjects();
    const std::string button = GetParam("button");
    if (!button.empty() && parent)
        if (CBaseGui* found = parent->FindChild(button))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(found),
                                        static_cast<CBaseGui*>(this), &CBox::OnButtonClicked, true);
    ParseStyleFlags(GetParam("style"));
    const std::string pauseText = GetParam("pause_action");
    if (!pauseText.empty())
        pause = engParseFloat(pauseText).value;
}

void CBox::OnButtonClicked(uintptr_t, void* listener)
{
    if (CBox* box = dynamic_cast<CBox*>(static_cast<CBaseGui*>(listener)))
        box->Toggle();
}

void CBox::Toggle()
{
    if (state == kClosed)
        Open(kOpenedByCommand, nullptr);
    else if (state == kOpen)
        Close();
}

void CBox::RestartMovie(CLayeredMovie* movie)
{
    if (movie)
        CLayeredMovie::LoadLayers(movie, false);
}

void CBox::ResolveObjects()
{
    // By name each time: a layout reload destroys the controls and makes new ones, which the
    // box holds as its state says (out of play unless it is open).
    objects.clear();
    for (const std::string& objectName : objectNames)
    {
        CBaseGui* control = GuiGameLink().FindGameGui(objectName);
        if (!control || control == this)
            continue;
        control->SetHeldOutOfPlay(state != kOpen);
        objects.push_back(control);
    }
    if (hintTarget && !IsLiveControl(hintTarget))
        hintTarget = nullptr;
}

void CBox::SetObjectsInPlay(bool inPlay)
{
    ResolveObjects();
    for (CBaseGui* control : objects)
        control->SetHeldOutOfPlay(!inPlay);
}

void CBox::Open(int mode, CBaseGui* target)
{
    if (state == kOpen)
        return;
    openMode = mode;
    hintTarget = target;
    RestartMovie(openingMovie.movie);
    state = kOpening;
    SetAnimation(kOpening);
    UpdateInput(0.0f);
}

void CBox::Close()
{
    if (state == kClosed)
        return;
    RestartMovie(closingMovie.movie);
    SetObjectsInPlay(false);
    state = kClosing;
    SetAnimation(kClosing);
    UpdateInput(0.0f);
    InterruptHintParticles();
}

void CBox::InterruptHintParticles()
{
    for (const TBoxHintParticle& particle : hintParticles)
        g_ParticleManager.StopEmitter(particle.handle, false);
}

bool CBox::AreObjectsIdle()
{
    ResolveObjects();
    for (CBaseGui* control : objects)
        if (control && control->IsInTransition())
            return false;
    return true;
}

int CBox::HandleMessage(const Msg* message)
{
    const int result = CBaseGui::HandleMessage(message);
    if (!message)
        return result;
    if (message->code == BXM_OPEN && state == kClosed)
    {
        Open(kOpenedByCommand, nullptr);
        return 1;
    }
    if (message->code == BXM_CLOSE && state == kOpen)
    {
        Close();
        return 1;
    }
    return result;
}

bool CBox::HitTest(const engVector& point)
{
    const float s = scale != 0.0f ? scale : 1.0f;
    const engVector q(pos.x + (point.x - pos.x) / s, pos.y + (point.y - pos.y) / s);
    TAnimTrack* track = GetCurrentTrack();
    if (!track)
        return false;
    const CSprite* sprite = track->maskSprite ? track->maskSprite : boxMaskSprite;
    if (!sprite)
        sprite = GetCurrentSprite();
    if (sprite)
        return IsSpritePixelOpaqueFromAnchor(sprite, engVector(q.x - pos.x, q.y - pos.y));
    return pos.x <= q.x && q.x <= pos.x + static_cast<float>(hitWidth) && pos.y <= q.y &&
           q.y <= pos.y + static_cast<float>(hitHeight);
}

bool CBox::IsMouseOverRect()
{
    return HitTest(GetDesignMousePos());
}

void CBox::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    ResolveObjects();
    const engVector cursorNow = GetDesignMousePos();
    if (cursorNow.x != lastCursor.x || cursorNow.y != lastCursor.y)
    {
        const bool now = HitTest(cursorNow);
        if (now != hover)
            hoverTimer = 0.0f;
        hover = now;
    }
    if (hover && !tooltip.empty())
        if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
            popups->ShowTooltip(tooltip);
    bool completed = false;
    const bool hoverRule = (styleFlags & kHoverStyleBit) != 0;
    switch (state)
    {
    case kClosed:
        if (hoverRule)
        {
            hoverTimer += dt;
            if (hover && hoverTimer > pause)
                Open(kOpenedByHover, nullptr);
        }
        break;
    case kOpening:
        if (openingMovie.movie)
            CLayeredMovie::Update(openingMovie.movie, dt);
        if (openingMovie.movie && !openingMovie.movie->IsFinished())
            break;
        SetObjectsInPlay(true);
        StartHintParticle(hintTarget);
        state = kOpen;
        SetAnimation(kOpen);
        hoverTimer = 0.0f;
        completed = true;
        break;
    case kOpen:
        if (hoverRule)
        {
            hoverTimer += dt;
            if (openMode == kOpenedByHover && !hover && hoverTimer > pause && AreObjectsIdle())
                Close();
        }
        break;
    case kClosing:
        if (closingMovie.movie)
            CLayeredMovie::Update(closingMovie.movie, dt);
        if (closingMovie.movie && !closingMovie.movie->IsFinished())
            break;
        state = kClosed;
        SetAnimation(kClosed);
        openMode = kOpenedByCommand;
        hoverTimer = 0.0f;
        completed = true;
        break;
    default:
        break;
    }
    UpdateHintParticles(dt);
    inputPassDone = true;
    // After a finished transition the next pass tests the cursor again.
    lastCursor = completed ? engVector(0.0f, 0.0f) : cursorNow;
}

void CBox::StartHintParticle(CBaseGui* target)
{
    if (!target)
        return;
    const std::string kind = target->GetParam("hint_particle");
    if (kind.empty())
        return;
    int handle = g_ParticleManager.CreateEmitter(kind.c_str());
    if (handle == -1)
        return;
    engVector at = target->GetPos();
    std::string offset = target->GetParam("hint_particle_offset");
    offset.erase(std::remove_if(offset.begin(), offset.end(),
                                [](unsigned char c) { return std::isspace(c) != 0; }),
                 offset.end());
    std::vector<std::string> pieces;
    SplitString(pieces, offset, "|");
    if (pieces.size() >= 2)
    {
        at.x += static_cast<float>(engParseInt<int>(pieces[0].c_str()));
        at.y += static_cast<float>(engParseInt<int>(pieces[1].c_str()));
    }
    g_ParticleManager.SetEmitterPosition(handle, at, true);
    g_ParticleManager.StartEmitter(handle);
    g_ParticleManager.UpdateEmitter(0.0f, handle);
    hintParticles.push_back(TBoxHintParticle{handle, at});
}

void CBox::UpdateHintParticles(float dt)
{
    if (!hintParticles.empty())
    {
        retargetTimer -= dt;
        if (retargetTimer <= 0.0f)
        {
            retargetTimer = retargetPeriod;
            CBaseGui* target = GetHintTarget();
            if (target != hintTarget)
            {
                InterruptHintParticles();
                hintTarget = target;
                StartHintParticle(target);
            }
        }
    }
    for (auto it = hintParticles.begin(); it != hintParticles.end();)
    {
        if (it->handle == -1)
        {
            ++it;
            continue;
        }
        g_ParticleManager.UpdateEmitter(dt, it->handle);
        if (!g_ParticleManager.IsEmitterActive(it->handle))
        {
            g_ParticleManager.DestroyEmitter(&it->handle);
            it = hintParticles.erase(it);
        }
        else
            ++it;
    }
}

void CBox::Render()
{
    const TBoxMovie* playing = state == kOpening ? &openingMovie : (state == kClosing ? &closingMovie : nullptr);
    if (playing && playing->movie && playing->under)
        CLayeredMovie::Render(playing->movie, &pos, nullptr);
    CBaseGui::Render();
    if (playing && playing->movie && !playing->under)
        CLayeredMovie::Render(playing->movie, &pos, nullptr);
    if (IsVisible(true))
        for (const TBoxHintParticle& particle : hintParticles)
            if (particle.handle != -1)
                g_ParticleManager.RenderEmitter(particle.handle, nullptr, false);
    if (inputPassDone && !cursor.empty() && hover)
        GuiGameLink().SetCurrentCursorByName(cursor);
    inputPassDone = false;
}

bool CBox::ApplyStateFrom(CAnimObject* stateTemplate, int stateIndex)
{
    CBaseGui::ApplyStateFrom(stateTemplate, stateIndex);
    if (CBox* other = dynamic_cast<CBox*>(stateTemplate))
    {
        std::swap(state, other->state);
        std::swap(boxMaskSprite, other->boxMaskSprite);
        std::swap(openingMovie, other->openingMovie);
        std::swap(closingMovie, other->closingMovie);
        other->SetObjectsInPlay(other->state == kOpen);
    }
    SetObjectsInPlay(state == kOpen);
    return true;
}
