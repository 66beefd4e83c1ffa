/*
 * Program entry point: hands the arguments to runQuorvin and returns its exit code.
 */
#include "Application.h"

int main(int argc, char **argv) { return qv::runQuorvin(argc, argv); }
