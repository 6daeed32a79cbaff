#pragma once

#include "frame/record.h"

namespace quillmar {

struct DeletedRecordFields : RecordFields {
    Text CreatedDate;
    Text DeletedDate;
};

/// One record of a search for what has been deleted. It only reads search results and never sends a request.
class DeletedRecord : public Record<DeletedRecordFields> {
public:
    void Reset();

protected:
    DeletedRecord(RecordKind kind, FrameOptions options);

private:
    void ParseDeletedRet(qbxml::Node ret);
};

/// A deleted transaction.
class DeletedTrans : public DeletedRecord {
public:
    DeletedTrans();
};

/// A deleted list record.
class DeletedItem : public DeletedRecord {
public:
    DeletedItem();
};

}  // namespace quillmar
