// CWarpMesh: a grid of textured vertices over a texture rectangle. Nodes can be displaced and
// tinted, and the mesh draws one quad per grid cell, so the texture bends with the nodes
// (waves, ripples, the level blur). The texture belongs to the caller.
#pragma once

#include "engine/Engine.h"

#include <vector>

class CWarpMesh
{
public:
    // Where a displacement is measured from.
    enum : int { kFromNode = 0, kFromOrigin = 1, kFromCentre = 2 };

    // Nodes at (0, 0), depth 0.5, white, texture coordinates 0; blend mode 6.
    CWarpMesh(int columns, int rows);
    CWarpMesh(const CWarpMesh& other);
    CWarpMesh& operator=(const CWarpMesh& other);
    ~CWarpMesh();
    void Assign(const CWarpMesh& other) { *this = other; }

    void AssignTexture(TEngineTexture* texture) { quad.tex = texture; }
    void SetBlending(uint32_t blend) { quad.blend = blend; }
    // Lays the grid over the rectangle: cell size, node places and texture coordinates. A mesh
    // of fewer than two columns or rows covers nothing: its cells stay 0.
    void SetSourceRect(float x, float y, float width, float height);
    // Every node back on its grid place with that colour and depth; texture coordinates stay.
    void ResetGrid(uint32_t color, float depth);

    // Node operations ignore a column or row outside the grid (getters then give 0 or leave
    // their outputs untouched).
    void SetNodeDepth(int column, int row, float z);
    void SetNodeColor(int column, int row, uint32_t color);
    float GetNodeDepth(int column, int row) const;
    uint32_t GetNodeColor(int column, int row) const;
    void SetDisplacement(int column, int row, float dx, float dy, int reference);
    void GetDisplacement(int column, int row, float* dx, float* dy, int reference) const;

    // One quad per cell with the mesh origin at (x, y).
    void Render(float x, float y);

    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }
    float GetCellWidth() const { return cellWidth; }
    float GetCellHeight() const { return cellHeight; }
    const TEngineVertex* GetNode(int column, int row) const;

private:
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
    TEngineVertex& Node(int column, int row) { return nodes[static_cast<std::size_t>(row * columns + column)]; }
    const TEngineVertex& Node(int column, int row) const { return nodes[static_cast<std::size_t>(row * columns + column)]; }

    static Engine* s_Engine;

    std::vector<TEngineVertex> nodes;
    int rows = 0;
    int columns = 0;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    float sourceX = 0.0f;
    float sourceY = 0.0f;
    float sourceW = 0.0f;
    float sourceH = 0.0f;
    TEngineQuad quad;
};
