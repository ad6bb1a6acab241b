/*
 * Hands the command line to the shell, and exits with 0 once it returns.
 */
#include "platform/desktop/Shell.h"

int main(int argc, char** argv) {
    vantry::runShell(argc, argv);
}
