// A core header that takes a Qt type.
#pragma once

#include <QString>
#include "colour/thread.h"
