#pragma once
// The label register "Etikett" in the data directory: one fileblock of
// 248-byte records with one unique key of 30 characters (the label key), and
// the one working label record through which every read and write passes.
// The register is open only while its register window is shown.
#include <cstdint>
#include <string>
#include <string_view>

#include "isam/efiler.h"
#include "labels/etikettrec.h"
#include "labels/layer.h"
#include "registers/eregmodel.h"
#include "registers/registerops.h"

namespace bv::labels {

struct EtikettRegisterState {
    TEtikettRec Etikett{};  // the working label record
    IsamFileBlockPtr File = nullptr;
    bool Open = false;
    std::string Failure;  // why the last open failed, the file named (1252)
};

EtikettRegisterState& EtikettRegister();
// Forgets the handle without closing it (for tests; the engine is reset too).
void ResetEtikettRegister();

// dataDir + "/Etikett".
std::string EtikettFileName(std::string_view dataDir);
// Opens the register of dataDir, creating it when its data file is not there.
// True when it is open; otherwise Failure tells why and an existing register
// is left as it was. The working record is cleared either way.
bool OpenEtikettRegister(std::string_view dataDir);
// Opens the register of dataDir for reading only (shared locks), never
// creating it. False with Failure telling why (the file named).
bool OpenEtikettRegisterToRead(std::string_view dataDir);
void CloseEtikettRegister();

// The register operations of the label register, on the working label record.
void EtikettFixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                       bool& FileEnd);
// recs: adds the working record as a new record (its number in dRec);
// otherwise rewrites live record dRec. Either way an empty text becomes "XXX"
// and the label key is entered. A key another label holds is refused by the
// index: then nothing changed and the answer is false.
bool EtikettAddRecSelect(bool recs, int32_t& dRec);
// Rewrites live record dRec and keys it again when its key changed.
bool EtikettPutRecSelect(int32_t dRec);
// With FindRtn the record is found by its key, otherwise dRec names it. Reads
// it, removes its key and with recs deletes it ("Etikett \"...\", raderad...").
bool EtikettDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs);

// The register window's logic over the label register: list lines are the
// label keys, at most 299 labels.
class EtikettRegModel : public ERegModel {
public:
    EtikettRegModel();
    std::string FormRegStr() override;
    bool CheckBeforeAdding() override;

private:
    KeyedRegister<TEtikettRec> register_;
};

}  // namespace bv::labels
