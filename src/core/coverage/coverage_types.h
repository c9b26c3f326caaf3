// The first page's two choices: how the loudspeaker is mounted and the tap it is connected at.
#pragma once

// The mounting type, by the chosen option: ceiling, wall, round horn, square horn, in their order.
enum class MountType { Ceiling, Wall, RoundHorn, SquareHorn };

// The share of the rated power a 100 V loudspeaker's tap takes: "1", "1/2", "1/3". The values are
// the options' places, as a project file writes them.
enum class PowerTap { Full = 1, Half = 2, Third = 3 };
