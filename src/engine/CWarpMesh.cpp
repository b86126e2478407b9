/*
 * Keeps a row-major grid of vertices in mesh-local coordinates and draws it as one textured quad
 * per cell. SetSourceRect derives the cell size and texture coordinates, displacement calls then
 * move single nodes, and Render adds the screen position to copies of them. The texture should be
 * assigned before SetSourceRect, because its size is read there and assigning a texture later
 * recomputes nothing. Every constructed mesh holds its own engine reference.
 */
#include "engine/CWarpMesh.h"

Engine* CWarpMesh::s_Engine = nullptr;

// Negative sizes become 0, since a negative count cast to size_t would request an enormous vector.
// The vector is filled in the body because nodes is declared before rows and columns and so is
// initialised ahead of them.
CWarpMesh::CWarpMesh(int cols, int rowCount)
    : rows(rowCount < 0 ? 0 : rowCount), columns(cols < 0 ? 0 : cols)
{
    s_Engine = AcquireEngine(ENGINE_VERSION);
    TEngineVertex v;
    v.z = 0.5f;
    v.col = 0xFFFFFFFFu;
    nodes.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), v);
    quad.tex = nullptr;
    quad.blend = BLEND_ALPHABLEND | BLEND_ZWRITE;
}

CWarpMesh::CWarpMesh(const CWarpMesh& other)
    : nodes(other.nodes), rows(other.rows), columns(other.columns), cellWidth(other.cellWidth),
      cellHeight(other.cellHeight), sourceX(other.sourceX), sourceY(other.sourceY), sourceW(other.sourceW),
      sourceH(other.sourceH), quad(other.quad)
{
    s_Engine = AcquireEngine(ENGINE_VERSION);
}

// Makes no engine call: the target already holds the reference taken by its constructor. The
// texture pointer is shared with the source, not duplicated.
CWarpMesh& CWarpMesh::operator=(const CWarpMesh& other)
{
    if (this == &other)
        return *this;
    nodes = other.nodes;
    rows = other.rows;
    columns = other.columns;
    cellWidth = other.cellWidth;
    cellHeight = other.cellHeight;
    sourceX = other.sourceX;
    sourceY = other.sourceY;
    sourceW = other.sourceW;
    sourceH = other.sourceH;
    quad = other.quad;
    return *this;
}

CWarpMesh::~CWarpMesh()
{
    if (s_Engine)
        s_Engine->System_DropReference();
}

void CWarpMesh::SetSourceRect(float x, float y, float width, float height)
{
    sourceX = x;
    sourceY = y;
    sourceW = width;
    sourceH = height;
    // The divisions below use one less than the node count, which would be zero for a single
    // column or row. The rectangle has already been stored at this point.
    if (columns < 2 || rows < 2)
        return;
    // Without a texture the coordinates are divided by the rectangle's own size, so a rectangle at
    // 0 spans 0 to 1.
    float tw = width;
    float th = height;
    if (quad.tex && s_Engine) {
        TEngineTexture* t = quad.tex;
        tw = static_cast<float>(s_Engine->Texture_Width(&t, false));
        th = static_cast<float>(s_Engine->Texture_Height(&t, false));
    }
    // Five columns enclose four cells, so a width of 64 gives cells of 16. With x = 64 and a
    // texture 256 wide, column 2 then gets tx = (64 + 32) / 256 = 0.375.
    cellWidth = width / static_cast<float>(columns - 1);
    cellHeight = height / static_cast<float>(rows - 1);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            TEngineVertex& v = Node(j, i);
            v.tx = (x + static_cast<float>(j) * cellWidth) / tw;
            v.ty = (y + static_cast<float>(i) * cellHeight) / th;
            // Node places ignore the rectangle's x and y, and any earlier displacement is lost;
            // colour and depth stay.
            v.x = static_cast<float>(j) * cellWidth;
            v.y = static_cast<float>(i) * cellHeight;
        }
    }
}

// Uses the cell size from the last effective SetSourceRect; before one, every node lands on (0,
// 0).
void CWarpMesh::ResetGrid(uint32_t color, float depth)
{
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            TEngineVertex& v = Node(j, i);
            v.x = static_cast<float>(j) * cellWidth;
            v.y = static_cast<float>(i) * cellHeight;
            v.col = color;
            v.z = depth;
        }
    }
}

void CWarpMesh::SetNodeDepth(int column, int row, float z)
{
    if (Inside(column, row))
        Node(column, row).z = z;
}

void CWarpMesh::SetNodeColor(int column, int row, uint32_t color)
{
    if (Inside(column, row))
        Node(column, row).col = color;
}

float CWarpMesh::GetNodeDepth(int column, int row) const
{
    return Inside(column, row) ? Node(column, row).z : 0.0f;
}

uint32_t CWarpMesh::GetNodeColor(int column, int row) const
{
    return Inside(column, row) ? Node(column, row).col : 0u;
}

// The pointer refers into the vector, so assigning another mesh to this one may invalidate it.
const TEngineVertex* CWarpMesh::GetNode(int column, int row) const
{
    return Inside(column, row) ? &Node(column, row) : nullptr;
}

// Places the node absolutely, so repeated calls do not add up. With cells 16 wide, five columns
// and dx = 3, column 1 lands at 19 from its node, 3 from the origin and 35 from the centre.
void CWarpMesh::SetDisplacement(int column, int row, float dx, float dy, int reference)
{
    if (!Inside(column, row))
        return;
    TEngineVertex& v = Node(column, row);
    switch (reference) {
    case kFromNode:
        v.x = static_cast<float>(column) * cellWidth + dx;
        v.y = static_cast<float>(row) * cellHeight + dy;
        break;
    case kFromCentre:
        v.x = cellWidth * static_cast<float>(columns - 1) / 2.0f + dx;
        v.y = cellHeight * static_cast<float>(rows - 1) / 2.0f + dy;
        break;
    // Handles kFromOrigin and any unknown reference alike; GetDisplacement, in contrast, leaves
    // its outputs alone for an unknown one.
    default:
        v.x = dx;
        v.y = dy;
        break;
    }
}

void CWarpMesh::GetDisplacement(int column, int row, float* dx, float* dy, int reference) const
{
    if (!Inside(column, row) || !dx || !dy)
        return;
    const TEngineVertex& v = Node(column, row);
    switch (reference) {
    case kFromNode:
        *dx = v.x - static_cast<float>(column) * cellWidth;
        *dy = v.y - static_cast<float>(row) * cellHeight;
        break;
    case kFromOrigin:
        *dx = v.x;
        *dy = v.y;
        break;
    case kFromCentre:
        *dx = v.x - cellWidth * static_cast<float>(columns - 1) / 2.0f;
        *dy = v.y - cellHeight * static_cast<float>(rows - 1) / 2.0f;
        break;
    default:
        break;
    }
}

void CWarpMesh::Render(float x, float y)
{
    if (!s_Engine)
        return;
    // The loops count cells, not nodes: 5 by 3 nodes give 8 quads, and a single row or column
    // gives none.
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j + 1 < columns; ++j) {
            // Corners run around the cell: top-left, top-right, bottom-right, bottom-left.
            const TEngineVertex* corners[4] = {&Node(j, i), &Node(j + 1, i), &Node(j + 1, i + 1), &Node(j, i + 1)};
            for (int k = 0; k < 4; ++k) {
                // The offset goes on a copy. An inner node belongs to four cells, so changing it
                // in place would shift it repeatedly and in every later frame.
                quad.v[k] = *corners[k];
                quad.v[k].x += x;
                quad.v[k].y += y;
            }
            s_Engine->Gfx_DrawTexturedQuad(&quad);
        }
    }
}
