#pragma once
// The editor command: the family's editor "vizuvazi" is started by name; when
// it is not installed, the first plain text editor of the desktop found
// instead. Failures become a line for the status bar.
#include <string>
#include <vector>

#include "app/layer.h"

namespace bv::app {

// Starts programs by name, detached from this process.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts name (looked up on PATH) without arguments; 0 when it started,
    // else a system error number (2 not found, 3 path not found, 8 out of
    // memory, 11 not a valid program, ...).
    virtual int Start(const std::string& name) = 0;
};

// The error number that means "not a valid program".
inline constexpr int ErrBadProgramFormat = 11;

// The real starter: PATH lookup, then a double fork so that the program
// outlives us and leaves no zombie; the exec error comes back through a pipe.
class PosixProgramStarter : public ProgramStarter {
public:
    int Start(const std::string& name) override;
};

// The family's editor.
inline constexpr const char* FamilyEditor = "vizuvazi";
// The plain text editors tried, in this order, when the family's editor is missing.
std::vector<std::string> FallbackEditors();

struct EditorLaunch {
    bool Failed = false;  // then beep and show Message
    std::string Message;  // 1252
};

// The reason text of a start failure, appended to "winexecfel: ".
std::string StartFailureReason(int error);

// Runs the editor command through starter.
EditorLaunch LaunchEditor(ProgramStarter& starter);

}  // namespace bv::app
