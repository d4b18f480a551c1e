// The pictures of the start page's entries: one strip of cells of 88 x 70 pixels side by side,
// cell k for row k, with pure green as the transparent colour.
#pragma once

#include <QImage>

namespace tessel {

inline constexpr int kStartPictureWidth = 88;
inline constexpr int kStartPictureHeight = 70;

QImage StartPagePictures();

}  // namespace tessel
