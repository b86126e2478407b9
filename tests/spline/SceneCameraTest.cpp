/*
 * Checks that CSceneCamera converts points between screen and scene with y flipped, and that its
 * scene corners follow the size given to Init.
 */
#include "shell/CSceneCamera.h"

#include <gtest/gtest.h>

namespace scene_camera_test {

TEST(SceneCamera, OffsetMapsDesignOriginAndBack)
{
    CSceneCamera cam;
    cam.offsetX = 100.0f;
    cam.offsetY = 50.0f;
    engVector scene, screen;
    // Scene y runs against screen y, so an offsetY of 50 turns screen y 0 into scene y -50.
    cam.ScreenToScene(scene, engVector(0.0f, 0.0f));
    EXPECT_EQ(scene, engVector(100.0f, -50.0f));
    cam.SceneToScreen(screen, scene);
    EXPECT_EQ(screen, engVector(0.0f, 0.0f));
}

TEST(SceneCamera, CornersFollowSceneSize)
{
    CSceneCamera cam;
    engVector c1, c2, size;
    EXPECT_EQ(cam.GetSceneCorner1(c1), engVector(0.0f, 0.0f));
    EXPECT_EQ(cam.GetSceneCorner2(c2), engVector(0.0f, 0.0f));
    cam.Init(1024, 768);
    EXPECT_EQ(cam.GetSceneCorner1(c1), engVector(-6656.0f, 9360.0f));
    EXPECT_EQ(cam.GetSceneCorner2(c2), engVector(6656.0f, -1040.0f));
    EXPECT_EQ(cam.GetViewSize(size), engVector(1024.0f, 768.0f));
}

} // namespace scene_camera_test
