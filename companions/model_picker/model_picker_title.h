// The model picker's name, the caption of its message boxes.
#pragma once

namespace tessel {

inline constexpr char kModelPickerTitle[] = "ModelPicker";

}  // namespace tessel
