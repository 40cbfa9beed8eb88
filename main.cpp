// The program: everything it does starts in ui/.
#include "ui/program.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
