#pragma once
// The progress dialog of the engine tests: it keeps the texts it is given,
// counts the windows made and the owner's state, and presses Cancel when
// the user interface has had its turn a given number of times.
#include <map>
#include <memory>
#include <string>

#include "foundation/events.h"
#include "printing/engine/trapport.h"
#include "printing/settings/layer.h"

namespace bv::printing {

struct FakeTrapportState {
    int made = 0, alive = 0;
    std::map<TrapportText, std::string> texts;
    int progress = -1;
    bool cancel = false;
    bool ownerEnabled = true;
    int ownerChanges = 0;
    // Cancel is pressed on this pump (0: never).
    int cancelAtPump = 0;
    int pumps = 0;
};

class FakeTrapportWindow : public TrapportWindow {
public:
    explicit FakeTrapportWindow(FakeTrapportState& s) : s_(s) { ++s_.alive; }
    ~FakeTrapportWindow() override { --s_.alive; }
    void SetText(TrapportText which, std::string_view text) override {
        s_.texts[which] = std::string(text);
    }
    void SetProgress(int value) override { s_.progress = value; }
    bool CancelPressed() const override { return s_.cancel; }
    void* Handle() override { return this; }

private:
    FakeTrapportState& s_;
};

class FakeTrapport : public TrapportPort, public EventPumpPort {
public:
    FakeTrapportState state;
    TrapportPortScope dialogs{this};
    EventPumpPortScope pump{this};
    std::unique_ptr<TrapportWindow> MakeTrapport(void*) override {
        ++state.made;
        return std::make_unique<FakeTrapportWindow>(state);
    }
    void SetOwnerEnabled(void*, bool enabled) override {
        state.ownerEnabled = enabled;
        ++state.ownerChanges;
    }
    void ProcessPendingEvents() override {
        ++state.pumps;
        if (state.cancelAtPump > 0 && state.pumps >= state.cancelAtPump) state.cancel = true;
    }
};

}  // namespace bv::printing
