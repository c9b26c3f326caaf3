// The wire's rules the line page and the planner's lines share: one conductor's resistance at a
// temperature, and the table's current for a cross-section.
#pragma once

#include <optional>
#include <string_view>

#include "core/line/line_tables.h"

// The temperature the table's resistivities hold at.
inline constexpr double kReferenceTempC = 18;

// One conductor: resistivity × length / cross-section, corrected from 18 °C by the material's
// temperature coefficient. No value when the correction leaves no positive resistance (copper at
// −232 °C). A length or section beyond the range of numbers gives a figure that is not finite;
// the caller refuses it.
std::optional<double> WireResistanceOhm(const MaterialRow& material, double lengthM,
                                        double sectionMm2, double temperatureC);

// The current the table permits for a cross-section row: the table's own for copper, three
// quarters of it for aluminium (the only other material with a table norm, see HasTableNorm).
double TableCurrentA(int materialIndex, int sectionIndex);

// The material row of a name as the material list writes it; none for another name.
std::optional<int> MaterialRowOf(std::string_view name);

// The cross-section row whose item is this number; none for a section the table lacks.
std::optional<int> SectionRowOf(double sectionMm2);
