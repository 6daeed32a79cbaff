#pragma once

#include <map>

#include "base/text.h"
#include "qbxml/document.h"
#include "qbxml/request.h"

namespace quillmar {

/// The owner of the custom fields that QuickBooks shows its users.
inline constexpr TextView kPublicOwner = u"0";

/// Has the query return the public custom fields of its records.
inline void AskForCustomFields(qbxml::Element query) { query.Set("OwnerID", kPublicOwner); }

/// The values of a record's custom fields by name, without regard to letter case.
class CustomFieldCollection {
public:
    /// The value, or empty text for a name that is not there.
    TextView Find(TextView name) const;

    /// Takes the record's custom fields over those held. Of two with one name in the record, the first counts.
    void ReadFrom(qbxml::Node ret);

private:
    std::map<Text, Text> values_;
};

}  // namespace quillmar
