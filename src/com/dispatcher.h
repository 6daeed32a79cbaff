#pragma once

#include <unordered_map>
#include <vector>

#include "platform/windows/owners.h"

namespace quillmar::com {

/// IDispatch for one dual interface, learnt once from the type library. Failures are thrown as `ComFailure`.
///
/// `ITypeInfo::Invoke` would not do. It refuses a script's variables for the parameters that are passed by reference,
/// hands over rubbish for one that is left out, and copies every text, be it a search result of many megabytes.
class Dispatcher {
public:
    explicit Dispatcher(REFIID iid);

    /// The interface's description, as IDispatch hands it out. It lives as long as the process.
    ITypeInfo& TypeInfo() const { return *typeInfo_.Get(); }

    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const;

    /// Calls the member through the function table of `object`, which implements the interface.
    HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, const DISPPARAMS& arguments, VARIANT* result,
                   UINT* badArgument) const;

    struct Parameter {
        VARTYPE type = VT_EMPTY;
        bool isByReference = false;
        bool isOptional = false;
    };

    /// One entry of the function table: an operation, a Let or a Get.
    struct Function {
        INVOKEKIND kind = INVOKE_FUNC;
        ULONG_PTR tableOffset = 0;
        std::vector<Parameter> parameters;
        VARTYPE resultType = VT_VOID;
    };

private:
    const Function* Find(DISPID id, WORD flags) const;

    /// Held, for loading the library at every call is slow and races where many apartments do it at once.
    platform::ComPtr<ITypeInfo> typeInfo_;
    std::unordered_map<Text, DISPID> ids_;  ///< By name in capitals.
    std::unordered_multimap<DISPID, Function> functions_;
};

/// Converts a caller's argument to a parameter's type, in the user's locale rather than the caller's, for that is the
/// one in which a number is read back. NaN is too large for a whole number, as infinity is.
HRESULT ConvertArgument(VARIANT& converted, const VARIANT& argument, VARTYPE type);

}  // namespace quillmar::com
