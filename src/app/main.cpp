/*
 * Starts the program and passes its result back as the exit code.
 */
#include "app/program.h"

int main() { return corvane::app::run_program(); }
