// Distortion mesh grid, displacements and drawing.
#include "DrawingFixture.h"

#include "engine/CWarpMesh.h"

namespace mesh_test {

using MeshTest = DrawingTest;

// Three nodes per side make two cells, so a cell is 100 / 2 by 50 / 2. Counting nodes instead of
// gaps would give 33.3 and leave the last node short of the edge.
TEST_F(MeshTest, SourceRectLaysTheGrid)
{
    CWarpMesh m(3, 3);
    m.SetSourceRect(0, 0, 100, 50);
    EXPECT_EQ(m.GetCellWidth(), 50);
    EXPECT_EQ(m.GetCellHeight(), 25);
    const TEngineVertex* c = m.GetNode(1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 50);
    EXPECT_EQ(c->y, 25);
    // Without a texture the coordinates run from 0 to 1.
    EXPECT_EQ(m.GetNode(0, 0)->tx, 0);
    EXPECT_EQ(m.GetNode(2, 2)->tx, 1);
    EXPECT_EQ(m.GetNode(2, 2)->ty, 1);
    // The first index is the column and the second the row: column 1 of 0..2 gives 0.5, whatever
    // the row.
    EXPECT_EQ(m.GetNode(1, 2)->tx, 0.5f);
    // Column 3 is one past the end and gives null, not the first node of the next row.
    EXPECT_EQ(m.GetNode(3, 0), nullptr);
}

TEST_F(MeshTest, DisplacementReferences)
{
    CWarpMesh m(3, 3);
    m.SetSourceRect(0, 0, 100, 50);
    // Node (1, 1) lies at the centre of the 100 x 50 area, so references 0 and 2 both start from
    // (50, 25) here.
    struct Case { int ref; float dx, dy; float x, y; } cases[] = {
        {0, 3, -4, 50 + 3, 25 - 4},   // from the node's own place
        {1, 3, -4, 3, -4},            // from the origin
        {2, 0, 0, 50, 25},            // from the centre
        {2, 7, 8, 57, 33},
        {9, 7, 8, 7, 8},              // unknown: no offset
    };
    for (const Case& c : cases) {
        // A new displacement replaces the last one. It counts from the undisturbed grid, so the
        // cases do not add up.
        m.SetDisplacement(1, 1, c.dx, c.dy, c.ref);
        EXPECT_EQ(m.GetNode(1, 1)->x, c.x) << c.ref;
        EXPECT_EQ(m.GetNode(1, 1)->y, c.y) << c.ref;
        // -1 is no displacement in the table, so it shows whether the call wrote to its outputs.
        // With an unknown reference, setting takes the values as a place but reading writes
        // nothing.
        float dx = -1, dy = -1;
        m.GetDisplacement(1, 1, &dx, &dy, c.ref);
        if (c.ref <= 2) {
            EXPECT_EQ(dx, c.dx);
            EXPECT_EQ(dy, c.dy);
        } else {
            EXPECT_EQ(dx, -1); // untouched
        }
    }
    float dx = -1, dy = -1;
    m.GetDisplacement(-1, 0, &dx, &dy, 1);
    EXPECT_EQ(dx, -1);
    // The mesh has nine nodes, and an index outside them must not be written.
    m.SetDisplacement(5, 5, 1, 1, 1); // ignored
}

TEST_F(MeshTest, ResetGridKeepsTextureCoordinates)
{
    CWarpMesh m(2, 2);
    m.SetSourceRect(10, 20, 30, 40);
    const float tx = m.GetNode(1, 1)->tx;
    m.SetDisplacement(1, 1, 5, 5, 1);
    m.SetNodeColor(0, 0, 0x12345678u);
    m.ResetGrid(0xFF00FF00u, 0.25f);
    // Node places count from the mesh's own corner, so the last node goes to (30, 40), the size of
    // the area. Its start (10, 20) does not enter the places.
    EXPECT_EQ(m.GetNode(1, 1)->x, 30);
    EXPECT_EQ(m.GetNode(1, 1)->y, 40);
    EXPECT_EQ(m.GetNode(1, 1)->tx, tx);
    EXPECT_EQ(m.GetNodeColor(0, 0), 0xFF00FF00u);
    EXPECT_EQ(m.GetNodeDepth(1, 0), 0.25f);
    // Reading outside the grid yields 0 for depth and colour alike.
    EXPECT_EQ(m.GetNodeDepth(2, 0), 0);
    EXPECT_EQ(m.GetNodeColor(0, -1), 0u);
}

TEST_F(MeshTest, CopiesOwnTheirNodes)
{
    CWarpMesh a(3, 2);
    a.SetSourceRect(0, 0, 10, 10);
    CWarpMesh b(a);
    // Another size on purpose: the assignment has to take over the dimensions along with the
    // nodes.
    CWarpMesh c(9, 9);
    c = a;
    // Moved after copying. If the nodes were shared, b and c would show 99 as well.
    a.SetDisplacement(0, 0, 99, 99, 1);
    EXPECT_EQ(b.GetNode(0, 0)->x, 0);
    EXPECT_EQ(c.GetNode(0, 0)->x, 0);
    EXPECT_EQ(c.GetColumns(), 3);
    // Releasing the old nodes before copying would destroy the source here, as both sides are one
    // object.
    c.Assign(c); // assignment to itself changes nothing
    EXPECT_EQ(c.GetRows(), 2);
}

TEST_F(MeshTest, TooSmallMeshesCoverNothing)
{
    // One column has no gap between nodes. The cell width is 0 instead of a division by zero, and
    // drawing must cope with that.
    CWarpMesh one(1, 5);
    one.SetSourceRect(0, 0, 100, 100);
    EXPECT_EQ(one.GetCellWidth(), 0);
    one.Render(0, 0);
    CWarpMesh none(0, 0);
    none.SetSourceRect(0, 0, 10, 10);
    none.ResetGrid(0, 0);
    none.Render(5, 5);
}

TEST_F(MeshTest, RenderDrawsOneQuadPerCell)
{
    TEngineTexture* t = engine.MakeTexture(200, 100);
    CWarpMesh m(3, 2);
    m.AssignTexture(t);
    // The area is the right half of the texture's width and the upper half of its height, so tx
    // runs from 0.5 to 1 and ty from 0 to 0.5.
    m.SetSourceRect(100, 0, 100, 50);
    m.SetNodeColor(1, 1, 0x11223344u);
    m.SetDisplacement(1, 0, 5, -5, 0);
    m.Render(10, 20);
    ASSERT_EQ(engine.quads.size(), 2u);
    const TEngineQuad& left = engine.quads[0];
    EXPECT_EQ(left.tex, t);
    EXPECT_EQ(left.blend, 6u);
    EXPECT_EQ(left.v[0].x, 10);
    EXPECT_EQ(left.v[1].x, 10 + 50 + 5); // displaced node
    EXPECT_EQ(left.v[1].y, 20 - 5);
    // Node (1, 1) is the lower right corner of the left cell, vertex 2, and the lower left corner
    // of the right cell, vertex 3. Both quads must carry its colour.
    EXPECT_EQ(left.v[2].col, 0x11223344u);
    EXPECT_FLOAT_EQ(left.v[0].tx, 0.5f);
    EXPECT_FLOAT_EQ(engine.quads[1].v[2].tx, 1.0f);
    EXPECT_FLOAT_EQ(engine.quads[1].v[2].ty, 0.5f);
    EXPECT_EQ(engine.quads[1].v[3].col, 0x11223344u);
}

} // namespace mesh_test
