/*
 * Runs the download with the main form as its window: a small adapter passes the downloader's
 * calls for refresh, status text and menu states on to the form. It holds only a reference and
 * lives for that one call.
 */
#include "ui/app/downloadcommand.h"

#include "app/download/download.h"
#include "app/download/refdata.h"
#include "ui/app/mainform.h"

namespace bv::ui {

namespace {

class MainFormDownloadWindow : public DownloadWindow {
public:
    explicit MainFormDownloadWindow(TMainForm& form) : form_(form) {}
    void Refresh() override { form_.Refresh(); }
    void ShowStatus(const MyMsgStrng& txt) override { form_.doStatusBar(txt); }
    void SetMenuStates() override { form_.SetMenuStates(); }

private:
    TMainForm& form_;
};

}  // namespace

bool DownloadCommand(TMainForm* form) {
    MainFormDownloadWindow window(*form);
    return DownloadAndInstall(static_cast<QWidget*>(form), DownloadBase(), window).Ok();
}

}  // namespace bv::ui
