#pragma once
// The process from the single-instance lock to the end of the message loop.
int RunProgram(int argc, char** argv);
