// Text rules of the Vardel core: the command program's argument vector, the time stamp, the
// first line of "config.ini", address checking and the bytes the IP dialog writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/environment.h"

namespace vardel {

// The argument vector of one command: -c -i <address> -p 10023 -o <command> -e -n.
std::vector<std::string> CommandToolArguments(std::string_view address, std::string_view command);

// "Time: HH:MM " (12 characters, hour 00..23, minute 00..59, one trailing blank).
std::string FormatTimeStampText(const LocalDateTime& now);

// The first line of a file's content: everything before the first CR or LF (a leading UTF-8
// byte-order mark is dropped).
std::string FirstLine(std::string_view content);

// Removes blanks, tabs, CR and LF from both ends.
std::string TrimAddress(std::string_view text);

// True for four decimal parts 0..255 separated by dots, each 1 to 3 digits without a leading
// zero (except "0" itself), nothing else.
bool IsDottedIpv4(std::string_view text);

// The bytes of "config.ini" for an address: the address followed by CR LF.
std::string ConfigFileBytes(std::string_view address);

// `folder` joined with `name` by "/" (none added when the folder already ends in "/" or "\");
// an empty folder gives "./" + name.
std::string JoinFolder(std::string_view folder, std::string_view name);

// Point size of a font from its height in logical units and the screen's vertical pixels per
// inch: |height| x 72 / ppi, rounded to the nearest integer (halves to even); 0 without a font
// (height 0) or without a resolution.
int PointSizeFromHeight(int height, int pixelsPerInch);

}  // namespace vardel
