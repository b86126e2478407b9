/*
 * Plays a list of page sprites as one comic, steered by a small state: SetPages fills the list and
 * sets playing, NextPage turns the pages and asks for the end, and UpdateInput answers with one
 * fade to black. The state is already idle during that fade, so OnBlenderBlack takes a "black"
 * event in the idle state as the signal to close. SetPages therefore has to run before OpenDialog,
 * whose fade-in sends "black" at once.
 */
#include "journal/story/CComicsDialog.h"
#include "journal/story/StoryReport.h"

#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/engDrawHelpers.h"
#include "engine/EngineRef.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr float kComicsFadeSpeed = 300.0f;

} // namespace

float* (*CComicsDialog::controllerAlpha)() = nullptr;

// The copy starts idle, with no pages and a blender of its own; its own Init finds the button and
// subscribes.
CComicsDialog::CComicsDialog(const CComicsDialog& other) : CXDialog(other), CBlackBlender() {}

CComicsDialog::~CComicsDialog()
{
    g_EventDispatcher.RemoveListener(this);
}

void CComicsDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    // The source is the address of the blender base, which can differ from "this" because the
    // class has two bases.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK,
                                reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)), this, OnBlenderBlack,
                                false);
    m_OkButton = FindChild("button_ok");
    if (m_OkButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(m_OkButton), this,
                                    OnOkClicked, false);
}

void CComicsDialog::SetPages(const std::vector<std::string>& names, CResourceManager* resources)
{
    if (!resources)
        return;
    m_Pages.clear();
    for (const std::string& name : names)
    {
        if (CSprite* sprite = resources->ObtainSprite(name.c_str()))
            m_Pages.push_back(sprite);
        else
            EngineLog("CComicsDialog: page sprite '%s' is not declared", name.c_str());
    }
    m_Page = 0;
    m_State = kComicPlaying;
}

void CComicsDialog::SetControllerAlpha(float value)
{
    if (!controllerAlpha)
        return;
    if (float* alpha = controllerAlpha())
        *alpha = value;
}

void CComicsDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    m_PageTimer = 0.0f;
    SetControllerAlpha(0.0f);
    if (StoryReportWanted())
        std::fprintf(stderr, "comics_report opened pages=%d\n", m_State == kComicPlaying ? PageCount() : 0);
    const float speed = kComicsFadeSpeed;
    // Sends "black" at once: a comic without pages closes here.
    CBlackBlender::Start(true, false, false, &speed);
}

void CComicsDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    if (m_State == kComicPlaying)
    {
        m_PageTimer += dt;
        if (m_PageTimer >= kPageSeconds && !m_OkButton)
            NextPage();
    }
    else if (m_State == kComicFinishing)
    {
        const float speed = kComicsFadeSpeed;
        CBlackBlender::Start(false, false, false, &speed);
        // Idle from here on, so the fade is started once and the coming "black" closes the dialog.
        m_State = kComicIdle;
    }
}

void CComicsDialog::NextPage()
{
    m_PageTimer = 0.0f;
    // The last page stays current during the fade: with 3 pages m_Page goes 0, 1, 2, and a further
    // call only sets kComicFinishing.
    if (m_Page + 1 < PageCount())
        ++m_Page;
    else
        m_State = kComicFinishing;
}

void CComicsDialog::OnOkClicked(uintptr_t, void* listener)
{
    auto* comic = static_cast<CComicsDialog*>(listener);
    if (comic->m_State == kComicPlaying)
        comic->NextPage();
}

void CComicsDialog::OnBlenderBlack(uintptr_t, void* listener)
{
    auto* comic = static_cast<CComicsDialog*>(listener);
    if (comic->m_State != kComicIdle)
        return;
    comic->CXDialog::CloseNow(1);
    comic->SetControllerAlpha(255.0f);
    if (StoryReportWanted())
        std::fprintf(stderr, "comics_report closed\n");
}

void CComicsDialog::CloseNow(int)
{
    // Idle also covers a fade already under way, so a second call does not restart it.
    if (m_State == kComicIdle)
        return;
    const float speed = kComicsFadeSpeed;
    CBlackBlender::Start(false, false, false, &speed);
    m_State = kComicIdle;
}

void CComicsDialog::Render()
{
    if (m_Page >= 0 && m_Page < PageCount())
        DrawSpriteTinted(m_Pages[static_cast<size_t>(m_Page)], 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    CXDialog::Render();
    CBlackBlender::Render();
}
