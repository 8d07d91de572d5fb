#pragma once

#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"

// Cells made from a template, laid out as a grid centred on their parent.
namespace CellGrid {

// Puts cell `index` of `count` in rows of `columns`, each cell `cellSize` apart by `spacing`.
void Place(platform::RectTransform& cell, int index, int count, int columns,
           platform::Vector2 cellSize, platform::Vector2 spacing);

}  // namespace CellGrid
