// Several PDF documents joined into one, page after page, with libqpdf: what lets the report's
// pages be drawn on every core, each run of pages onto a surface of its own. The pages' streams
// go in as they were compressed, never decoded or compressed again.
#pragma once

#include <string>
#include <vector>

#include "core/planner/export/pdf_part.h"
#include "core/planner/model/result.h"

namespace planner::pdf {

// The pages of every part in order, under the first part's document information (title,
// creator, producer, date). The parts are read where they lie, files or memory.
Result<std::string> MergePdfs(std::vector<PdfPart>& parts);

}  // namespace planner::pdf
