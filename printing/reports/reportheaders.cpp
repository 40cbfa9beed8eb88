#include "printing/reports/reportheaders.h"

#include <algorithm>

#include "foundation/codepage.h"
#include "foundation/dates.h"
#include "foundation/duration.h"
#include "foundation/numtext.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printingtexts.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

// Where the weekday name of a day-date ends and how long its date is.
constexpr size_t WeekdayWidth = 8;
constexpr size_t DateWidth = 10;
// The base record's day tables: a figure per day at 310 + 52 i (the one
// before day 1 heads the second line), the start of day i at 2236 + 4 i and
// an offset per day at 120 + 4 i.
constexpr int DayFigureBase = 310;
constexpr int DayFigureStep = 52;
constexpr int StartTimeBase = 2236;
constexpr int DayOffsetBase = 120;
// "hh:mm".
constexpr int ClockKind = 1;

const BaseRec& Base() {
    return CourseData().Base;
}

std::string DatePart(int days) {
    std::string d = BaseDayDate(days);
    return d.size() > WeekdayWidth ? d.substr(WeekdayWidth, DateWidth) : std::string();
}

// A day-date as printed: its weekday in the printing language.
std::string PrintedDayDate(int days) {
    const std::string d = BaseDayDate(days);
    constexpr PrintingText names[7] = {PrintingText::Sunday,   PrintingText::Monday,
                                       PrintingText::Tuesday,  PrintingText::Wednesday,
                                       PrintingText::Thursday, PrintingText::Friday,
                                       PrintingText::Saturday};
    for (int i = 0; i < 7; ++i)
        if (d.starts_with(WeekdayEntry(i))) return ForPrint(Tx(names[i])) + d.substr(WeekdayWidth);
    return d;
}

int32_t StartOfDay(int day) {
    return BaseInt32At(Base(), StartTimeBase + 4 * day);
}

// The day text of the control header: a range over all days of an event
// that is not on one day, else the day-date of the current day.
std::string ControlDateText() {
    const BaseRec& b = Base();
    std::string text;
    int a = 1;
    if (b.LegFlag == 0) {
        a = b.CurrentDay;
        if (a == 0 && b.NrOfDays > 1) {
            text = PrintedDayDate(0) + "-";
            a = b.NrOfDays;
        }
    }
    return text + PrintedDayDate(a - 1);
}

void ControlDayColumns() {
    const BaseRec& b = Base();
    const int days = b.NrOfDays;
    const int chars = PrCharsPerColumn();
    const int e = days > 3 ? chars - 35 : chars - 9 * days - 8;
    PrGotoX(e - 8);
    if (b.LegFlag) PrWrite(ForPrint(Tx(PrintingText::LegColumns)));
    if (b.DayFlag) PrWrite(ForPrint(Tx(PrintingText::DayColumns)));
    if (e + 9 * days >= chars) return;
    for (int d = 1; d <= days; ++d) PrWrite(NumText(d, 4) + "     ");
}

}  // namespace

std::string BaseDayDate(int days) {
    return AddDaysText(Base().DateText.Str(), days);
}

void ControlReportHeader() {
    const BaseRec& b = Base();
    PrPushFont('B');
    PrReserveLines("", 2);
    PrGotoX(1);
    PrWrite(b.EventName.Str());
    const std::string date = ControlDateText();
    PrGotoXPixels(PrColumnWidth() - PrTextWidth(date) - 2);
    PrWriteLn(date);
    PrWrite(b.EventName2.Str());
    if (b.NrOfDays > 1 && b.DayFlag && b.CurrentDay != 0) {
        PrGotoX(47);
        PrWrite(ForPrint(Tx(PrintingText::DayWord)) + NumText(b.CurrentDay, 2));
    }
    if (b.CurrentDay == 0 && b.NrOfDays > 1) ControlDayColumns();
    PrWriteLn("");
    PrPopFont();
    PrRule();
}

void CourseReportHeader() {
    const BaseRec& b = Base();
    PrReserveLines("", 3);
    PrGotoX(1);
    PrWrite(b.FileSetText.Str());
    PrGotoX(5);
    PrWrite(b.EventName.Str());
    int a = b.LegFlag ? 1 : b.CurrentDay;
    if (a == 0 && b.NrOfDays > 1) {
        PrGotoX(44);
        PrWrite(DatePart(0) + "-");
        a = b.NrOfDays;
    }
    a = std::max(a, 1);
    PrGotoX(56);
    PrWrite(DatePart(a - 1));
    PrGotoX(68);
    PrWrite(DurationText(ClockKind, StartOfDay(a)));
    PrGotoX(74);
    PrWriteLn("-" + std::to_string(a) + "-");

    PrGotoX(5);
    PrWrite(b.EventName2.Str());
    PrGotoX(47);
    PrWrite(NumText(BaseInt16At(b, DayFigureBase), 4));
    PrGotoX(53);
    PrWrite(NumText(b.HeadNum1, 3));
    PrGotoX(57);
    PrWrite(NumText(b.HeadNum2, 3));
    PrGotoX(62);
    PrWrite(b.HeadText.Str());
    if (b.NrOfDays > 1) {
        PrGotoX(75);
        PrWrite(NumText(b.NrOfDays, 2));
    }
    PrWriteLn("");

    PrGotoX(4);
    for (int i = 1; i <= b.NrOfDays; ++i) {
        const int32_t at = BaseInt32At(b, DayOffsetBase + 4 * i) + StartOfDay(i);
        PrWrite(NumText(BaseInt16At(b, DayFigureBase + DayFigureStep * i), 4) + "  " +
                DurationText(ClockKind, at) + ",  ");
    }
    PrWriteLn("");
}

}  // namespace bv::printing
