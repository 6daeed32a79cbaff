#pragma once

#include "lists/list_record.h"

namespace quillmar {

struct TermFields : ListFields {
    std::int16_t DueDays = 0;
    std::int16_t DiscountDays = 0;
    double DiscountPct = 0;
};

/// Payment terms that count days from the date of the transaction.
class Term : public ListRecord<TermFields> {
public:
    Term();

private:
    void FillAdd(qbxml::Element add) const override;
    void ParseStandardTermsRet(qbxml::Node ret);
};

}  // namespace quillmar
