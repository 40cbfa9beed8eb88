#include "registers/registerwalk.h"

#include <vector>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "isam/verify.h"
#include "registers/coursedata.h"
#include "registers/recordkey.h"
#include "registers/registertexts.h"

namespace bv::registers {

namespace {

RegisterFile FileOf(Register reg) {
    switch (reg) {
        case Register::Kontr:
            return RegisterFile::Kontr;
        case Register::Track:
            return RegisterFile::Track;
        case Register::Desc:
            break;
    }
    return DescFile(DescInForce());
}

Wording EngineFault() {
    return MsgWording(int32_t(IsamError())) + " (" + std::to_string(IsamError()) + ")";
}

using T = RegisterText;

class CheckedWalk {
public:
    CheckedWalk(Register reg, const std::function<void(int32_t)>& visit)
        : reg_(reg), file_(FileOf(reg)), fb_(RegisterFileBlock(reg)), visit_(visit) {}

    RegisterWalkOutcome Run() {
        const int32_t last = FileLen(fb_) - 1;
        if (!IsamSuccess()) return Fail(Tx(T::WalkUnreadable) + EngineFault());
        ClearKey(fb_, 1);
        if (!IsamSuccess()) return Fail(Tx(T::WalkIndexUnreadable) + EngineFault());
        std::vector<uint8_t> raw(size_t(LayoutOf(file_).RecLen));
        std::string prev;
        for (bool first = true;; first = false) {
            int32_t ref = 0;
            IsamKeyStr key;
            NextKey(fb_, 1, ref, key);
            if (!IsamSuccess() && IsamError() == IsamErrNoNextKey) return out_;
            if (!IsamSuccess()) return Fail(Tx(T::WalkIndexUnreadable) + EngineFault());
            const std::string k = key.Str();
            const Wording named = Tx(T::WalkKey) + k + Tx(T::WalkPointsTo) + std::to_string(ref);
            if (ref < 1 || ref > last)
                return Fail(named + Tx(T::WalkBeyond) + std::to_string(last) + ")");
            if (!first && CompareIsamKeys(prev, k) >= 0)
                return Fail(Tx(T::WalkKey) + k + Tx(T::WalkAfter) + prev + Tx(T::WalkOutOfOrder));
            GetRec(fb_, ref, raw.data());
            if (!IsamSuccess())
                return Fail(Tx(T::WalkRecord) + std::to_string(ref) + Tx(T::WalkRecordUnreadable) +
                            EngineFault());
            if (raw[0] | raw[1] | raw[2] | raw[3]) return Fail(named + Tx(T::WalkDeleted));
            const std::string stored = StoredRecordKey(file_, raw.data());
            if (stored != k) return Fail(named + Tx(T::WalkOtherKey) + stored + "\"");
            int32_t rc = ref;
            bool exst = false, end = false;
            FixtSelect(reg_, RcRtn, "", rc, exst, end);
            if (!exst)
                return Fail(Tx(T::WalkRecord) + std::to_string(ref) + Tx(T::WalkRecordUnreadable) +
                            EngineFault());
            ++out_.Records;
            visit_(ref);
            prev = k;
        }
    }

private:
    // The damage is shown in a window, on the terminal or as an export's
    // problem: in the windows' language.
    RegisterWalkOutcome Fail(const Wording& what) {
        out_.Damaged = true;
        out_.Damage = (RegisterLabel(reg_) + ": " + what).ForWindow();
        return out_;
    }

    Register reg_;
    RegisterFile file_;
    IsamFileBlockPtr fb_;
    const std::function<void(int32_t)>& visit_;
    RegisterWalkOutcome out_;
};

}  // namespace

RegisterWalkOutcome WalkRegisterChecked(Register reg, const std::function<void(int32_t)>& visit) {
    return CheckedWalk(reg, visit).Run();
}

std::string RegisterLabel(Register reg) {
    return RegisterBaseName(FileOf(reg), CourseData().Place.FileSetNo);
}

}  // namespace bv::registers
