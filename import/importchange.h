#pragma once
// An import file is one change of each register it writes: after a crash at
// any point each register holds all of the file's rows for it or none of
// them. The changes commit in the order descriptions, controls, courses, so
// that a crash between two commits never leaves a control naming a
// description, nor a course naming a control, that the crash took away.
//
// A row the import's own rules refuse (a limit, an unknown code) is refused
// before any register call, so it leaves the change as it is; a register
// call that fails undoes that register's change, and the changes after it
// in the order are undone with it. Cancelling commits what was imported so
// far.
#include <array>
#include <optional>

#include "import/layer.h"
#include "isam/change.h"
#include "registers/registerops.h"

namespace bv::import {

struct ImportContext;

class ImportChanges {
public:
    // Opens a change on each register that is open now; failures are
    // reported in ctx's log.
    explicit ImportChanges(ImportContext& ctx);
    // Commits what is still open.
    ~ImportChanges();
    ImportChanges(const ImportChanges&) = delete;
    ImportChanges& operator=(const ImportChanges&) = delete;

    // Commits every open change in order; after one that fails, the rest are
    // undone. False on a failure, with the engine state of the first; the
    // log names each register whose rows of the file were not kept, after
    // the engine's text unless the import has stopped for a register fault
    // already.
    bool Commit();
    // Commits the descriptions' change alone (before their register is
    // replaced by the other generation's): it comes first in the order.
    bool CommitDescriptions();
    // Opens a change on each open register that has none (after a section
    // opened, closed or replaced registers).
    void Reopen();

private:
    static constexpr Register Order[] = {Register::Desc, Register::Kontr, Register::Track};
    bool CommitFrom(size_t first, size_t end);

    ImportContext& ctx_;
    struct Slot {
        IsamFileBlockPtr File = nullptr;
        std::optional<IsamChange> Change;
    };
    std::array<Slot, 3> open_;
};

}  // namespace bv::import
