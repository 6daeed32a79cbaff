#pragma once

#include <string>

#include "base/error.h"
#include "frame/connection_settings.h"
#include "platform/platform.h"
#include "qbxml/request.h"
#include "qbxml/response.h"

namespace quillmar {

/// The frame of every public class: its connection, what it last sent and received, and the road of a request.
class QBEntity : public ConnectionSettings {
public:
    using ConnectionSettings::ConnectionSettings;

    SharedText LastError;
    SharedText RequestXML;
    SharedText ResponseXML;
    SharedText QBEntityXML;

protected:
    /// What `LastError` says of a failure.
    enum class ErrorText { Description, DescriptionAndSource };

    /// Runs an operation's steps. A failure among them ends here: the result is false and `LastError` says why.
    template <class Steps>
    bool Attempt(Steps steps, ErrorText errorText = ErrorText::Description) noexcept {
        LastError = {};
        try {
            steps();
            LastError = {};  // A call that came in during a wait may have left its own.
            return true;
        } catch (...) {
            MethodErrorHandler(errorText);
            return false;
        }
    }

    /// Checks the connection settings: first the remote host, then the version.
    void CheckConnection();

    /// Checks the connection settings and gives an empty request, such as "CustomerQuery", in their version.
    qbxml::Request BeginRequest(std::string name);

    /// Stores the text in `RequestXML`, sends it by the road that the settings choose, and reads the answer.
    /// On the HTTP roads `ResponseXML` receives the answer as it arrived. The status is not looked at.
    ///
    /// While it waits, the thread can dispatch other calls on this object. Afterwards no view of a member or of an
    /// argument is valid, and no member need hold what it held.
    qbxml::ResponseSet SendRequestText(SharedText request,
                                       platform::ConnectionType local = platform::ConnectionType::Local);

    qbxml::ResponseSet SendRequest(const qbxml::Request& request,
                                   platform::ConnectionType local = platform::ConnectionType::Local);

    /// Reads an answer; fails, quoting its beginning, if it is none, and with the gateway's words if it is a refusal.
    qbxml::ResponseSet ConvertResponseText(const SharedText& answer) const;

    /// Fails with QuickBooks' message if the response reports an error or an unknown record. Warnings pass.
    void ResponseStatusCheck(qbxml::Node response) const;

    /// The settings under which the answer at hand was asked for, and by which it is read and masked.
    ConnectionSettings answerSettings;

private:
    /// Describes the exception that is being handled in `LastError`.
    void MethodErrorHandler(ErrorText errorText) noexcept;

    void ServerErrorPrefixCheck() const;
    FrameError Refusal(const qbxml::Status& status) const;
};

}  // namespace quillmar
