#pragma once

#include "lists/list_record.h"

namespace quillmar {

struct AccountFields : ListFields {
    /// The `AccountType` of an account whose type has not been chosen yet.
    static constexpr std::int32_t kUnassigned = 100;

    Text FullName;
    Text Description;
    Text ParentID;
    std::int32_t AccountType = kUnassigned;
};

/// An entry of the chart of accounts.
class Account : public ListRecord<AccountFields> {
public:
    Account();

    /// Sends the name, the description and the active flag; the type and the parent cannot be changed.
    bool Update();

    void Reset();

private:
    void CheckAdd() const override;
    void FillAdd(qbxml::Element add) const override;
    void ReadAccountRecord(qbxml::Node ret);
};

}  // namespace quillmar
