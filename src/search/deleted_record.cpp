/*
 * Reads the identity of a deleted transaction or list record and the times of its creation and
 * deletion. The two concrete classes differ only in the kind and frame options that they give the
 * base.
 */
#include "search/deleted_record.h"

namespace quillmar {

DeletedRecord::DeletedRecord(RecordKind kind, FrameOptions options)
    : Record(kind, &DeletedRecord::ParseDeletedRet, options) {}

void DeletedRecord::Reset() { ResetFieldsExcept(); }

void DeletedRecord::ParseDeletedRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.ReadDateText("TimeCreated", CreatedDate);
    ret.ReadDateText("TimeDeleted", DeletedDate);
}

DeletedTrans::DeletedTrans()
    : DeletedRecord({"TxnDeleted", "TxnID"}, {.defaultVersion = u"", .knowsOnlineEdition = false}) {}

DeletedItem::DeletedItem() : DeletedRecord({"ListDeleted", "ListID"}, kNoDefaultVersion) {}

}  // namespace quillmar
