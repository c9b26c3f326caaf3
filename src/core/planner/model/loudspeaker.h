// A room's loudspeaker: a model of the first page's catalogue, or figures of its own for one the
// catalogue lacks. It is one or the other, never both, so that the figures a room is worked out
// with, the name the bill counts and what a save writes cannot disagree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/coverage/coverage_types.h"

namespace planner {

struct SpeakerFigures {
  double PowerW = 3;
  double SensitivityDb = 90;

  bool operator==(const SpeakerFigures&) const = default;
};

// A model the catalogue holds, with the catalogue's figures and mounting type. Only the catalogue
// makes one, so a room cannot hold a name it does not know.
class CatalogueModel {
 public:
  // QL-12, the first model of the catalogue and the one a new room gets.
  CatalogueModel();

  // The model of that name, compared exactly; no value for any other text ("ПРОЧИЕ" among them).
  static std::optional<CatalogueModel> Named(std::string_view name);

  const std::string& Name() const { return name_; }
  const SpeakerFigures& Figures() const { return figures_; }
  MountType Mount() const { return mount_; }

  bool operator==(const CatalogueModel&) const = default;

 private:
  CatalogueModel(std::string name, SpeakerFigures figures, MountType mount);

  std::string name_;
  SpeakerFigures figures_;
  MountType mount_ = MountType::Ceiling;
};

using Loudspeaker = std::variant<CatalogueModel, SpeakerFigures>;

// The figures the loudspeaker is worked out with: the catalogue's for a model.
const SpeakerFigures& FiguresOf(const Loudspeaker& speaker);

// The catalogue model, or nullptr for figures of its own.
inline const CatalogueModel* ModelOf(const Loudspeaker& speaker) {
  return std::get_if<CatalogueModel>(&speaker);
}

}  // namespace planner
