/*
 * Lists the games of the current sub-location in two columns and starts the one clicked.
 * BuildGameList groups the games into quests and fills the left column; a click there makes
 * ChooseQuest fill the right column, and a click on the right goes through ChooseGame to one of
 * the hooks. Drawing, scrolling and hit testing share lineRect, backgroundRect and firstRow, so a
 * change to the row layout concerns all three. Init must come first, because it sets the font and
 * the sizes. The dialog closes only through CloseFromList, which unlocks CloseNow for one call.
 */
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

#include <algorithm>
#include <cstdio>
#include <set>

namespace
{
constexpr float kLineWidth = 495.0f;
constexpr float kHoverScale = 0.1f;
constexpr const char* kFontName = "fnt_zm_objectslist-active";
constexpr const wchar_t* kMoreRows = L"... (mouse wheel: more)";

// One set for all dialogs of this class. Either hook may be empty, and ChooseGame tests them
// before calling.
CShowAllGameDialog::THooks g_Hooks;

// The listener must have been passed as a CShowAllGameDialog pointer. With two base classes, a
// pointer to one of them could have another address.
CShowAllGameDialog* AsShowAllGameDialog(void* listener) { return static_cast<CShowAllGameDialog*>(listener); }

std::wstring Widen(const std::string& text)
{
    std::wstring wide;
    Utf8ToWide(text, &wide);
    return wide;
}

// ChooseGame looks for the word "MiniGame" in the row's text to tell how to start a game, so this
// word and that search have to change together.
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

// A game's name in the list: its "game_name", else its unique name.
const std::string& ShownName(const TGame& game) { return game.game_name.empty() ? game.unique_name : game.game_name; }

// Matches the sub-location's own number, not its position in the vector.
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

// The right column, scroll positions and font are not copied: Init obtains the font, and
// BuildGameList empties the column and resets the positions.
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
    // Without a font the line height is 0, which HitTestAt takes as no row to hit and VisibleRows
    // answers with 1 instead of dividing by it.
    const float lineHeight = font ? font->GetHeight() * font->GetScale() : 0.0f;
    lineRect = engRect(0.0f, 0.0f, kLineWidth, lineHeight);
    // Inside the panel's frame.
    xMargin = 28.0f;
    yMargin = 8.0f;
}

void CShowAllGameDialog::BuildGameList()
{
    quests.clear();
    leftColumn.clear();
    rightColumn.clear();
    firstRow[0] = firstRow[1] = 0;
    // The number -1 stands for no current sub-location here, and the list then shows number 0.
    TSubLocation* sub = SubLocationByNumber(g_CurrentSubLocationNumber == -1 ? 0 : g_CurrentSubLocationNumber);
    if (!sub)
        return;
    // If at least one game has Location set, those games are the quests. Otherwise every game that
    // is not a sub_game heads a group of its own.
    bool anyQuest = false;
    for (const TGame& game : sub->Games)
        anyQuest = anyQuest || game.Location;
    std::set<int> named;
    for (const TGame& game : sub->Games)
    {
        if (anyQuest ? !game.Location : game.sub_game)
            continue;
        TQuest quest;
        quest.n = game.n;
        char caption[64];
        std::snprintf(caption, sizeof caption, game.Location ? "Quest Game %d(" : "Game %d(", game.n);
        quest.name = Widen(caption) + Widen(ShownName(game)) + L")";
        for (const TSubGameDesc& entry : game.subgames)
        {
            if (entry.game < 0)
                continue; // a door to another sub-location opens no game
            // Keyed by game number, so a game opened from several places appears once, with the
            // kind of the last entry. A kind of kNone is settled in the second pass.
            quest.children[entry.game] = TChild{entry.game, entry.mini_window ? kMiniGame : kNone, std::wstring()};
            named.insert(entry.game);
        }
        // Written after the sub-games so that the quest's own kind wins if one of them names the
        // same game.
        quest.children[game.n] = TChild{game.n, game.Location ? kQuest : kHiddenGame, std::wstring()};
        named.insert(game.n);
        quests[game.n] = std::move(quest);
    }
    // Games that no quest names (a sub-game an object of the scene opens) go under the first.
    if (!quests.empty())
        for (const TGame& game : sub->Games)
            if (!named.count(game.n))
                quests.begin()->second.children[game.n] = TChild{game.n, kNone, std::wstring()};
    const int gameCount = static_cast<int>(sub->Games.size());
    for (auto& [number, quest] : quests)
    {
        for (auto it = quest.children.begin(); it != quest.children.end();)
        {
            TChild& child = it->second;
            // Numbers at or past the game count are left without a name and raise no message. With
            // five games, number 5 stays as an unnamed row, which ChooseGame refuses to play.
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
                child.name = Widen(ShownName(*game));
            if (child.kind == kNone)
            {
                // A kNone child that is a sub_game becomes a hidden game. Another quest is dropped
                // from this group, as it has its own row on the left. Anything else keeps an empty
                // kind word.
                if (game->sub_game)
                    child.kind = kHiddenGame;
                else if (game->Location && child.n != number)
                {
                    // erase returns the next element, so this path must not advance the iterator
                    // again.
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

// Counts the whole lines between the top margin and the bottom edge, and gives at least 1. With a
// bottom of 408, a margin of 8 and lines of 20, that is 20 rows.
int CShowAllGameDialog::VisibleRows() const
{
    const float lineHeight = lineRect.y2;
    if (lineHeight <= 0.0f)
        return 1;
    // The rows end above the OK button where it stands on the panel.
    float bottom = backgroundRect.y2;
    if (const CBaseGui* ok = const_cast<CShowAllGameDialog*>(this)->FindChild("button_ok"))
        if (ok->GetPos().y > yMargin && ok->GetPos().y < bottom)
            bottom = ok->GetPos().y;
    return std::max(1, static_cast<int>((bottom - yMargin) / lineHeight));
}

bool CShowAllGameDialog::IsMoreLine(int column, int line) const
{
    const std::map<int, TRow>& rows = column == 0 ? leftColumn : rightColumn;
    const int first = FirstShownRow(column);
    const int shown = VisibleRows();
    return (line == 0 && first > 0) || (line == shown - 1 && first + line + 1 < static_cast<int>(rows.size()));
}

// Positive steps move toward the top. With 30 rows and 10 shown, the first row stays between 0 and
// 20; a list that fits stays at 0.
void CShowAllGameDialog::Scroll(int column, int steps)
{
    const std::map<int, TRow>& rows = column == 0 ? leftColumn : rightColumn;
    int& first = firstRow[column == 0 ? 0 : 1];
    const int last = std::max(0, static_cast<int>(rows.size()) - VisibleRows());
    first = std::clamp(first - steps, 0, last);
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
    // Rebuilt at each opening, because the current sub-location may have changed since the last
    // one.
    BuildGameList();
    CXDialog::OpenDialog();
    if (CBaseGui* background = FindChild("BgBackGround"))
        background->SetAlpha(0);
}

void CShowAllGameDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    EngineRef engine;
    if (!engine)
        return;
    // The wheel scrolls the column under the mouse; outside the panel the column is -1 and nothing
    // moves.
    if (const int wheel = engine->Input_GetWheel(); wheel != 0)
        if (const int column = HitTest().first; column >= 0)
            Scroll(column, wheel > 0 ? 3 : -3);
    if (!engine->Input_WasKeyPressed(VK_LBUTTON))
        return;
    float x = 0.0f;
    float y = 0.0f;
    GetDesignMouse(&x, &y);
    Click(x, y);
}

void CShowAllGameDialog::Click(float x, float y)
{
    const auto [column, line] = HitTestAt(x, y);
    if (column < 0 || line >= VisibleRows() || IsMoreLine(column, line))
        return;
    const int row = line + FirstShownRow(column);
    if (column == 0)
    {
        // ChooseQuest reads the row with operator[], which would add an empty row for a click
        // below the list.
        if (leftColumn.count(row))
            ChooseQuest(row);
    }
    else
        ChooseGame(row);
}

void CShowAllGameDialog::ChooseQuest(int row)
{
    const auto quest = quests.find(leftColumn[row].n);
    if (quest == quests.end())
        return;
    rightColumn.clear();
    firstRow[1] = 0;
    int line = 0;
    for (const auto& [number, child] : quest->second.children)
    {
        char digits[32];
        std::snprintf(digits, sizeof digits, " %d(", number);
        // Game 4 named Attic reads "HiddenGame 4(Attic)" when its kind is kHiddenGame, and "
        // 4(Attic)" when it has none.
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
    // A number the list could not name (no such game, or past the games) is not played.
    const TSubLocation* sub = SubLocationByNumber(g_CurrentSubLocationNumber == -1 ? 0 : g_CurrentSubLocationNumber);
    if (!sub || number >= static_cast<int>(sub->Games.size()) || !sub->FindGame(number))
        return;
    if (entry->second.text.find(L"MiniGame") == std::wstring::npos)
    {
        // The list stays open when the request is refused or no hook is set.
        if (g_Hooks.requestGame && g_Hooks.requestGame(number))
            CloseFromList();
        return;
    }
    if (TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber))
    {
        // The profile's entries for this mini-game are removed before the hook starts it.
        record->m_NumberSet.erase(number);
        record->m_GameStates.erase(number);
    }
    const int position = g_CurrentSubLocationNumber;
    if (position < 0 || position >= static_cast<int>(g_CurrentLocation.Location.size()))
        return;
    // The hook needs the description of the sub-game, so the first one in this sub-location that
    // opens the number is used. The pointer refers into g_CurrentLocation and is valid only while
    // that location's data stays in place.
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

// Calls from elsewhere are ignored, and the result passed on is 1 whatever the caller gave. The
// flag is cleared before the base call, so each permission serves one closing.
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
        // The position is relative to the dialog, so it is shifted by the dialog's origin for this
        // drawing and then restored. Without the restore the panel would drift with each frame.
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
        const int shown = VisibleRows();
        // The rows stand on the panel, where the hit test looks for them.
        engVector origin = GetPos();
        if (CBaseGui* background = FindChild("BgBackGround"))
            origin += background->GetPos();
        auto drawColumn = [&](const std::map<int, TRow>& rows, int column, float x) {
            const int first = FirstShownRow(column);
            for (const auto& [row, entry] : rows)
            {
                const int line = row - first;
                if (line < 0 || line >= shown)
                    continue;
                const bool more = IsMoreLine(column, line);
                const bool hovered = column == hoverColumn && line == hoverRow && !more;
                const std::wstring text = more ? std::wstring(kMoreRows) : entry.text;
                // A line wider than its half of the panel is drawn smaller to stay inside it.
                float scale = baseScale + (hovered ? kHoverScale : 0.0f);
                const float room = backgroundRect.x2 * 0.5f - 2.0f * xMargin;
                // The text is measured at the base scale and converted to the wanted one: 100 wide
                // at 0.5 becomes 120 at the hover scale of 0.6. On a panel 900 wide with margins
                // of 28 the room is 394, so a line of 492.5 is shrunk by 0.8.
                const float width = font->MeasureWidth(text) * scale / baseScale;
                if (room > 0.0f && width > room)
                    scale *= room / width;
                font->SetScale(scale);
                font->DrawText(origin.x + x, origin.y + static_cast<float>(line) * lineHeight + yMargin, 0, text);
                // Restored after each line, because the next measurement assumes the base scale
                // and the font belongs to the shared resources.
                font->SetScale(baseScale);
            }
        };
        drawColumn(leftColumn, 0, xMargin);
        drawColumn(rightColumn, 1, backgroundRect.x2 * 0.5f + xMargin);
    }
    // The dialog's other controls are drawn over the panel and rows, and the blender comes last,
    // over everything.
    CXDialog::Render();
    CBlackBlender::Render();
}
