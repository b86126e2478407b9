// CGlobalMapDialog: the world map of the level mode ("global_map_dialog" of screen 0). The
// ordinary levels fall into five parts, each an area of the map; areas past the current part
// lie under clouds, the cloud over a newly reached part drifts off and a dotted path toward it
// is drawn dot by dot. Hovering one of the buttons "b1" to "b5" shows a bar of up to 14 circles
// for the progress within that part. The points of the paths come from a points file (root
// "MainMapLevels"). The level-mode controller sets the part and the animate flag, then opens it.
#pragma once

#include "gui/CXDialog.h"

#include <map>
#include <string>
#include <vector>

class CSprite;
class TiXmlElement;

class CGlobalMapDialog : public CXDialog
{
public:
    struct TPoint
    {
        float x = 0.0f;
        float y = 0.0f;
        int num = 0;
    };

    CGlobalMapDialog() = default;
    CBaseGui* CreateCopy() const override { return new CGlobalMapDialog(*this); }

    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    void OpenDialog() override;

    // Appends the points of the file to the lists of their part numbers. False for a null path,
    // an unreadable file or a root other than "MainMapLevels"; entries lacking "part", "num",
    // "coords" or a coordinate are skipped with a log line.
    bool LoadLevelPoints(const char* path);
    bool LoadLevelPointsFromText(const char* text);
    bool ReadPoints(const TiXmlElement* root, const char* source);
    // Shows part p (clamped to 0-4; out of range gives 0): the cloud and the path toward it,
    // animated when m_Animate is set. Returns the number of points of the path.
    int StartPart(int part);
    // The hovered button of parts 0 to the current one and its circle count.
    void UpdateHover();
    // The circles of a hovered part for the ordinary index L with c levels a part: 14 for a part
    // before L / c, else the progress within the current part in fourteenths (13 at most); -1
    // when c is 0.
    static int CirclesFor(int hoveredPart, int levelIndex, int perPart);

    // The table anchor (cloud and bar) and the cloud's direction of a part 0 to 4.
    static void PartAnchor(int part, float* x, float* y);
    static int PartDirection(int part);

    CSprite* m_CloudSprite = nullptr;
    CSprite* m_PointSprite = nullptr;
    CSprite* m_SmallPointSprite = nullptr;
    int m_Part = 0;
    int m_CloudMoving = 0;
    int m_PointsAnimating = 0;
    float m_CloudX = -1000.0f;
    float m_CloudY = 0.0f;
    int m_CloudDirection = 0;
    int m_RequestedPart = 0;
    std::map<int, std::vector<TPoint>> m_Points;
    float m_PointPosition = 0.0f;
    float m_PointTarget = 0.0f;
    bool m_Animate = false;
    CBaseGui* m_PartButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    bool m_Hovered = false;
    int m_HoveredPart = -1;
    int m_Circles = -1;
    CSprite* m_CompletedBack = nullptr;
    CSprite* m_CompletedBlue = nullptr;
    CSprite* m_CompletedRed = nullptr;

    // The layout text of "scores_text" as the first Init found it; shared by all instances.
    static std::string s_ScoresLabel;
};
