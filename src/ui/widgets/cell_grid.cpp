#include "ui/widgets/cell_grid.h"

#include <algorithm>

namespace CellGrid {

void Place(platform::RectTransform& cell, int index, int count, int columns,
           platform::Vector2 cellSize, platform::Vector2 spacing) {
  const int cols = std::max(1, columns);
  const int rows = (count + cols - 1) / cols;
  const float width = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
  const float height = float(rows) * cellSize.y + float(rows - 1) * spacing.y;
  const int col = index % cols, row = index / cols;
  cell.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  cell.SetSizeDelta(cellSize);
  cell.SetAnchoredPosition({-width / 2 + cellSize.x / 2 + float(col) * (cellSize.x + spacing.x),
                            height / 2 - cellSize.y / 2 - float(row) * (cellSize.y + spacing.y)});
}

}  // namespace CellGrid
