#pragma once

#include "frame/record.h"

namespace quillmar {

struct TimeTrackingFields : RecordFields {
    Date TransactionDate = platform::Now();
    qbxml::Reference Resource;  ///< Whose time it is.
    qbxml::Reference Customer;
    qbxml::Reference ServiceItem;
    qbxml::Reference Class;
    qbxml::Duration Duration;
    Text Notes;
    bool isBillable = true;
    bool isBilled = false;
};

/// An entry of time worked.
class TimeTracking : public Record<TimeTrackingFields> {
public:
    TimeTracking();

    bool Add();
    bool Load(TextView id);

    /// Deletes the entry that `RefID` names; the object keeps its values.
    bool Delete();

    void Reset();

private:
    void FillAdd(qbxml::Element add) const;
    void ParseTimeTrackingRet(qbxml::Node ret);
};

}  // namespace quillmar
