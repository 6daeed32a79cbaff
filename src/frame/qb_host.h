#pragma once

#include "frame/qb_entity.h"

namespace quillmar {

/// Asks QuickBooks what it is and which qbXML it speaks.
class QBHost : public QBEntity {
public:
    Text QBProductName;
    Text QBXMlversionSupported;  ///< The last in QuickBooks' list of versions.

    bool Load();
    void Reset();

private:
    void ParseHostRet(qbxml::Node ret);
};

}  // namespace quillmar
