/*
 * Sorts items back to front, so that later ones cover earlier ones.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

void DrawList::Sort() {
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.screenSpace != b.screenSpace) return !a.screenSpace;
    // Canvas items ignore layer, order and depth; tree order alone decides.
    if (a.screenSpace) return a.sequence < b.sequence;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
}
