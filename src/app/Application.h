#pragma once

namespace qv {

// Runs the program: the splash first, then whatever the user chooses; returns the exit code.
int runQuorvin(int argc, char **argv);

} // namespace qv
