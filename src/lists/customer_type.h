#pragma once

#include "lists/list_record.h"

namespace quillmar {

/// A category of customers. Its interface calls the name `CustomerType`.
class CustomerType : public ListRecord<ListFields> {
public:
    CustomerType();
};

}  // namespace quillmar
