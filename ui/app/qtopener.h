#pragma once
// The desktop's default handler (xdg-open through Qt) for web pages, mail and
// local documents.
#include "app/program/opener.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

class QtOpener : public OpenerPort {
public:
    bool Open(const std::string& address) override;
};

// Installs the handler for the program's life (null-safe to call twice).
void InstallQtOpener();

}  // namespace bv::ui
