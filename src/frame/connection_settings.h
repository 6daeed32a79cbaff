#pragma once

#include <cstdint>

#include "base/text.h"
#include "qbxml/request.h"

namespace quillmar {

/// The `QBConnMode` of QuickBooks Online Edition. No other value has a meaning.
inline constexpr std::int32_t kOnlineEditionMode = 3;

/// The few points in which a class's frame departs from the usual one.
struct FrameOptions {
    TextView defaultVersion = u"1.1";
    bool knowsOnlineEdition = true;          ///< Otherwise its keys are ignored and its version is not capped.
    bool appIdSelectsOnlineEdition = false;  ///< The key QBOEAPPID also sets `QBConnMode`.
};

/// For the classes whose every operation fails until the caller has named a qbXML version.
inline constexpr FrameOptions kNoDefaultVersion{.defaultVersion = u""};

/// Where and how an object reaches QuickBooks.
class ConnectionSettings {
public:
    explicit ConnectionSettings(FrameOptions options = {}) : QBXMlversion(options.defaultVersion), options_(options) {}

    Text QBConnectionString;
    Text ApplicationName;
    Text CompanyFile;
    Text RemoteHost;
    std::int32_t RemotePort = 0;
    Text User;
    Text Password;
    Text CryptKey;
    std::int32_t QBConnMode = 0;
    Text QBXMlversion;
    Text OnlineAppId;
    Text OnlineTicket;

    /// Stores the text and then the settings that it names, up to the first part that is malformed, where it fails.
    void SetConnectionString(TextView text);

    bool IsOnlineEdition() const { return QBConnMode == kOnlineEditionMode; }

    /// Whether requests travel over HTTP rather than through the SDK on this machine.
    bool IsRemote() const { return IsOnlineEdition() || !RemoteHost.empty(); }

    /// Fails if a relay host has no port.
    void CheckRemoteHost() const;

    /// Turns `QBXMlversion` into `Version()`, capping both at 6.0 for the online edition.
    void ParseQBXMLVersion();

    /// The numbers that `ParseQBXMLVersion` found last.
    qbxml::Version Version() const { return version_; }

    /// A text from the other side with the password and the ticket masked, in case it repeats them.
    Text WithoutSecrets(TextView text) const;

private:
    void ParseConnectionString();
    void ApplyPair(TextView pair);
    Text* TextSettingOf(TextView key);

    FrameOptions options_;
    qbxml::Version version_;
};

}  // namespace quillmar
