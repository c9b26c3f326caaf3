// Why the coverage calculation stopped, and which input the page then puts a text back into and
// focuses. Every step returns one of these; none of them knows the steps that call it.
#pragma once

#include <optional>
#include <string>

// The inputs a calculation can put a text back into or move the focus to.
enum class CoverageField {
  None,
  Directivity,
  Vertical,
  Tilt,
  Overlap,
  ListeningHeight,
  Power,
  Sensitivity,
  Noise,
  MountHeight,
  Length,
  Width
};

// The message to show, then the text to put back into Field (where there is one) and the input
// to focus (None: the focus stays). The page empties its results on every stop.
struct CoverageStop {
  std::string Message;
  CoverageField Field = CoverageField::None;
  std::optional<std::string> PutBack;
};
