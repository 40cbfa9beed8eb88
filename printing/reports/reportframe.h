#pragma once
// The frame the printed register reports share: one print job on the report
// setting in force with the sheet state inside it, a centred heading, the
// report's body over the entries chosen in a pick list, the closing pictures.
#include <functional>
#include <string>
#include <string_view>

#include "printing/settings/layer.h"
#include "registers/epick.h"

namespace bv::printing {

// The pick-list captions and print-job titles of the reports (UTF-8 as
// written; shown through Cp()).
inline constexpr const char* ControlPickCaption = "Välj kontroll(er)";
inline constexpr const char* CoursePickCaption = "Välj ban(a)(or)";
inline constexpr const char* DescriptionPickCaption = "Välj rutbeskrivning(ar)";
inline constexpr const char* CourseImagePickCaption = "Välj bana";
inline constexpr const char* ControlReportTitle = "kontroller";
inline constexpr const char* CourseReportTitle = "banor";
inline constexpr const char* DescriptionReportTitle = "rutbeskr";

// " (48x72). Skala 1.20": the picture size and the sheet scale in force.
std::string ReportSizeAndScale();

// The body prints the entries chosen in pick (there are n) and its end line.
using ReportBody = std::function<void(TEPick& pick, int n)>;

// Nothing unless pick was confirmed with an entry chosen. A job that cannot
// start prints nothing. Title and heading are 1252. True when the job
// started and ran to its end without being cancelled.
bool RunReport(TEPick& pick, std::string_view title, std::string_view heading, void* owner,
               const ReportBody& body);

}  // namespace bv::printing
