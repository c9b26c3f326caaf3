// Messages that more than one step of the coverage calculation shows.
#pragma once

inline constexpr const char* kSpeakerTooWeakMessage =
    "Выбранного динамика не достаточно для указанных параметров";
inline constexpr const char* kMountTooLowMessage = "Слишком низкая высота установки";
// Values so large that a step of the calculation leaves the range of numbers.
inline constexpr const char* kValuesTooLargeMessage = "Слишком большие значения исходных данных";
