#include "platform/platform.h"

#include "platform/windows/failures.h"
#include "platform/windows/owners.h"

#include <msxml2.h>

namespace quillmar::platform {
namespace {

constexpr CLSID kXmlHttp60 = {0x88D96A0A, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
constexpr IID kIXmlHttpRequest = {0xED8C108D, 0x4349, 0x11D2, {0x91, 0xA4, 0x00, 0xC0, 0x4F, 0x79, 0x69, 0xE8}};

/// Words for the usual failures of an exchange, which Windows' own table of messages lacks. Each ends in a blank.
TextView NetworkWords(HRESULT result) {
    switch (result) {
        case INET_E_INVALID_URL:
            return u"The address is not valid. ";
        case INET_E_CANNOT_CONNECT:
        case INET_E_RESOURCE_NOT_FOUND:
        case INET_E_DOWNLOAD_FAILURE:
            return u"The host cannot be reached, or it broke off. ";
        case INET_E_CONNECTION_TIMEOUT:
            return u"The host did not answer in time. ";
        case INET_E_INVALID_CERTIFICATE:
            return u"The host's certificate is not trusted. ";
        default:
            return {};
    }
}

/// What the object that just failed has to say, or else other words for the result.
Text LastFailure(HRESULT result) {
    ComPtr<IErrorInfo> error;
    Bstr description;
    if (GetErrorInfo(0, error.Put()) == S_OK) error->GetDescription(description.Put());
    return description.View().empty() ? Concat(NetworkWords(result), Describe(result)) : Text(description.View());
}

Variant Omitted() {
    Variant variant;
    variant.vt = VT_ERROR;
    variant.scode = DISP_E_PARAMNOTFOUND;
    return variant;
}

Variant False() {
    Variant variant;
    variant.vt = VT_BOOL;
    return variant;
}

}  // namespace

SharedText Post(TextView url, TextView body) {
    const auto check = [url](HRESULT result) {
        if (SUCCEEDED(result)) return;
        throw FrameError(Concat("The request to ", url, " failed: ", LastFailure(result)), u"msxml6.dll", result);
    };
    SetErrorInfo(0, nullptr);  // An older failure of this thread must not pass for this one's.

    ComPtr<IXMLHTTPRequest> http;
    check(CoCreateInstance(kXmlHttp60, nullptr, CLSCTX_INPROC_SERVER, kIXmlHttpRequest, http.PutVoid()));
    check(http->open(Bstr(u"post").Get(), Bstr(url).Get(), /*varAsync=*/False(), Omitted(), Omitted()));
    check(http->setRequestHeader(Bstr(u"content-type").Get(), Bstr(u"application/x-qbxml").Get()));
    check(http->send(StringToVariant(body)));
    Bstr answer;
    check(http->get_responseText(answer.Put()));
    return std::move(answer).Share();
}

}  // namespace quillmar::platform
