// Why a step of the coverage calculation stopped, and which control the page then puts a text back
// into and focuses. Every step returns one of these; none of them knows the steps that call it.
#pragma once

#include <optional>
#include <string>

// The controls a calculation can put a text back into or move the focus to.
enum class CoverageControl {
  None,
  CmbGn,
  CmbDv,
  CmbUN,
  CmbUPS,
  CmbVP,
  TxtPv,
  TxtPd,
  TxtN,
  TxtH,
  TxtL,
  TxtW
};

// The message to show, then the text to put back into Control (where there is one) and the control
// to focus (None: the focus stays). The five result labels are emptied on every stop.
struct CoverageStop {
  std::string Message;
  CoverageControl Control = CoverageControl::None;
  std::optional<std::string> PutBack;
};
