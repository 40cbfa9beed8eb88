#pragma once
// The print job's progress dialog TrapportDlg (caption "rapport"), made by the
// toolkit. It shows the printer, the job title, a progress bar, the page count,
// the item count and five status lines, and has a Cancel button. The job
// hears Cancel by asking the dialog after the user interface has processed
// its pending events. Without an installed port no dialog is shown and no
// job is ever cancelled.
#include <memory>
#include <string_view>

#include "foundation/portscope.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// The texts of the dialog, by the name of the control that shows them.
enum class TrapportText {
    SkrivarDevice,  // sbSkrivarDevice: the printer description
    SkrivarJobb,    // sbSkrivarJobb: the job title
    RapportSidor,   // sbRapportSidor, second panel: the page count
    AntalItem,      // sbAntal, second panel: the item number
    AntalTotal,     // sbAntal, third panel: the item total
    Status1,        // StatusBar1 .. StatusBar5
    Status2,
    Status3,
    Status4,
    Status5,
};

class TrapportWindow {
public:
    virtual ~TrapportWindow() = default;
    // Replaces the text (1252) of one control.
    virtual void SetText(TrapportText which, std::string_view text) = 0;
    // Moves ProgressBar1 (0..100).
    virtual void SetProgress(int value) = 0;
    // Whether Cancel was pressed.
    virtual bool CancelPressed() const = 0;
    // The window as an owner of message boxes.
    virtual void* Handle() = 0;
};

class TrapportPort {
public:
    virtual ~TrapportPort() = default;
    // A shown dialog, scaled by the program's display scale; null when it
    // cannot be made.
    virtual std::unique_ptr<TrapportWindow> MakeTrapport(void* owner) = 0;
    // Disables the owner window, or enables it again and brings it to the front.
    virtual void SetOwnerEnabled(void* owner, bool enabled) = 0;
};

// Installs the port (null removes it). Not owned.
void SetTrapportPort(TrapportPort* port);
TrapportPort* GetTrapportPort();
using TrapportPortScope = PortScope<TrapportPort, SetTrapportPort, GetTrapportPort>;

}  // namespace bv::printing
