// Writing a whole buffer to an open file: a short write (a full disk, a signal) is taken up again
// or reported, never passed over, by the report writer and the planner's exports alike.
#pragma once

#include <string_view>

// Writes every byte of `data` to `fd`; false with errno set when the file takes no more.
bool WriteAll(int fd, std::string_view data);
