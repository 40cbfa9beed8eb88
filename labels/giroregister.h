#pragma once
// The giro registers of the data directory: "giroP" holds the plusgiro and
// postgiro forms (so each is listed in the other's register too), "giroB"
// the bankgiro forms. Each is one fileblock of 1708-byte records with one
// unique key of 30 characters (the giro key), read and written through the
// one working giro record. A register is open only while its register window
// is shown; one is open at a time.
#include <cstdint>
#include <string>
#include <string_view>

#include "isam/efiler.h"
#include "labels/girorec.h"
#include "labels/layer.h"
#include "registers/eregmodel.h"
#include "registers/registerops.h"

namespace bv::labels {

struct GiroRegisterState {
    TGiroRec Giro{};  // the working giro record
    IsamFileBlockPtr File = nullptr;
    bool Open = false;
    std::string Failure;  // why the last open failed, the file named (1252)
};

GiroRegisterState& GiroRegister();
// Forgets the handle without closing it (for tests; the engine is reset too).
void ResetGiroRegister();

// dataDir + "/giroP" for the kinds up to postgiro1, else dataDir + "/giroB".
std::string GiroFileName(std::string_view dataDir, Tgirotyp kind);
// Opens the register of kind in dataDir, creating it when its data file is not
// there. True when it is open; otherwise Failure tells why and an existing
// register is left as it was. The working record is cleared either way.
bool OpenGiroRegister(std::string_view dataDir, Tgirotyp kind);
// Opens the register of kind in dataDir for reading only (shared locks); it
// is not made when it is not there. False with Failure telling why.
bool OpenGiroRegisterToRead(std::string_view dataDir, Tgirotyp kind);
void CloseGiroRegister();

// The register operations of the open giro register, on the working record.
void GiroFixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                    bool& FileEnd);
// recs: adds the working record as a new record (its number in dRec);
// otherwise rewrites live record dRec. Either way an empty recipient becomes
// "XXX" and the giro key is entered. A key another form holds is refused by
// the index: then nothing changed and the answer is false.
bool GiroAddRecSelect(bool recs, int32_t& dRec);
// Rewrites live record dRec and keys it again when its key changed.
bool GiroPutRecSelect(int32_t dRec);
// With FindRtn the record is found by its key, otherwise dRec names it. Reads
// it, removes its key and with recs deletes it ("Girot \"name_L\", raderad...",
// the "_" even without a littera).
bool GiroDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs);

// Whether a form other than record ownRec (0 when adding) has key.
bool GiroKeyTaken(std::string_view key, int32_t ownRec);

// The register window's logic over the open giro register.
class GiroRegModel : public ERegModel {
public:
    GiroRegModel();
    std::string FormRegStr() override;
    bool CheckBeforeAdding() override;

private:
    KeyedRegister<TGiroRec> register_;
};

}  // namespace bv::labels
