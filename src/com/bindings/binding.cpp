/*
 * Converts VARIANT arguments for the bindings and corrects the names in their prompts. AsIndex and
 * AsText hand the conversion to By as a function, since it can throw while they are noexcept.
 */
#include "com/bindings/binding.h"

#include "platform/windows/failures.h"

namespace quillmar::com {
namespace {

platform::Variant ChangedTo(VARTYPE type, const VARIANT& argument) {
    // A reference without a target is refused before the conversion would follow it.
    if ((argument.vt & VT_BYREF) && !argument.byref) throw TypeMismatch();
    platform::Variant changed;
    platform::CheckConversion(ConvertArgument(changed, argument, type));
    return changed;
}

}  // namespace

RecordIndex AsIndex(const VARIANT& argument) noexcept {
    return RecordIndex::By([&] { return ChangedTo(VT_I4, argument).lVal; });
}

Converted<SharedText> AsText(const VARIANT& argument) noexcept {
    // Detach ends the Variant's ownership, so that only the adopting Bstr frees the string.
    return Converted<SharedText>::By(
        [&] { return platform::Bstr::Adopt(ChangedTo(VT_BSTR, argument).Detach().bstrVal).Share(); });
}

void RespellVersion(Prompt& prompt) {
    prompt.Depart({
        {.members = "QBXMlversion", .name = "QBXMLVersion"},
        {.members = "QBXMlversionSupported", .name = "QBXMLVersionSupported"},
    });
}

void RespellFrameAsCustomer(Prompt& prompt) {
    RespellVersion(prompt);
    prompt.Depart({
        {.members = "QB* SearchResultXML EditSequence", .word = "Customer"},
        {.members = "RequestXML ResponseXML", .word = "qry"},
    });
}

}  // namespace quillmar::com
