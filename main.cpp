// The program: everything it does starts in ui/.
#include "foundation/core.h"
#include "ui/app/program.h"

int main(int argc, char** argv) {
    bv::foundation::ScopedCore core;
    return bv::ui::RunProgram(argc, argv);
}
