// The program: everything it does starts in ui/.
#include "foundation/core.h"
#include "ui/app/program.h"

int main(int argc, char** argv) {
    ScopedCore core;
    return RunProgram(argc, argv);
}
