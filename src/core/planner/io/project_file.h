// The project file, read, checked and written: the one header its users include.
#pragma once

#include "core/planner/io/file_format.h"
#include "core/planner/io/project_checker.h"
#include "core/planner/io/project_reader.h"
#include "core/planner/io/project_writer.h"
