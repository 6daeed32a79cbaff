/*
 * Talks to the QuickBooks SDK through late-bound COM calls. `ProcessLocally` creates the session
 * manager, opens a connection and then a session, sends the request, closes both in reverse order
 * and extracts the answer's text. Every member is called by name through `Call`, which turns
 * failures into `FrameError`. Results travel in owning variants and strings, so they are released
 * on exceptions too.
 */
#include "platform/platform.h"

#include <algorithm>
#include <vector>

#include "platform/windows/failures.h"
#include "platform/windows/owners.h"

namespace quillmar::platform {
namespace {

constexpr CLSID kSessionManager = {0x22E885D7, 0xFB0B, 0x49E3, {0xB9, 0x05, 0xCC, 0xA6, 0xBD, 0x52, 0x6B, 0x52}};
constexpr TextView kSdk = u"QuickBooks SDK";
constexpr LONG kAnyOpenMode = 2;

FrameError CallFailure(TextView member, HRESULT result) {
    return FrameError(Concat("The QuickBooks SDK failed in ", member, ": ", Describe(result)), kSdk, result);
}

/// The failure that the SDK raised, in its own words.
FrameError Raised(TextView member, EXCEPINFO& raised) {
    // A server may postpone filling in the details; they must be fetched before the strings are
    // read.
    if (raised.pfnDeferredFillIn) raised.pfnDeferredFillIn(&raised);
    // The caller has to free these three strings, so each gets an owner before either return,
    // including `helpFile`, which is not used otherwise.
    const Bstr source = Bstr::Adopt(raised.bstrSource);
    const Bstr description = Bstr::Adopt(raised.bstrDescription);
    const Bstr helpFile = Bstr::Adopt(raised.bstrHelpFile);
    if (description.View().empty()) return CallFailure(member, raised.scode);
    return FrameError(description.View(), source.View().empty() ? kSdk : source.View(), raised.scode);
}

/// Calls a member by name and returns its result.
Variant Call(IDispatch* object, const Text& member, std::vector<VARIANT> arguments = {}) {
    auto* name = const_cast<wchar_t*>(Wide(member));
    DISPID id = DISPID_UNKNOWN;
    HRESULT result = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(result)) throw CallFailure(member, result);

    // `DISPPARAMS` expects the last argument first: for `BeginSession`, {none, mode} is passed as
    // {mode, none}.
    std::ranges::reverse(arguments);
    // The array holds shallow copies. The callers' `Variant` objects still own the strings and
    // outlive the call, so nothing is cleared here.
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    Variant value;
    EXCEPINFO raised{};
    result = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &value, &raised, nullptr);
    if (result == DISP_E_EXCEPTION) throw Raised(member, raised);
    if (FAILED(result)) throw CallFailure(member, result);
    return value;
}

ComPtr<IDispatch> CreateSessionManager() {
    ComPtr<IDispatch> manager;
    const HRESULT result = CoCreateInstance(kSessionManager, nullptr, CLSCTX_SERVER, IID_IDispatch, manager.PutVoid());
    // Told apart from other failures because the user can act on it.
    if (result == REGDB_E_CLASSNOTREG) {
        throw FrameError(u"The QuickBooks SDK is not installed. Install it, or set a remote host.", kSdk, result);
    }
    if (FAILED(result)) throw CallFailure(u"its start", result);
    return manager;
}

SharedText TextOf(Variant responseSet) {
    // Converts in place. A null object pointer can survive a successful conversion, hence the
    // second test.
    if (FAILED(VariantChangeType(&responseSet, &responseSet, 0, VT_DISPATCH)) || !responseSet.pdispVal) {
        throw FrameError(u"The QuickBooks SDK returned no answer.", kSdk);
    }
    Variant text = Call(responseSet.pdispVal, u"ToXMLString");
    CheckConversion(VariantChangeType(&text, &text, 0, VT_BSTR));
    // `Detach` leaves the variant empty, so its destructor does not free the string that now
    // belongs to the shared text.
    return Bstr::Adopt(text.Detach().bstrVal).Share();
}

}  // namespace

SharedText ProcessLocally(TextView applicationName, ConnectionType type, TextView request) {
    // After a failure the manager is only released: what becomes of its session is the SDK's own affair.
    const ComPtr<IDispatch> manager = CreateSessionManager();
    // Usable in two calls, as `Call` copies just the raw `VARIANT` and leaves the ownership here.
    const Variant none = StringToVariant(u"");
    Call(manager.Get(), u"OpenConnection2",
         {none, StringToVariant(applicationName), LongToVariant(static_cast<LONG>(type))});
    Call(manager.Get(), u"BeginSession", {none, LongToVariant(kAnyOpenMode)});
    Variant responseSet = Call(manager.Get(), u"DoRequestsFromXMLString", {StringToVariant(request)});
    Call(manager.Get(), u"EndSession");
    Call(manager.Get(), u"CloseConnection");
    // The response set is an object of its own, held by the variant, and is turned into text after
    // the connection has been closed.
    return TextOf(std::move(responseSet));
}

}  // namespace quillmar::platform
