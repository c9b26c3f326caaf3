// Random-incidence absorption coefficients of common finishes from the public table "Acoustic
// absorption coefficients table" (calculla.com/sound_alpha_coefficients) and, for the curtains
// and the mineral-fibre ceiling, from Sengpiel Audio's "Absorption Coefficients α of Building
// Materials and Finishes" (sengpielaudio.com/calculator-RT60Coeff.htm). Both give 125 Hz to
// 4 kHz; the 8 kHz band repeats the 4 kHz figure, where such finishes are flat.
#include "core/planner/acoustics/finishes.h"

#include <array>

namespace planner {
namespace {

constexpr std::array<Finish, 14> kFinishes = {{
    {"concrete", "Бетон", {0.01, 0.01, 0.02, 0.02, 0.02, 0.02, 0.02}},
    {"brick", "Кирпич", {0.03, 0.03, 0.03, 0.04, 0.05, 0.07, 0.07}},
    {"plaster", "Штукатурка", {0.01, 0.02, 0.02, 0.03, 0.04, 0.05, 0.05}},
    {"plasterboard", "Гипсокартон", {0.29, 0.10, 0.06, 0.05, 0.04, 0.04, 0.04}},
    {"mineral_tiles",
     "Подвесной потолок (минераловатные плиты)",
     {0.17, 0.55, 0.80, 0.90, 0.85, 0.80, 0.80}},
    {"carpet", "Ковровое покрытие", {0.01, 0.02, 0.06, 0.15, 0.25, 0.45, 0.45}},
    {"linoleum", "Линолеум", {0.02, 0.03, 0.03, 0.03, 0.03, 0.02, 0.02}},
    {"wood", "Паркет", {0.04, 0.04, 0.07, 0.06, 0.06, 0.07, 0.07}},
    {"wood_joists", "Дощатый пол на лагах", {0.15, 0.11, 0.10, 0.07, 0.06, 0.07, 0.07}},
    {"glass", "Стекло", {0.18, 0.06, 0.04, 0.03, 0.02, 0.02, 0.02}},
    {"ceramic", "Керамическая плитка", {0.01, 0.01, 0.01, 0.01, 0.02, 0.02, 0.02}},
    {"curtains", "Шторы", {0.07, 0.31, 0.49, 0.75, 0.70, 0.60, 0.60}},
    {"seats", "Мягкие кресла", {0.49, 0.66, 0.80, 0.88, 0.82, 0.70, 0.70}},
    {"audience", "Зрители в креслах", {0.60, 0.74, 0.88, 0.96, 0.93, 0.85, 0.85}},
}};

}  // namespace

// A person as half a square metre of the occupied seating above.
const BandValues kPersonAbsorptionM2 = {0.30, 0.37, 0.44, 0.48, 0.465, 0.425, 0.425};

std::span<const Finish> Finishes() {
  return kFinishes;
}

const Finish* FindFinish(std::string_view id) {
  for (const Finish& finish : kFinishes) {
    if (id == finish.Id) {
      return &finish;
    }
  }
  return nullptr;
}

}  // namespace planner
