// The program: everything it does starts in ui/.
#include "ui/app/program.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
