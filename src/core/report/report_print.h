// The print button of either page: refuses before a completed calculation, asks before it touches
// an existing report file, writes through the safe writer and then says where the data went, or
// what went wrong.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/report/message_box.h"

enum class PrintResult { Refused, Cancelled, Written, Failed };

PrintResult PrintReport(MessageBox& box, MessageCodes& codes, bool calcDone,
                        const std::string& folder, const std::string& fileName,
                        const std::function<std::vector<std::string>()>& makeLines);
