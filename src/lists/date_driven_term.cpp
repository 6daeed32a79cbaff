#include "lists/date_driven_term.h"

namespace quillmar {

DateDrivenTerm::DateDrivenTerm()
    : ListRecord({.name = "DateDrivenTerms",
                  .loadFailure = u"DateDrivenTerm Object failed to load properly.",
                  .frame = kNoDefaultVersion},
                 &DateDrivenTerm::ParseDateDrivenTermsRet) {}

void DateDrivenTerm::FillAdd(qbxml::Element add) const {
    add.SetIfPositive("DayOfMonthDue", DayOfMonthDue);
    add.SetIfPositive("DueNextMonthDays", DueNextMonthDays);
    add.SetIfPositive("DiscountDayOfMonth", DiscountDayOfMonth);
    add.SetIfPositive("DiscountPct", DiscountPct);
}

void DateDrivenTerm::ParseDateDrivenTermsRet(qbxml::Node ret) {
    ReadListFields(ret);
    ret.Read("DayOfMonthDue", DayOfMonthDue);
    ret.Read("DueNextMonthDays", DueNextMonthDays);
    ret.Read("DiscountDayOfMonth", DiscountDayOfMonth);
    ret.Read("DiscountPct", DiscountPct);
}

}  // namespace quillmar
