#include "lists/term.h"

namespace quillmar {

Term::Term()
    : ListRecord({.name = "StandardTerms", .loadFailure = u"Term Object failed to load properly."},
                 &Term::ParseStandardTermsRet) {}

void Term::FillAdd(qbxml::Element add) const {
    add.SetIfPositive("StdDueDays", DueDays);
    add.SetIfPositive("StdDiscountDays", DiscountDays);
    add.SetIfPositive("DiscountPct", DiscountPct);
}

void Term::ParseStandardTermsRet(qbxml::Node ret) {
    ReadListFields(ret);
    ret.Read("StdDueDays", DueDays);
    ret.Read("StdDiscountDays", DiscountDays);
    ret.Read("DiscountPct", DiscountPct);
}

}  // namespace quillmar
