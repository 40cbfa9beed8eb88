#include "registers/registerwalk.h"

#include <vector>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "isam/verify.h"
#include "registers/coursedata.h"
#include "registers/recordkey.h"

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

std::string EngineFault() {
    return MsgText(int32_t(IsamError())).Str() + " (" + std::to_string(IsamError()) + ")";
}

class CheckedWalk {
public:
    CheckedWalk(Register reg, const std::function<void(int32_t)>& visit)
        : reg_(reg), file_(FileOf(reg)), fb_(RegisterFileBlock(reg)), visit_(visit) {}

    RegisterWalkOutcome Run() {
        const int32_t last = FileLen(fb_) - 1;
        if (!IsamSuccess()) return Fail(Cp("registret kan inte läsas: ") + EngineFault());
        ClearKey(fb_, 1);
        if (!IsamSuccess()) return Fail(Cp("nyckelfilen kan inte läsas: ") + EngineFault());
        std::vector<uint8_t> raw(size_t(LayoutOf(file_).RecLen));
        std::string prev;
        for (bool first = true;; first = false) {
            int32_t ref = 0;
            IsamKeyStr key;
            NextKey(fb_, 1, ref, key);
            if (!IsamSuccess() && IsamError() == IsamErrNoNextKey) return out_;
            if (!IsamSuccess()) return Fail(Cp("nyckelfilen kan inte läsas: ") + EngineFault());
            const std::string k = key.Str();
            const std::string named =
                Cp("nyckeln \"") + k + Cp("\" pekar på post ") + std::to_string(ref);
            if (ref < 1 || ref > last)
                return Fail(named + Cp(", som datafilen inte har (1..") + std::to_string(last) +
                            ")");
            if (!first && CompareIsamKeys(prev, k) >= 0)
                return Fail(Cp("nyckeln \"") + k + Cp("\" står efter \"") + prev +
                            Cp("\": nycklarna är ur ordning"));
            GetRec(fb_, ref, raw.data());
            if (!IsamSuccess())
                return Fail(Cp("posten ") + std::to_string(ref) + Cp(" kan inte läsas: ") +
                            EngineFault());
            if (raw[0] | raw[1] | raw[2] | raw[3]) return Fail(named + Cp(", som är raderad"));
            const std::string stored = StoredRecordKey(file_, raw.data());
            if (stored != k) return Fail(named + Cp(", som har nyckeln \"") + stored + "\"");
            int32_t rc = ref;
            bool exst = false, end = false;
            FixtSelect(reg_, RcRtn, "", rc, exst, end);
            if (!exst)
                return Fail(Cp("posten ") + std::to_string(ref) + Cp(" kan inte läsas: ") +
                            EngineFault());
            ++out_.Records;
            visit_(ref);
            prev = k;
        }
    }

private:
    RegisterWalkOutcome Fail(const std::string& what) {
        out_.Damaged = true;
        out_.Damage = RegisterLabel(reg_) + ": " + what;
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
