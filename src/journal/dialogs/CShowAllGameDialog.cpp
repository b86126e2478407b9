#include "journal/dialogs/CShowAllGameDialog.h"

#include "data/TSaveLocation.h"
#include "data/TSubGameDesc.h"
#include "data/TLocation.h"
#include "data/TSubLocation.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "platform/MessageBox.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

#include <cstdio>

namespace
{
constexpr float kLineWidth = 495.0f;
constexpr float kHoverScale = 0.1f;
constexpr const char* kFontName = "fnt_zm_objectslist-active";

CShowAllGameDialog::THooks g_Hooks;

CShowAllGameDialog* AsShowAllGameDialog(void* listener) { return static_cast<CShowAllGameDialog*>(listener); }

std::wstring Widen(const std::string& text)
{
    std::wstring wide;
    Utf8ToWide(text, &wide);
    return wide;
}

const wchar_t* KindWord(int kind)
{
    switch (kind)
    {
    case CShowAllGameDialog::kQuest:
        return L"QuestGame";
    case CShowAllGameDialog::kHiddenGame:
        return L"HiddenGame";
    case CShowAllGameDialog::kMiniGame:
        return L"MiniGame";
    default:
        return L"";
    }
}

TSubLocation* SubLocationByNumber(int number)
{
    for (TSubLocation& sub : g_CurrentLocation.Location)
        if (sub.n == number)
            return &sub;
    return nullptr;
}
} // namespace

void CShowAllGameDialog::SetHooks(const THooks& hooks) { g_Hooks = hooks; }

CShowAllGameDialog::CShowAllGameDialog() { renderPriority = 50; }

CShowAllGameDialog::CShowAllGameDialog(const CShowAllGameDialog& other)
    : CXDialog(other), CBlackBlender(other), backgroundRect(other.backgroundRect), lineRect(other.lineRect),
      xMargin(other.xMargin), yMargin(other.yMargin), quests(other.quests), leftColumn(other.leftColumn)
{
}

CShowAllGameDialog::~CShowAllGameDialog() { g_EventDispatcher.RemoveListener(this); }

void CShowAllGameDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    if (CBaseGui* ok = FindChild("button_ok"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(ok), this,
                                    [](uintptr_t, void* l) { AsShowAllGameDialog(l)->CloseFromList(); }, true);
    font = g_MainResources ? g_MainResources->ObtainFont(kFontName) : nullptr;
    if (!font)
        EngineLog("[all games] the font \"%s\" is not declared; the list is not drawn", kFontName);
    backgroundRect = engRect();
    if (CBaseGui* background = FindChild("BgBackGround"))
        if (const CSprite* sprite = background->GetCurrentSprite())
            backgroundRect = engRect(0.0f, 0.0f, sprite->regionW, sprite->regionH);
    const float lineHeight = font ? font->GetHeight() * font->GetScale() : 0.0f;
    lineRect = engRect(0.0f, 0.0f, kLineWidth, lineHeight);
    xMargin = 20.0f;
    yMargin = 8.0f;
}

void CShowAllGameDialog::BuildGameList()
{
    quests.clear();
    leftColumn.clear();
    rightColumn.clear();
    TSubLocation* sub = SubLocationByNumber(g_CurrentSubLocationNumber == -1 ? 0 : g_CurrentSubLocationNumber);
    if (!sub)
        return;
    for (const TGame& game : sub->Games)
    {
        if (!game.Location)
            continue;
        TQuest quest;
        quest.n = game.n;
        char caption[64];
        std::snprintf(caption, sizeof caption, "Quest Game %d(", game.n);
        quest.name = Widen(caption) + Widen(game.game_name) + L")";
        for (const TSubGameDesc& entry : game.subgames)
            quest.children[entry.game] = TChild{entry.game, entry.mini_window ? kMiniGame : kNone, std::wstring()};
        quest.children[game.n] = TChild{game.n, kQuest, std::wstring()};
        quests[game.n] = std::move(quest);
    }
    const int gameCount = static_cast<int>(sub->Games.size());
    for (auto& [number, quest] : quests)
    {
        for (auto it = quest.children.begin(); it != quest.children.end();)
        {
            TChild& child = it->second;
            if (child.n >= gameCount)
            {
                ++it;
                continue;
            }
            const TGame* game = sub->FindGame(child.n);
            if (!game)
            {
                char text[64];
                std::snprintf(text, sizeof text, "Can't find game with n=%d", child.n);
                EngineLog("[all games] %s", text);
                PlatformMessageBox(text, "Error", PLATFORM_MB_OK);
                ++it;
                continue;
            }
            if (child.name.empty())
                child.name = Widen(game->game_name);
            if (child.kind == kNone)
            {
                if (game->sub_game)
                    child.kind = kHiddenGame;
                else if (game->Location && child.n != number)
                {
                    it = quest.children.erase(it);
                    continue;
                }
            }
            ++it;
        }
    }
    int row = 0;
    for (const auto& [number, quest] : quests)
        leftColumn[row++] = TRow{number, quest.name};
}

std::pair<int, int> CShowAllGameDialog::HitTest()
{
    float x = 0.0f;
    float y = 0.0f;
    GetDesignMouse(&x, &y);
    return HitTestAt(x, y);
}

std::pair<int, int> CShowAllGameDialog::HitTestAt(float x, float y)
{
    engVector origin = GetPos();
    if (CBaseGui* background = FindChild("BgBackGround"))
        origin += background->GetPos();
    const float rx = x - origin.x;
    const float ry = y - origin.y;
    const float lineHeight = lineRect.y2;
    // Without a line height (no font, or a font of no height) no row can be hit.
    if (lineHeight <= 0.0f || rx < backgroundRect.x1 || ry < backgroundRect.y1 || rx > backgroundRect.x2 ||
        ry > backgroundRect.y2)
        return {-1, -1};
    const int column = rx >= backgroundRect.x2 * 0.5f ? 1 : 0;
    return {column, static_cast<int>(ry / lineHeight)};
}

void CShowAllGameDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    if (CBaseGui* background = FindChild("BgBackGround"))
        background->SetAlpha(0);
}

void CShowAllGameDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    EngineRef engine;
    if (!engine || !engine->Input_WasKeyPressed(VK_LBUTTON))
        return;
    float x = 0.0f;
    float y = 0.0f;
    GetDesignMouse(&x, &y);
    Click(x, y);
}

void CShowAllGameDialog::Click(float x, float y)
{
    const auto [column, row] = HitTestAt(x, y);
    if (column < 0 || !leftColumn.count(row))
        return;
    if (column == 0)
        ChooseQuest(row);
    else
        ChooseGame(row);
}

void CShowAllGameDialog::ChooseQuest(int row)
{
    const auto quest = quests.find(leftColumn[row].n);
    if (quest == quests.end())
        return;
    rightColumn.clear();
    int line = 0;
    for (const auto& [number, child] : quest->second.children)
    {
        char digits[32];
        std::snprintf(digits, sizeof digits, " %d(", number);
        rightColumn[line++] = TRow{number, std::wstring(KindWord(child.kind)) + Widen(digits) + child.name + L")"};
    }
}

void CShowAllGameDialog::ChooseGame(int row)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const auto entry = rightColumn.find(row);
    if (!profile || entry == rightColumn.end())
        return;
    const int number = entry->second.n;
    if (entry->second.text.find(L"MiniGame") == std::wstring::npos)
    {
        if (g_Hooks.requestGame && g_Hooks.requestGame(number))
            CloseFromList();
        return;
    }
    if (TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber))
    {
        record->m_NumberSet.erase(number);
        record->m_GameStates.erase(number);
    }
    const int position = g_CurrentSubLocationNumber;
    if (position < 0 || position >= static_cast<int>(g_CurrentLocation.Location.size()))
        return;
    for (TGame& game : g_CurrentLocation.Location[static_cast<size_t>(position)].Games)
        for (TSubGameDesc& subGame : game.subgames)
            if (subGame.game == number)
            {
                CloseFromList();
                if (g_Hooks.playMiniGame)
                    g_Hooks.playMiniGame(number, &subGame);
                return;
            }
}

void CShowAllGameDialog::CloseFromList()
{
    closeAllowed = true;
    CloseNow(1);
}

void CShowAllGameDialog::CloseNow(int /*result*/)
{
    if (!closeAllowed)
        return;
    closeAllowed = false;
    CXDialog::CloseNow(1);
}

void CShowAllGameDialog::Render()
{
    if (CBaseGui* background = FindChild("BgBackGround"))
    {
        const engVector at = background->GetPos();
        const engVector origin = GetPos();
        background->MoveTo(at.x + origin.x, at.y + origin.y);
        background->CBaseGui::Render();
        background->MoveTo(at.x, at.y);
    }
    if (font)
    {
        const auto hover = HitTest();
        const int hoverColumn = hover.first, hoverRow = hover.second;
        const float lineHeight = lineRect.y2;
        const float baseScale = font->GetScale();
        auto drawColumn = [&](const std::map<int, TRow>& rows, int column, float x) {
            for (const auto& [row, entry] : rows)
            {
                const bool hovered = column == hoverColumn && row == hoverRow;
                if (hovered)
                    font->SetScale(baseScale + kHoverScale);
                font->DrawText(x, static_cast<float>(row) * lineHeight + yMargin, 0, entry.text);
                if (hovered)
                    font->SetScale(baseScale);
            }
        };
        drawColumn(leftColumn, 0, xMargin);
        drawColumn(rightColumn, 1, backgroundRect.x2 * 0.5f + xMargin);
    }
    CXDialog::Render();
    CBlackBlender::Render();
}
