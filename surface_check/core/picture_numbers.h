// The reference pictures' size and the numbers of the two pictures the program itself shows,
// shared by the check logic, the window and the picture drawing.
#pragma once

namespace vardel {

inline constexpr int kPictureWidth = 676;
inline constexpr int kPictureHeight = 500;
inline constexpr int kPictureCount = 39;  // images 0..38; the 16 x 16 menu icon is the 40th
inline constexpr int kMenuIconSize = 16;
inline constexpr int kHomePicture = 0;    // the idle view
inline constexpr int kBatchPicture = 38;  // the idle view with a start sign on the screen

}  // namespace vardel
