#pragma once

#include "lists/list_record.h"

namespace quillmar {

struct ClassFields : ListFields {
    Text FullName;
    Text ParentID;
    std::int16_t SubLevel = 0;
};

/// An entry of the hierarchical list by which transactions are classified.
class Class : public ListRecord<ClassFields> {
public:
    Class();

    void Reset();

private:
    void FillAdd(qbxml::Element add) const override;
    void ParseClassRet(qbxml::Node ret);
};

}  // namespace quillmar
