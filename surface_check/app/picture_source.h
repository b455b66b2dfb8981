// The reference pictures as the window shows them: all of them drawn once at start-up.
#pragma once

#include <QImage>

#include <vector>

namespace vardel {

// Images 0 to 38 in order.
std::vector<QImage> LoadReferencePictures();
// The 16 x 16 icon shown beside every menu item.
QImage LoadMenuIcon();

}  // namespace vardel
