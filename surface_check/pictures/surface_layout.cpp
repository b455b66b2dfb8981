/*
 * Looks up controls and picture rows by scanning the compile-time tables in order; MarkedControls
 * joins FindPictureSpec and IsMarked to list, in drawing order, the rectangles a picture marks
 * red.
 */
#include "pictures/surface_layout.h"

#include <algorithm>

namespace vardel {

std::span<const SurfaceControl> SurfaceControls() { return kSurfaceControls; }

const SurfaceControl* FindControl(std::string_view name) {
    for (const SurfaceControl& c : kSurfaceControls) {
        if (name == c.Rect.Name) return &c;
    }
    return nullptr;
}

const PictureSpec* FindPictureSpec(int index) {
    for (const PictureSpec& spec : kPictureSpecs) {
        if (spec.Index == index) return &spec;
    }
    return nullptr;
}

namespace {

bool IsMarked(const PictureSpec& spec, const SurfaceControl& control) {
    if (control.Kind == ControlKind::kSection) return false;
    // The empty-string check stops a spec without a group from marking the many controls whose
    // group is also ""; otherwise names are compared up to the first nullptr-free match.
    if (spec.Group[0] != '\0' && std::string_view(spec.Group) == control.Group) return true;
    return std::any_of(spec.Names.begin(), spec.Names.end(), [&](const char* name) {
        return name != nullptr && std::string_view(name) == control.Rect.Name;
    });
}

}  // namespace

std::vector<ControlRect> MarkedControls(int index) {
    std::vector<ControlRect> marked;
    const PictureSpec* spec = FindPictureSpec(index);
    if (spec == nullptr) return marked;
    for (const SurfaceControl& c : kSurfaceControls) {
        if (IsMarked(*spec, c)) marked.push_back(c.Rect);
    }
    return marked;
}

int PictureOfCheck(int check) {
    for (const PictureSpec& spec : kPictureSpecs) {
        // Check 0 never matches, so the home and batch rows are skipped and 0 yields -1; check 24
        // yields image 25 because those rows are swapped.
        if (check != 0 && spec.Check == check) return spec.Index;
    }
    return -1;
}

}  // namespace vardel
