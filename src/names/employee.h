#pragma once

#include "frame/record.h"

namespace quillmar {

struct EmployeeFields : RecordFields {
    static constexpr std::int16_t kUnspecified = 0;
    static constexpr std::int16_t kMale = 1;

    Text EmployeeName;
    bool isActive = true;
    Text FirstName, MiddleName, LastName;
    qbxml::Address Address{{.lines = 2}};  ///< The third and fourth line are only held for the caller.
    Text EmployeePrintAsName;
    Text Phone, AltPhone, Email;
    Text SSN;
    std::int16_t Gender = kUnspecified;
    Text HireDate, ReleaseDate;
    Text AccountNumber;
    Text Notes;
};

/// Someone the company employs.
class Employee : public Record<EmployeeFields> {
public:
    Employee();

    bool Add();
    bool Load(TextView id);
    bool Update();

    /// Unlike the other classes' it also empties `LastError`, and an update needs a new load after it.
    void Reset();

private:
    void FillCommon(qbxml::Element employee) const;
    void ParseEmployeeRet(qbxml::Node ret);
};

}  // namespace quillmar
