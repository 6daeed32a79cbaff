#pragma once

#include "lists/list_record.h"

namespace quillmar {

struct DateDrivenTermFields : ListFields {
    std::int16_t DayOfMonthDue = 0;
    std::int16_t DueNextMonthDays = 0;
    std::int16_t DiscountDayOfMonth = 0;
    double DiscountPct = 0;
};

/// Payment terms that name days of the month.
class DateDrivenTerm : public ListRecord<DateDrivenTermFields> {
public:
    DateDrivenTerm();

private:
    void FillAdd(qbxml::Element add) const override;
    void ParseDateDrivenTermsRet(qbxml::Node ret);
};

}  // namespace quillmar
