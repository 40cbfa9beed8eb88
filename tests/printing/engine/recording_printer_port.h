#pragma once
// The scripted machine of printers of the engine tests, whose devices record
// into one record.
#include <memory>

#include "fakes/recording_printer_device.h"
#include "printing/engine/fake_printer_port.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// The scripted machine of printers, whose devices record into record.
class RecordingPrinterPort : public FakePrinterPort {
public:
    PrintRecord record;
    std::unique_ptr<PrinterDevice> OpenDevice() override {
        if (!hasCurrent) return nullptr;
        return std::make_unique<RecordingPrinterDevice>(record);
    }
};

}  // namespace bv::printing
