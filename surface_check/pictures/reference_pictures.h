// The built-in reference pictures of the surface check window: images 0 to 38 of
// 676 x 500 pixels and the 16 x 16 menu icon, all 24 bits per pixel
// (QImage::Format_RGB888), drawn by code from the tables of surface_layout.h.
// Image 0 is the home picture (the idle surface under the program's title), image 38
// the batch picture (the same view with a start sign on the screen); images 1 to 37
// show the surface with the controls under test marked in red and a red arrow.
//
// Drawing text needs a QGuiApplication (or QApplication) to exist.
#pragma once

#include <QImage>

#include "pictures/surface_layout.h"

namespace vardel {

// Number of 676 x 500 pictures: 39 (images 0 to 38).
int ReferencePictureCount();

// Image `index` (0 to 38); a null QImage for any other number.
QImage DrawReferencePicture(int index);

// The 16 x 16 icon shown beside every menu item.
QImage DrawMenuIcon();

}  // namespace vardel
