// The intelligibility criteria a project may name, beside the fire-code rule sets: the codes for
// voice alarm systems ask for a mean STI of 0.50 and 0.45 at nine points out of ten.
#include <array>

#include "core/planner/model/room_acoustics_input.h"

namespace planner {
namespace {

constexpr std::array<IntelligibilityCriteria, 1> kCriteria = {{
    {"sti-0.50", 0.50, 0.45, 0.90},
}};

}  // namespace

std::span<const IntelligibilityCriteria> AllIntelligibilityCriteria() {
  return kCriteria;
}

const IntelligibilityCriteria* FindIntelligibilityCriteria(std::string_view id) {
  for (const IntelligibilityCriteria& criteria : kCriteria) {
    if (id == criteria.Id) {
      return &criteria;
    }
  }
  return nullptr;
}

std::string IntelligibilityIds() {
  std::string ids;
  for (const IntelligibilityCriteria& criteria : kCriteria) {
    ids += (ids.empty() ? "" : ", ") + std::string(criteria.Id);
  }
  return ids;
}

}  // namespace planner
