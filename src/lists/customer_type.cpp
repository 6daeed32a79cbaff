#include "lists/customer_type.h"

namespace quillmar {

CustomerType::CustomerType()
    : ListRecord({.name = "CustomerType",
                  .loadFailure = u"CustomerType Object failed to load properly.",
                  .addWithoutName = u"You must set a CustomerType before calling the add method",
                  .nameParameter = "CustomerType"},
                 &CustomerType::ReadListFields) {}

}  // namespace quillmar
