#include "lists/payment_method.h"

namespace quillmar {

PaymentMethod::PaymentMethod()
    : ListRecord({.name = "PaymentMethod", .loadFailure = u"PaymentMethod Object failed to load properly."},
                 &PaymentMethod::ReadListFields) {}

}  // namespace quillmar
