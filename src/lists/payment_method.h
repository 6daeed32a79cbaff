#pragma once

#include "lists/list_record.h"

namespace quillmar {

/// A way in which customers pay.
class PaymentMethod : public ListRecord<ListFields> {
public:
    PaymentMethod();
};

}  // namespace quillmar
