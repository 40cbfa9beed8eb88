/*
 * Lets the user pick from the course register and shows the picked courses in modal image windows,
 * the next one opening when the one before is closed.
 */
#include "ui/printing/showcourseimage.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "printing/engine/prmessages.h"
#include "printing/reports/reportframe.h"
#include "registers/coursedata.h"
#include "registers/epick.h"
#include "ui/printing/banimgform.h"

namespace bv::ui {

void ShowCourseImage(QWidget* owner) {
    IsamFileBlockPtr file = CourseData().TrackFile;
    if (!file) return;
    const int32_t courses = UsedRecs(file);
    // The count is used after the ISAM status is known to be good.
    if (!IsamSuccess() || courses <= 0) return;
    TBanPick pick(Cp(CourseImagePickCaption), false);
    if (!pick.OkExec()) return;
    CourseData().Base.CurrentDay = 0;
    // Index 0 upwards, until GetPickData gives nothing positive.
    for (int i = 0; pick.GetPickData(i) > 0; ++i) {
        ShowMsg(PrMsgStatus, "Bana:" + CourseData().Track.Bana.Str());
        TbanImgForm form(owner, CourseData().Track, CourseData().Klass);
        form.exec();
    }
}

}  // namespace bv::ui
