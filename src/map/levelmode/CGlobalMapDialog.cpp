/*
 * Draws the level mode's world map and animates the step into a newly reached area. Init fetches
 * the sprites, buttons and path points; OpenDialog fills in the profile's texts and hands
 * m_RequestedPart to StartPart, which sets the start and end values of the cloud and the dots.
 * UpdateInput then moves both and works out the hovered button, and Render draws whatever state
 * these have left. The caller has to set m_RequestedPart and m_Animate before OpenDialog, because
 * StartPart reads them there.
 */
#include "map/levelmode/CGlobalMapDialog.h"

#include "map/CLevelList.h"
#include "map/levelmode/LevelModeGlobals.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engDesignMouse.h"
#include "gui/CBackGround.h"
#include "gui/CGuiManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"

#include <cmath>
#include <tinyxml.h>

std::string CGlobalMapDialog::s_ScoresLabel;

namespace
{
constexpr const char* kPointsFile = "Data/Gui/Dialogs/Global_Map_Dialog/MainMapLevels.xml";

struct TPartAnchor
{
    float x;
    float y;
    int direction; // 0 drifts left, 1 right
};
constexpr TPartAnchor kAnchors[5] = {
    {230.0f, 418.0f, 0}, {581.0f, 418.0f, 1}, {65.0f, 122.0f, 0}, {390.0f, 122.0f, 0}, {730.0f, 122.0f, 1},
};

// A part outside 0 to 4 falls back to 0 and not to the nearest end, so 5 selects the first anchor.
int ClampPart(int part)
{
    return part < 0 || part > 4 ? 0 : part;
}

void OnHelpClicked(uintptr_t, void*)
{
    if (CXDialog* help = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_LEVEL_MODE, "help_global")))
        help->OpenDialog();
}

void OnMenuClicked(uintptr_t, void*)
{
    g_SceneManager.SetScene(SCENE_MAIN_MENU, false);
}

void SubscribeChild(CBaseGui* dialog, const char* name, EventCallback callback)
{
    if (CBaseGui* child = dialog->FindChild(name))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(child), dialog,
                                    callback, true);
}

CSprite* MainSprite(const char* name)
{
    return g_MainResources ? g_MainResources->ObtainSprite(name) : nullptr;
}

// The text of a child element as an integer; false when the element is missing.
bool ReadIntChild(const TiXmlElement* element, const char* name, int* out)
{
    const TiXmlElement* child = element->FirstChildElement(name);
    if (!child)
        return false;
    *out = ReadLeadingInt(child->GetText() ? child->GetText() : "");
    return true;
}

void Draw(CSprite* sprite, float x, float y)
{
    if (sprite)
        DrawSpriteTinted(sprite, x, y, 0.0f, 1.0f, 1.0f);
}
} // namespace

void CGlobalMapDialog::PartAnchor(int part, float* x, float* y)
{
    const TPartAnchor& anchor = kAnchors[ClampPart(part)];
    *x = anchor.x;
    *y = anchor.y;
}

int CGlobalMapDialog::PartDirection(int part)
{
    return kAnchors[ClampPart(part)].direction;
}

void CGlobalMapDialog::Init()
{
    CXDialog::Init();
    m_CloudSprite = MainSprite("spt_cloud");
    m_PointSprite = MainSprite("spt_circle_point");
    m_SmallPointSprite = MainSprite("spt_circle_point_tiny");
    SubscribeChild(this, "Help", OnHelpClicked);
    SubscribeChild(this, "Menu", OnMenuClicked);
    // OpenDialog overwrites this control with the label and a score, so a second Init must not
    // read it again, or the label would carry an old score.
    if (s_ScoresLabel.empty())
        if (CBaseGui* scores = FindChild("scores_text"))
            WideToUtf8(scores->GetText(), &s_ScoresLabel);
    m_CompletedBack = MainSprite("spt_completed_back");
    m_CompletedBlue = MainSprite("spt_completed_blue");
    m_CompletedRed = MainSprite("spt_completed_red");
    // The buttons are named from 1 and stored from 0, so "b1" is part 0. A missing button stays
    // null and UpdateHover passes over it.
    for (int i = 0; i < 5; ++i)
        m_PartButtons[i] = FindChild(FormatText("b%d", i + 1));
    LoadLevelPoints(kPointsFile);
}

bool CGlobalMapDialog::LoadLevelPoints(const char* path)
{
    if (!path)
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path), "CGlobalMapDialog: cannot read the points file %s"))
        return false;
    return ReadPoints(document.RootElement(), path);
}

bool CGlobalMapDialog::LoadLevelPointsFromText(const char* text)
{
    if (!text)
        return false;
    // The text is named "text" in the log lines.
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text, std::char_traits<char>::length(text), "text"),
                      "CGlobalMapDialog: the points %s is no XML document"))
        return false;
    return ReadPoints(document.RootElement(), "text");
}

bool CGlobalMapDialog::ReadPoints(const TiXmlElement* root, const char* source)
{
    if (!root || std::string(root->Value()) != "MainMapLevels")
    {
        EngineLog("CGlobalMapDialog: %s has no root MainMapLevels", source);
        return false;
    }
    int entry = 0;
    for (const TiXmlElement* level = root->FirstChildElement("level"); level;
         level = level->NextSiblingElement("level"), ++entry)
    {
        int part = 0, num = 0, x = 0, y = 0;
        const TiXmlElement* coords = level->FirstChildElement("coords");
        if (!ReadIntChild(level, "part", &part) || !ReadIntChild(level, "num", &num) || !coords ||
            !ReadIntChild(coords, "x", &x) || !ReadIntChild(coords, "y", &y))
        {
            EngineLog("CGlobalMapDialog: %s: level entry %d lacks part, num or coordinates; skipped", source, entry);
            continue;
        }
        // The list is touched only after every field was read, so a skipped entry leaves nothing
        // behind. Points keep the order of the file, which is the order the path is drawn in; num
        // does not sort them, and a second load appends to the first.
        m_Points[part].push_back(TPoint{static_cast<float>(x), static_cast<float>(y), num});
    }
    return true;
}

void CGlobalMapDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    m_CloudMoving = 0;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        if (CBaseGui* name = FindChild("name_text"))
            name->SetText(profile->GetName());
        if (CBaseGui* rank = FindChild("rank_text"))
        {
            std::wstring wide;
            Utf8ToWide(profile->m_RankName, &wide);
            rank->SetText(wide);
        }
        if (CBaseGui* scores = FindChild("scores_text"))
        {
            std::wstring label;
            Utf8ToWide(s_ScoresLabel, &label);
            scores->SetText(label + L" " + FormatGroupedNumber(profile->m_Score));
        }
    }
    StartPart(m_RequestedPart);
}

// The path toward part p is stored under key p + 1, so part 2 reads list 3. With 12 points the
// target is 11, the last index; the position starts at 0 when animated and at 11 otherwise, which
// shows the whole path at once. A part without points gets an empty list and the target -1; Render
// checks for the empty list.
int CGlobalMapDialog::StartPart(int part)
{
    m_Part = ClampPart(part);
    if (m_Animate)
        PartAnchor(m_Part, &m_CloudX, &m_CloudY);
    else
    {
        m_CloudX = -1000.0f;
        m_CloudY = 0.0f;
    }
    m_CloudDirection = PartDirection(m_Part);
    m_PointsAnimating = 1;
    m_CloudMoving = m_Animate ? 1 : 0;
    const int count = static_cast<int>(m_Points[m_Part + 1].size());
    m_PointTarget = static_cast<float>(count - 1);
    m_PointPosition = m_Animate ? 0.0f : static_cast<float>(count - 1);
    return count;
}

void CGlobalMapDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    if (m_CloudMoving)
    {
        // Both targets lie beyond the outermost anchors (x 65 and 730), so the cloud leaves the
        // part it covered. A false return from the move is taken as arrival.
        const float target = m_CloudDirection == 0 ? -300.0f : 2000.0f;
        if (!MoveValueTowardWithStep(m_CloudX, target, 100.0f))
            m_CloudMoving = 0;
    }
    if (m_PointsAnimating)
    {
        if (!MoveValueTowardWithStep(m_PointPosition, m_PointTarget, 50.0f))
            m_PointsAnimating = 0;
    }
    UpdateHover();
}

// With 10 levels a part and index 23, parts 0 and 1 are below 23 / 10 = 2 and get 14. For part 2,
// if LevelPartOf also gives 2, the progress is 3 / 10 and 0.3 x 14 = 4.2 is cut to 4 circles.
int CGlobalMapDialog::CirclesFor(int hoveredPart, int levelIndex, int perPart)
{
    if (perPart <= 0)
        return -1;
    if (hoveredPart < levelIndex / perPart)
        return 14;
    const int part = LevelPartOf(levelIndex, perPart);
    const float progress = static_cast<float>(levelIndex - perPart * part) / static_cast<float>(perPart);
    const int circles = static_cast<int>(progress * 100.0f * 0.14f);
    // Past the last full part the bar stays one short of complete.
    return circles >= 14 ? 13 : circles;
}

// Parts above m_Part are not tested, and the first hit wins. m_HoveredPart and m_Circles keep
// their last values when nothing is hit, so a reader has to check m_Hovered first.
void CGlobalMapDialog::UpdateHover()
{
    m_Hovered = false;
    const engVector mouse = GetDesignMousePos();
    for (int i = 0; i <= m_Part && i < 5; ++i)
    {
        CBaseGui* button = m_PartButtons[i];
        if (!button)
            continue;
        auto* picture = dynamic_cast<CBackGround*>(button);
        if (picture ? picture->HitTestMask(mouse.x, mouse.y, false, true) : button->IsMouseOverRect())
        {
            m_HoveredPart = i;
            m_Hovered = true;
            break;
        }
    }
    if (!m_Hovered || !g_Levels.m_CurrentLevel)
        return;
    const int perPart = LevelsPerPart();
    if (perPart <= 0)
        return;
    m_Circles = CirclesFor(m_HoveredPart, g_Levels.GetLevelIndex(g_Levels.m_CurrentLevel, true), perPart);
}

void CGlobalMapDialog::Render()
{
    CXDialog::Render();
    if (!m_CloudSprite)
        return;
    // The parts after the current one keep a still cloud at their anchor; the single cloud drawn
    // after them is the one StartPart placed and UpdateInput moves.
    for (int part = m_Part + 1; part <= 4; ++part)
        Draw(m_CloudSprite, kAnchors[part].x, kAnchors[part].y);
    Draw(m_CloudSprite, m_CloudX, m_CloudY);
    // Lists 0 to m_Part appear complete; list m_Part + 1 is the one that grows dot by dot below.
    for (int number = 0; number <= m_Part; ++number)
    {
        auto found = m_Points.find(number);
        if (found != m_Points.end())
            for (const TPoint& point : found->second)
                Draw(m_SmallPointSprite, point.x, point.y);
    }
    auto path = m_Points.find(m_Part + 1);
    if (path != m_Points.end() && !path->second.empty() && m_PointPosition >= 0.0f)
    {
        // Position 3.6 shows dots 0 to 3, with m_PointSprite drawn over dot 3. The limit to size -
        // 1 keeps the index inside the list.
        const int last = std::min(static_cast<int>(m_PointPosition), static_cast<int>(path->second.size()) - 1);
        for (int i = 0; i <= last; ++i)
            Draw(m_SmallPointSprite, path->second[i].x, path->second[i].y);
        Draw(m_PointSprite, path->second[last].x, path->second[last].y);
    }
    if (m_Hovered && m_HoveredPart >= 0 && m_HoveredPart <= 4 && m_CompletedBack && m_CompletedBlue && m_CompletedRed)
    {
        const float ax = kAnchors[m_HoveredPart].x - 115.0f;
        const float ay = kAnchors[m_HoveredPart].y + 15.0f;
        Draw(m_CompletedBack, ax, ay);
        // For part 0 the bar's corner is at (115, 433). With 4 circles the blue ones stand at x
        // 148, 176, 204 and 232 and the red one, marking the next step, at 260. A count of 14 has
        // no red circle and -1 shows the bare bar.
        for (int i = 0; i < m_Circles && i < 14; ++i)
            Draw(m_CompletedBlue, ax + 33.0f + 28.0f * static_cast<float>(i), ay + 50.0f);
        if (m_Circles >= 0 && m_Circles < 14)
            Draw(m_CompletedRed, ax + 33.0f + 28.0f * static_cast<float>(m_Circles), ay + 50.0f);
    }
}
