#include "frame/envelopes.h"

#include "base/error.h"
#include "platform/platform.h"
#include "qbxml/container.h"

namespace quillmar {
namespace {

Text RequiredSetting(std::string_view name, Text value) {
    if (!value.empty()) return value;
    throw FrameError(Concat("The online edition cannot be reached: this library was built without ", name, "."));
}

Text TwoDigits(int number) { return Concat(number < 10 ? "0" : "", number); }

CalendarTime CalendarOf(Date date) {
    const std::optional<CalendarTime> time = ToCalendar(date);
    if (!time) throw Overflow();
    return *time;
}

Text RelayRecord(const ConnectionSettings& connection, TextView request) {
    const bool isWrapped = !connection.CryptKey.empty();
    const auto field = [isWrapped](TextView value) {
        return Concat("|", isWrapped ? TextView(qbxml::WrapFieldInContainer(value)) : value);
    };
    // The request may hold a bar, as it runs to the end. In a setting it would shift the fields behind it.
    const auto setting = [&](std::string_view key, TextView value) {
        if (isWrapped || value.find(u'|') == TextView::npos) return field(value);
        throw FrameError(Concat("The connection string's ", key, " cannot hold a \"|\" unless CRYPTKEY is set."));
    };
    Text record = setting("USER", connection.User);
    record += setting("PASSWORD", connection.Password);
    record += setting("APPLICATIONNAME", connection.ApplicationName);
    record += setting("COMPANYFILE", connection.CompanyFile);
    record += field(request);
    return record;
}

Text SignonBlock(const ConnectionSettings& connection) {
    const auto line = [](std::string_view name, TextView value) {
        return Concat("<", name, ">", qbxml::Escape(name, value), "</", name, ">\r\n");
    };
    const Date now = platform::Now();
    const CalendarTime clock = CalendarOf(now);

    Text block = u"<SignonMsgsRq>\r\n<SignonDesktopRq>\r\n";
    block += line("ClientDateTime",
                  Concat(FormatQBDate(now), "T", TwoDigits(clock.hour), ":", TwoDigits(clock.minute), ":00"));
    block += line("ApplicationLogin", RequiredSetting("OnlineApplicationLogin", platform::OnlineApplicationLogin()));
    block += line("ConnectionTicket", connection.OnlineTicket);
    block += line("Language", u"English");
    block += line("AppID", connection.OnlineAppId);
    block += line("AppVer", u"1");
    block += u"</SignonDesktopRq>\r\n</SignonMsgsRq>\r\n";
    return block;
}

Text OnlineRequestDocument(const ConnectionSettings& connection, TextView request) {
    const Text prolog = qbxml::RequestProlog(connection.Version());
    return Concat(prolog, SignonBlock(connection), ReplaceAll(request, prolog, u""));
}

}  // namespace

Text RequestUrl(const ConnectionSettings& connection) {
    if (!connection.IsOnlineEdition()) return Concat("http://", connection.RemoteHost, ":", connection.RemotePort);
    return Concat("https://", RequiredSetting("OnlineGatewayHost", platform::OnlineGatewayHost()), "/j/AppGateway");
}

Text BuildRequestEnvelope(const ConnectionSettings& connection, TextView request) {
    return connection.IsOnlineEdition() ? OnlineRequestDocument(connection, request) : RelayRecord(connection, request);
}

Text FormatQBDate(Date date) {
    const CalendarTime day = CalendarOf(date);
    return Concat(day.year, "-", TwoDigits(day.month), "-", TwoDigits(day.day));
}

}  // namespace quillmar
