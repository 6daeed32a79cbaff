#include "frame/qb_entity.h"

#include <new>

#include "frame/envelopes.h"
#include "qbxml/container.h"

namespace quillmar {
namespace {

/// QuickBooks' code for an identifier or a name that it does not know. It comes as a mere warning.
constexpr std::int32_t kNotFound = 500;

SharedText Transmit(const ConnectionSettings& connection, TextView request, platform::ConnectionType local) {
    if (!connection.IsRemote()) return platform::ProcessLocally(connection.ApplicationName, local, request);
    const Text url = RequestUrl(connection);
    return platform::Post(url, BuildRequestEnvelope(connection, request));
}

}  // namespace

void QBEntity::MethodErrorHandler(ErrorText errorText) noexcept {
    try {
        try {
            throw;
        } catch (const FrameError& error) {
            const bool hasSource = errorText == ErrorText::DescriptionAndSource;
            LastError = hasSource ? Concat(error.description, "- ", error.source) : error.description;
        }
    } catch (const std::bad_alloc&) {
        LastError = SharedText(u"Out of memory", nullptr);
    } catch (...) {
        LastError = SharedText(u"The operation failed unexpectedly.", nullptr);
    }
}

void QBEntity::CheckConnection() {
    CheckRemoteHost();
    ParseQBXMLVersion();
}

qbxml::Request QBEntity::BeginRequest(std::string name) {
    CheckConnection();
    return {Version(), std::move(name)};
}

qbxml::ResponseSet QBEntity::SendRequest(const qbxml::Request& request, platform::ConnectionType local) {
    return SendRequestText(request.ToXML(), local);
}

qbxml::ResponseSet QBEntity::SendRequestText(SharedText request, platform::ConnectionType local) {
    ConnectionSettings connection = *this;
    RequestXML = request;
    SharedText answer;
    try {
        answer = Transmit(connection, request, local);
    } catch (...) {
        RequestXML = request;
        throw;
    }
    // Set once more, on either path, so that it goes with this outcome whatever was sent meanwhile.
    RequestXML = std::move(request);
    answerSettings = std::move(connection);
    if (answerSettings.IsRemote()) {
        ResponseXML = answerSettings.CryptKey.empty() ? answer : qbxml::WrapResponseInContainer(answer);
        ServerErrorPrefixCheck();
    }
    return ConvertResponseText(answer);
}

void QBEntity::ServerErrorPrefixCheck() const {
    constexpr TextView kPrefix = u"ERROR";
    if (UpperAscii(ResponseXML.View().substr(0, kPrefix.size())) == kPrefix) {
        throw FrameError(answerSettings.WithoutSecrets(ResponseXML), u"QBXML");
    }
}

qbxml::ResponseSet QBEntity::ConvertResponseText(const SharedText& answer) const {
    try {
        qbxml::ResponseSet responses(answer);
        if (const std::optional<qbxml::Status> signon = responses.RefusedSignon()) throw Refusal(*signon);
        return responses;
    } catch (const qbxml::Unreadable& unreadable) {
        // Masked before it is cut, lest the cut leave the first half of a secret.
        constexpr std::size_t kQuotedLength = 200;
        const Text masked = answerSettings.WithoutSecrets(Beginning(answer, 50 * kQuotedLength));
        const Text quote = masked.empty() ? Text() : Concat(" It begins: ", Beginning(masked, kQuotedLength));
        throw FrameError(Concat("The text is no qbXML answer: ", unreadable.what(), ".", quote), kRunTimeSource);
    }
}

void QBEntity::ResponseStatusCheck(qbxml::Node response) const {
    const qbxml::Status status = qbxml::StatusOf(response);
    if ((status.severity == u"Error" && status.code != 0) || status.code == kNotFound) throw Refusal(status);
}

FrameError QBEntity::Refusal(const qbxml::Status& status) const {
    const Text message = status.message.empty() ? Concat("QuickBooks answered with the status ", status.code, ".")
                                                : answerSettings.WithoutSecrets(status.message);
    return FrameError(message, kOwnSource, status.code);
}

}  // namespace quillmar
