#include "frame/connection_settings.h"

#include "base/error.h"
#include "platform/platform.h"
#include "qbxml/xml_reader.h"

namespace quillmar {
namespace {

constexpr std::int16_t kNewestOnlineMajor = 6;

bool IsInWord(TextView text, std::size_t at) { return at < text.size() && (IsLetter(text[at]) || IsDigit(text[at])); }

/// The length of the reference with which the text begins, such as "&amp;" or "&#228;"; 0 if there is none.
std::size_t ReferenceLength(TextView text) {
    if (!text.starts_with(u'&')) return 0;
    std::size_t end = text.starts_with(u"&#") ? 2 : 1;
    while (IsInWord(text, end)) ++end;
    return text.substr(end).starts_with(u';') ? end + 1 : 0;
}

/// Whether a reference, such as "amp" or "#x41", may stand for the secret's character at `at`. Peers differ in what
/// they escape and how, so any reference passes for any character but a plain letter or digit, and a numeric one for
/// the character that it names. HTML also knows a hex reference with a capital X.
bool MayStandFor(TextView reference, TextView secret, std::size_t at) {
    if (!IsInWord(secret, at)) return true;
    Text name(reference);
    if (name.starts_with(u"#X")) name[1] = u'x';
    return qbxml::Referenced(name) == secret[at];
}

/// The length of the secret if the text begins with it, escaped or as it is; otherwise 0.
std::size_t SpeltLength(TextView text, TextView secret) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        const TextView rest = text.substr(length);
        const std::size_t reference = ReferenceLength(rest);
        if (reference > 0 && MayStandFor(rest.substr(1, reference - 2), secret, i)) {
            length += reference;
            if (IsHighSurrogate(secret[i])) ++i;
        } else if (rest.starts_with(secret[i])) {
            ++length;
        } else {
            return text.starts_with(secret) ? secret.size() : 0;  // It may itself hold what looks like a reference.
        }
    }
    return length;
}

/// Masks each occurrence of the secret. A short one is part of many a harmless word, so it counts only by itself.
Text Masked(TextView text, TextView secret) {
    constexpr std::size_t kUnmistakableLength = 8;
    Text masked;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SpeltLength(text.substr(at), secret);
        const bool standsAlone = (at == 0 || !IsInWord(text, at - 1)) && !IsInWord(text, at + length);
        if (length > 0 && (standsAlone || secret.size() >= kUnmistakableLength)) {
            masked += u"***";
            at += length;
        } else {
            masked += text[at++];
        }
    }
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
