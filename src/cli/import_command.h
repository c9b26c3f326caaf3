// `pa-plan import`: the architect's DXF plan made a project file, or its layers listed.
#pragma once

namespace cli {

// Runs the subcommand on the arguments after "import" (argv[0] is "import"); the exit code.
int RunImport(int argc, char** argv);

}  // namespace cli
