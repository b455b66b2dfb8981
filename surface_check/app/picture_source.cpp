/*
 * Draws each reference picture once, in index order, into a vector the window indexes by picture
 * number, and draws the menu icon.
 */
#include "app/picture_source.h"

#include "pictures/reference_pictures.h"

namespace vardel {

std::vector<QImage> LoadReferencePictures() {
    std::vector<QImage> pictures;
    const int count = ReferencePictureCount();
    pictures.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pictures.push_back(DrawReferencePicture(i));
    return pictures;
}

QImage LoadMenuIcon() { return DrawMenuIcon(); }

}  // namespace vardel
