/*
 * Holds one change for each open register during an import and ends them in the sequence given by
 * Order. Each slot pairs a change with the file block it was opened on, which lets Reopen tell a
 * change that still belongs to the open register from one left over. Both public commits run
 * through CommitFrom, and the destructor commits whatever is still open.
 */
#include "import/importchange.h"

#include <string>

#include "foundation/codepage.h"
#include "import/importcontext.h"
#include "import/importtexts.h"
#include "isam/efiler.h"

namespace bv::import {

namespace {

Wording RowsOf(Register reg) {
    switch (reg) {
        case Register::Desc:
            return Tx(ImportText::RowsDescriptions);
        case Register::Kontr:
            return Tx(ImportText::RowsControls);
        case Register::Track:
            return Tx(ImportText::RowsCourses);
    }
    return {};
}

}  // namespace

ImportChanges::ImportChanges(ImportContext& ctx) : ctx_(ctx) {
    Reopen();
}

ImportChanges::~ImportChanges() {
    Commit();
}

void ImportChanges::Reopen() {
    for (size_t i = 0; i < open_.size(); ++i) {
        Slot& s = open_[i];
        const IsamFileBlockPtr fb = RegisterFileBlock(Order[i]);
        // A change whose register was closed meanwhile ended with it.
        if (s.Change && s.File == fb) continue;
        s.Change.reset();
        s.File = fb;
        if (fb) s.Change.emplace(fb);
    }
}

bool ImportChanges::CommitFrom(size_t first, size_t end) {
    bool ok = true;
    // Once ok is false, no later slot is committed: if the controls fail, the courses are dropped
    // too, while descriptions committed before them stay.
    for (size_t i = first; i < end; ++i) {
        Slot& s = open_[i];
        if (!s.Change) continue;
        const bool changed = s.Change->Changed();
        if (ok && s.Change->Commit()) {
            s.Change.reset();
            continue;
        }
        if (ok && !ctx_.Stop) ctx_.EngineFault();
        ok = false;
        if (changed)
            ctx_.Print("     " + Tx(ImportText::NoneSaved) + RowsOf(Order[i]) +
                       Tx(ImportText::NoneSavedEnd));
        // Not committed: undone as it ends.
        s.Change.reset();
        s.File = nullptr;
    }
    return ok;
}

bool ImportChanges::Commit() {
    return CommitFrom(0, open_.size());
}

// Slot 0 is the descriptions, the first in Order.
bool ImportChanges::CommitDescriptions() {
    return CommitFrom(0, 1);
}

}  // namespace bv::import
