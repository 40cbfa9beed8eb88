#pragma once
// The views of the visningar menu: the pages of a report of the rapporter
// menu shown in the preview window ("Förhandsgranskning") instead of printed,
// with the report setting's fonts, paper and margins. From the preview they
// are printed or saved as any preview's pages are.
#include <functional>

#include "ui/foundation/layer.h"

namespace bv::ui {

// Runs report (a report command of the rapporter menu) on the preview
// printer; the report setting is as it was afterwards.
void ShowOnScreen(const std::function<void()>& report);

}  // namespace bv::ui
