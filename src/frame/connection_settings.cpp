#include "frame/connection_settings.h"

#include "base/error.h"
#include "platform/platform.h"

namespace quillmar {
namespace {

constexpr std::int16_t kNewestOnlineMajor = 6;

/// Masks each occurrence of the secret. A short one is part of many a harmless word, so it counts only by itself.
Text Masked(TextView text, TextView secret) {
    constexpr std::size_t kUnmistakableLength = 8;
    if (secret.empty()) return Text(text);
    const auto isInWord = [text](std::size_t at) {
        return at < text.size() && (IsLetter(text[at]) || IsDigit(text[at]));
    };
    Text masked;
    std::size_t copied = 0;
    for (std::size_t at = text.find(secret); at != TextView::npos; at = text.find(secret, std::max(at + 1, copied))) {
        const bool standsAlone = (at == 0 || !isInWord(at - 1)) && !isInWord(at + secret.size());
        if (!standsAlone && secret.size() < kUnmistakableLength) continue;
        masked.append(text.substr(copied, at - copied)).append(u"***");
        copied = at + secret.size();
    }
    masked.append(text.substr(copied));
    return masked;
}

}  // namespace

void ConnectionSettings::SetConnectionString(TextView text) {
    QBConnectionString = text;
    ParseConnectionString();
}

void ConnectionSettings::ParseConnectionString() {
    if (QBConnectionString.empty()) return;
    // The text is split before quotes are removed, so no value can hold a blank. The parts are counted in 16 bits.
    const std::vector<TextView> parts = Split(QBConnectionString, u' ');
    const std::int16_t last = Narrow(parts.size() - 1);
    for (std::int16_t i = 0; i <= last; i = Narrow(i + 1)) {
        ApplyPair(ReplaceAll(parts[static_cast<std::size_t>(i)], u"\"", u""));
    }
}

void ConnectionSettings::ApplyPair(TextView pair) {
    if (pair.empty()) throw SubscriptOutOfRange();
    const std::vector<TextView> pieces = Split(pair, u'=');
    const Text key = UpperAscii(pieces[0]);
    const auto value = [&pieces] {
        if (pieces.size() < 2) throw SubscriptOutOfRange();
        return ReplaceAll(pieces[1], u"'", u"");
    };

    if (key == u"PORT") RemotePort = platform::ParseWholeNumber(value());
    if (Text* setting = TextSettingOf(key)) *setting = value();
    if (key == u"QBOEAPPID" && options_.appIdSelectsOnlineEdition) QBConnMode = kOnlineEditionMode;
}

Text* ConnectionSettings::TextSettingOf(TextView key) {
    if (key == u"HOST") return &RemoteHost;
    if (key == u"USER") return &User;
    if (key == u"PASSWORD") return &Password;
    if (key == u"APPLICATIONNAME") return &ApplicationName;
    if (key == u"COMPANYFILE") return &CompanyFile;
    if (key == u"CRYPTKEY") return &CryptKey;
    if (key == u"QBXMLVERSION") return &QBXMlversion;
    if (key == u"QBOEAPPID" && options_.knowsOnlineEdition) return &OnlineAppId;
    if (key == u"QBOEKEY" && options_.knowsOnlineEdition) return &OnlineTicket;
    return nullptr;
}

void ConnectionSettings::CheckRemoteHost() const {
    Require(IsOnlineEdition() || RemoteHost.empty() || RemotePort != 0,
            u"You must set the remote port value when specifying a remote host.");
}

void ConnectionSettings::ParseQBXMLVersion() {
    const std::vector<TextView> numbers = Split(QBXMlversion, u'.');
    version_.major = Narrow(platform::ParseWholeNumber(numbers[0]));
    version_.minor = Narrow(numbers.size() > 1 ? platform::ParseWholeNumber(numbers[1]) : 0);
    if (IsOnlineEdition() && options_.knowsOnlineEdition && version_.major > kNewestOnlineMajor) {
        version_ = {kNewestOnlineMajor, 0};
        QBXMlversion = u"6.0";
    }
}

Text ConnectionSettings::WithoutSecrets(TextView text) const { return Masked(Masked(text, OnlineTicket), Password); }

}  // namespace quillmar
