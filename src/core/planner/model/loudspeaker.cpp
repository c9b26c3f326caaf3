#include "core/planner/model/loudspeaker.h"

#include "core/coverage/coverage_catalogue.h"

namespace planner {

CatalogueModel::CatalogueModel() {
  static const CatalogueModel first = *Named("QL-12");
  *this = first;
}

CatalogueModel::CatalogueModel(std::string name, SpeakerFigures figures, MountType mount)
    : name_(std::move(name)), figures_(figures), mount_(mount) {}

std::optional<CatalogueModel> CatalogueModel::Named(std::string_view name) {
  for (const CatalogueRow& row : Catalogue()) {
    if (row.Name != name || row.Letter.empty()) {
      continue;
    }
    const auto mount = MountTypeOfLetter(row.Letter);
    if (!mount) {
      return std::nullopt;
    }
    return CatalogueModel(std::string(row.Name),
                          {static_cast<double>(row.Power), static_cast<double>(row.Sens)}, *mount);
  }
  return std::nullopt;
}

const SpeakerFigures& FiguresOf(const Loudspeaker& speaker) {
  if (const CatalogueModel* model = ModelOf(speaker)) {
    return model->Figures();
  }
  return std::get<SpeakerFigures>(speaker);
}

}  // namespace planner
