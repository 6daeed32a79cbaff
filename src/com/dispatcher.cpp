#include "com/dispatcher.h"

#include <array>
#include <cmath>
#include <span>

#include "com/boundary.h"
#include "com/module.h"

namespace quillmar::com {
namespace {

using platform::ComPtr;
using platform::Variant;

/// No member has more parameters than this.
constexpr std::size_t kMaxParameters = 2;

/// What a parameter is, or points to. The only types of the library's own are enumerations.
VARTYPE PlainType(const TYPEDESC& type) {
    const VARTYPE plain = type.vt == VT_PTR ? type.lptdesc->vt : type.vt;
    return plain == VT_USERDEFINED ? VARTYPE{VT_I4} : plain;
}

Dispatcher::Function Describe(const FUNCDESC& description) {
    Dispatcher::Function function;
    function.kind = description.invkind;
    function.tableOffset = static_cast<ULONG_PTR>(description.oVft);
    for (const ELEMDESC& element : std::span(description.lprgelemdescParam, static_cast<UINT>(description.cParams))) {
        const USHORT flags = element.paramdesc.wParamFlags;
        if (flags & PARAMFLAG_FRETVAL) {
            function.resultType = PlainType(element.tdesc);
        } else {
            function.parameters.push_back({.type = PlainType(element.tdesc),
                                           .isByReference = element.tdesc.vt == VT_PTR,
                                           .isOptional = (flags & PARAMFLAG_FOPT) != 0});
        }
    }
    if (function.parameters.size() > kMaxParameters) throw ComFailure{E_NOTIMPL};
    return function;
}

/// The variant that holds the value, where the caller passed a variable of its own.
const VARIANT& Referred(const VARIANT& argument) {
    return argument.vt == (VT_BYREF | VT_VARIANT) && argument.pvarVal ? *argument.pvarVal : argument;
}

/// The same, refusing a null pointer.
const VARIANT& Dereferenced(const VARIANT& argument) {
    if ((argument.vt & VT_BYREF) && !argument.byref) throw ComFailure{E_POINTER};
    const VARIANT& inner = Referred(argument);
    if ((inner.vt & VT_BYREF) && !inner.byref) throw ComFailure{E_POINTER};
    return inner;
}

/// A floating-point number or a date that is NaN, where the conversion looks for a value: the variant may refer to
/// another. Wine converts NaN to a whole number as if it were the largest one.
bool IsNaN(const VARIANT& argument) {
    const VARIANT& value = Referred(argument);
    const bool isByReference = (value.vt & VT_BYREF) != 0;
    if (isByReference && !value.byref) return false;
    switch (value.vt & ~VT_BYREF) {
        case VT_R4:
            return std::isnan(isByReference ? *value.pfltVal : value.fltVal);
        case VT_R8:
            return std::isnan(isByReference ? *value.pdblVal : value.dblVal);
        case VT_DATE:
            return std::isnan(isByReference ? *value.pdate : value.date);
        default:
            return false;
    }
}

bool IsOmitted(const VARIANT& argument) { return argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND; }

/// One call of a function: its arguments in the types and the order that it declares.
class Call {
public:
    explicit Call(const Dispatcher::Function& function) : function_(function) {}

    void Bind(const DISPPARAMS& arguments, UINT* badArgument) {
        const std::size_t count = function_.parameters.size();
        if (arguments.cArgs > count) throw ComFailure{DISP_E_BADPARAMCOUNT};
        std::array<bool, kMaxParameters> isGiven{};
        for (UINT i = 0; i < arguments.cArgs; ++i) {
            if (badArgument) *badArgument = i;
            const std::size_t position = PositionOf(arguments, i);
            if (position >= count || isGiven[position]) throw ComFailure{DISP_E_PARAMNOTFOUND};
            isGiven[position] = true;
            Pass(position, Dereferenced(arguments.rgvarg[i]));
        }
        for (std::size_t position = 0; position < count; ++position) {
            if (!isGiven[position]) Omit(position, DISP_E_BADPARAMCOUNT);
        }
    }

    Variant Run(IDispatch* object) {
        Variant result;
        std::size_t count = function_.parameters.size();
        if (function_.resultType != VT_VOID) passed_[count++] = PointerTo(result, function_.resultType);

        std::array<VARTYPE, kMaxParameters + 1> types{};
        std::array<VARIANT*, kMaxParameters + 1> values{};
        for (std::size_t i = 0; i < count; ++i) {
            types[i] = passed_[i].vt;
            values[i] = &passed_[i];
        }
        VARIANT outcome{};
        ThrowIfFailed(DispCallFunc(object, function_.tableOffset, CC_STDCALL, VT_ERROR, static_cast<UINT>(count),
                                   types.data(), values.data(), &outcome));
        ThrowIfFailed(outcome.scode);
        if (function_.resultType != VT_VOID && function_.resultType != VT_VARIANT) result.vt = function_.resultType;
        return result;
    }

private:
    /// The parameter that an argument is for. Those with names come first, and the others follow in reverse.
    std::size_t PositionOf(const DISPPARAMS& arguments, UINT index) const {
        if (index >= arguments.cNamedArgs) return arguments.cArgs - 1 - index;
        const DISPID name = arguments.rgdispidNamedArgs[index];
        const bool isValueOfLet = name == DISPID_PROPERTYPUT && function_.kind == INVOKE_PROPERTYPUT;
        return isValueOfLet ? function_.parameters.size() - 1 : static_cast<std::size_t>(name);
    }

    static VARIANT PointerTo(VARIANT& holder, VARTYPE type) {
        VARIANT pointer{};
        pointer.vt = static_cast<VARTYPE>(VT_BYREF | type);
        pointer.byref = type == VT_VARIANT ? static_cast<void*>(&holder) : &holder.llVal;
        return pointer;
    }

    void Pass(std::size_t position, const VARIANT& argument) {
        if (IsOmitted(argument)) return Omit(position, DISP_E_PARAMNOTOPTIONAL);
        const VARTYPE type = function_.parameters[position].type;
        VARIANT& value = borrowed_[position];
        // Converting an object runs the caller's code, which may free a text that was borrowed for another parameter.
        const bool mayBorrow = type != VT_BSTR || function_.parameters.size() == 1;
        if (type == VT_VARIANT || (mayBorrow && argument.vt == type)) {
            value = argument;
        } else if (mayBorrow && type == VT_BSTR && argument.vt == (VT_BYREF | VT_BSTR)) {
            value.vt = VT_BSTR;
            value.bstrVal = *argument.pbstrVal;
        } else {
            ThrowIfFailed(ConvertArgument(converted_[position], argument, type));
            value = converted_[position];
        }
        Place(position);
    }

    /// A parameter that is left out gets the empty value of its type.
    void Omit(std::size_t position, HRESULT ifRequired) {
        if (!function_.parameters[position].isOptional) throw ComFailure{ifRequired};
        Place(position);
    }

    void Place(std::size_t position) {
        const Dispatcher::Parameter& parameter = function_.parameters[position];
        passed_[position] =
            parameter.isByReference ? PointerTo(borrowed_[position], parameter.type) : borrowed_[position];
    }

    const Dispatcher::Function& function_;
    std::array<Variant, kMaxParameters> converted_;
    std::array<VARIANT, kMaxParameters> borrowed_{};  ///< No function writes to its arguments.
    std::array<VARIANT, kMaxParameters + 1> passed_{};
};

/// The interface's description. It holds the library that it comes from.
ComPtr<ITypeInfo> LoadTypeInfo(REFIID iid) {
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadOwnTypeLibrary(library.Put()));
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(library->GetTypeInfoOfGuid(iid, info.Put()));
    return info;
}

}  // namespace

Dispatcher::Dispatcher(REFIID iid) : typeInfo_(LoadTypeInfo(iid)) {
    // The description of a dual interface as IDispatch refers to that of its function table under this index.
    constexpr auto kFunctionTable = static_cast<UINT>(-1);
    HREFTYPE reference = 0;
    ThrowIfFailed(typeInfo_->GetRefTypeOfImplType(kFunctionTable, &reference));
    ComPtr<ITypeInfo> table;
    ThrowIfFailed(typeInfo_->GetRefTypeInfo(reference, table.Put()));

    TYPEATTR* attributes = nullptr;
    ThrowIfFailed(table->GetTypeAttr(&attributes));
    const UINT count = attributes->cFuncs;
    table->ReleaseTypeAttr(attributes);

    const auto release = [&table](FUNCDESC* description) { table->ReleaseFuncDesc(description); };
    for (UINT i = 0; i < count; ++i) {
        FUNCDESC* handedOut = nullptr;
        ThrowIfFailed(table->GetFuncDesc(i, &handedOut));
        const std::unique_ptr<FUNCDESC, decltype(release)> description(handedOut, release);
        platform::Bstr name;
        ThrowIfFailed(table->GetDocumentation(description->memid, name.Put(), nullptr, nullptr, nullptr));
        ids_.emplace(UpperAscii(name.View()), description->memid);
        functions_.emplace(description->memid, Describe(*description));
    }
}

HRESULT Dispatcher::GetIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    for (const wchar_t* name : std::span(names, count)) {
        if (!name) return E_INVALIDARG;
    }
    const bool namesParameters = count > 1;
    if (namesParameters) return typeInfo_->GetIDsOfNames(names, count, ids);

    const auto found = ids_.find(UpperAscii(reinterpret_cast<const char16_t*>(names[0])));
    ids[0] = found == ids_.end() ? DISPID_UNKNOWN : found->second;
    return found == ids_.end() ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT ConvertArgument(VARIANT& converted, const VARIANT& argument, VARTYPE type) {
    if ((type == VT_I2 || type == VT_I4) && IsNaN(argument)) return DISP_E_OVERFLOW;
    return VariantChangeType(&converted, const_cast<VARIANT*>(&argument), 0, type);
}

const Dispatcher::Function* Dispatcher::Find(DISPID id, WORD flags) const {
    // The flags have the values of the kinds. A caller that cannot tell a Get from an operation sets both.
    for (auto [found, last] = functions_.equal_range(id); found != last; ++found) {
        if (flags & found->second.kind) return &found->second;
    }
    return nullptr;
}

HRESULT Dispatcher::Invoke(IDispatch* object, DISPID id, WORD flags, const DISPPARAMS& arguments, VARIANT* result,
                           UINT* badArgument) const {
    if (arguments.cNamedArgs > arguments.cArgs || (arguments.cArgs > 0 && !arguments.rgvarg) ||
        (arguments.cNamedArgs > 0 && !arguments.rgdispidNamedArgs)) {
        return E_INVALIDARG;
    }
    const Function* function = Find(id, flags);
    if (!function) return DISP_E_MEMBERNOTFOUND;

    Call call(*function);
    call.Bind(arguments, badArgument);
    Variant value = call.Run(object);
    if (result && function->kind != INVOKE_PROPERTYPUT) *result = value.Detach();
    return S_OK;
}

}  // namespace quillmar::com
