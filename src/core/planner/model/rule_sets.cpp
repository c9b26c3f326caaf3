// The rule sets as tables: one per edition of the fire code.
#include "core/planner/model/rule_sets.h"

namespace planner {

namespace {
using Q = RuleQuantity;
using B = RuleBound;
using S = RuleScope;

// СП 3.13130.2009, section 4 (sound and speech warning).
constexpr Rule kSp3_2009[] = {
    {"4.1", Q::TotalLevelOnAxis3m, B::AtLeast, 75, S::Announced,
     "общий уровень звука (сигнал вместе с шумом) не менее 75 дБА на расстоянии 3 м от "
     "оповещателя",
     ""},
    {"4.1", Q::MaxTotalLevel, B::AtMost, 120, S::Announced,
     "общий уровень звука не более 120 дБА в любой точке помещения", ""},
    {"4.2", Q::MinSignalOverNoise, B::AtLeast, 15, S::Evacuation,
     "уровень сигнала не менее чем на 15 дБА выше уровня шума на высоте 1,5 м от пола", ""},
    {"4.3", Q::MinSignalOverNoise, B::AtLeast, 15, S::Sleeping,
     "в спальных помещениях сигнал не менее чем на 15 дБА выше шума на уровне головы спящего", ""},
    {"4.3", Q::MinSignal, B::AtLeast, 70, S::Sleeping,
     "в спальных помещениях уровень сигнала не менее 70 дБА на уровне головы спящего", ""},
    {"4.4", Q::WallTopAboveFloor, B::AtLeast, 2.3, S::WallMounted,
     "верх настенного оповещателя не ниже 2,3 м от пола", ""},
    {"4.4", Q::WallTopBelowCeiling, B::AtLeast, 0.15, S::WallMounted,
     "от потолка до верха настенного оповещателя не менее 0,15 м", ""},
    {"4.5", Q::NoiseLevel, B::AtMost, 95, S::Announced,
     "при уровне шума более 95 дБА звуковые оповещатели применяются совместно со световыми",
     "нужны также световые оповещатели"},
};

constexpr RuleSet kSets[] = {
    {"sp3-2009", "СП 3.13130.2009", kSp3_2009},
};

}  // namespace

std::span<const RuleSet> RuleSets() {
  return kSets;
}

const RuleSet* FindRuleSet(std::string_view id) {
  for (const RuleSet& set : kSets) {
    if (set.Id == id) {
      return &set;
    }
  }
  return nullptr;
}

}  // namespace planner
