// Any text as a connection string: whatever it sets, the envelope keeps its shape.

#include "frame/qb_host.h"
#include "fuzzer.h"
#include "support/fake_platform.h"

namespace quillmar::test {
namespace {

// Runs one connection string through a host in the given mode and compares the first request that
// Load sends with the host's own fields.
void SendWith(const Text& connectionString, std::int32_t mode) {
    // Clears the requests of the previous run, so that `front()` further down is a request of this
    // one. It also leaves no answer queued: the fake records a request and then refuses it.
    Fake() = {};
    QBHost host;
    host.QBConnMode = mode;
    try {
        host.SetConnectionString(connectionString);
    } catch (const FrameError&) {
        // The parts before the malformed one count.
    }
    Insist(host.QBConnectionString == connectionString, "the text is stored as it was given");

    host.Load();
    // `front()` needs at least one recorded request.
    if (Fake().sent.empty() || !host.IsRemote()) return;
    const Text& body = Fake().sent.front().body;
    if (host.IsOnlineEdition()) {
        const qbxml::Document document(body);
        const qbxml::Node signon = document.Root()["SignonMsgsRq"]["SignonDesktopRq"];
        Insist(signon["ConnectionTicket"].Value() == host.OnlineTicket, "the ticket arrives");
        Insist(signon["AppID"].Value() == host.OnlineAppId, "the application identifier arrives");
    } else if (host.CryptKey.empty()) {
        // The empty first entry stands for the separator that opens the body. A setting that let
        // its own `|` through would yield a seventh field and fail the comparison.
        const std::vector<TextView> fields = {
            u"", host.User, host.Password, host.ApplicationName, host.CompanyFile, host.RequestXML};
        Insist(Split(body, u'|') == fields, "each setting is in its own field");
    }
}

}  // namespace
}  // namespace quillmar::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::int32_t mode : {0, quillmar::kOnlineEditionMode}) {
        quillmar::test::SendWith(quillmar::test::TextFrom(data, size), mode);
    }
    return 0;
}
