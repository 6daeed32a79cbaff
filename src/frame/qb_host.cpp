/*
 * Fills the host fields from a single query whose answer's text is stored before the status
 * checks, while the fields are read only after them, so a refused answer stays readable and the
 * old values stand.
 */
#include "frame/qb_host.h"

namespace quillmar {

bool QBHost::Load() {
    return Attempt([&] {
        const qbxml::ResponseSet answer =
            SendRequest(BeginRequest("HostQuery"), platform::ConnectionType::LocalLaunchingQuickBooks);
        ResponseXML = QBEntityXML = answer.XML();
        ResponseStatusCheck(answer.First());
        const qbxml::Node response = answer.ResponseTo("HostQuery");
        Require(qbxml::StatusOf(response).code == 0, u"QBHost Object failed to load properly.");
        ParseHostRet(response["HostRet"]);
    });
}

void QBHost::Reset() {
    QBProductName.clear();
    QBXMlversionSupported.clear();
}

void QBHost::ParseHostRet(qbxml::Node ret) {
    ret.Read("ProductName", QBProductName);
    const std::vector<qbxml::Node> versions = ret.Children("SupportedQBXMLVersion");
    // Without any version listed, the earlier value stays.
    if (!versions.empty()) QBXMlversionSupported = versions.back().Value();
}

}  // namespace quillmar
