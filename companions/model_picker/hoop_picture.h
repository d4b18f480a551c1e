// The pictures of the two quilting hoops shown by the model picker, each with the hoop's name.
#pragma once

#include <QPixmap>

namespace tessel {

// The picture of kHoopT13Picture or kHoopT5Picture; any other id draws the T13 hoop.
QPixmap HoopPicture(int pictureId);

}  // namespace tessel
