// Calls by name, sound and unsound.

#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "dll/box_catcher.h"
#include "dll/relay.h"
#include "dll/type_library.h"

namespace quillmar::test {
namespace {

constexpr WORD kLet = DISPATCH_PROPERTYPUT;

/// A variant that points to its value or, with no pointer, only holds a type.
VARIANT Raw(int type, void* pointer = nullptr) {
    VARIANT variant{};
    variant.vt = static_cast<VARTYPE>(type);
    variant.byref = pointer;
    return variant;
}

/// How a script passes one of its variables.
VARIANT Variable(Value& value) { return Raw(VT_BYREF | VT_VARIANT, &value); }

VARIANT Omitted() {
    VARIANT omitted = Raw(VT_ERROR);
    omitted.scode = DISP_E_PARAMNOTFOUND;
    return omitted;
}

TEST(LateBinding, TakesVariablesByReferenceAndLeavesThemAlone) {
    const Object invoice("Invoice");
    Value count("2");
    Value index(1.0);
    Value amount(12.5);
    invoice.Invoke("ItemCount", kLet, {Variable(count)});
    invoice.Invoke("ItemAmount", kLet, {Variable(index), Variable(amount)});
    EXPECT_EQ(invoice.Get("ItemAmount", 1), "12.5");
    EXPECT_EQ(count.vt, VT_BSTR);
    EXPECT_EQ(index.vt, VT_R8);
    EXPECT_EQ(amount.vt, VT_R8);

    Value memo("Grüße");
    short line = 1;
    invoice.Invoke("ItemDescription", kLet, {Raw(VT_BYREF | VT_I2, &line), Raw(VT_BYREF | VT_BSTR, &memo.bstrVal)});
    EXPECT_EQ(invoice.Get("ItemDescription", 1), "Grüße");
    EXPECT_EQ(memo.AsText(), "Grüße");
}

TEST(LateBinding, ConvertsArgumentsAndReturnsTheDeclaredTypes) {
    const Object entry("TimeTracking");
    const struct {
        const char* name;
        Value given;
        VARTYPE type;
        const char* held;
    } cases[] = {
        {"notes", 42, VT_BSTR, "42"},
        {"NOTES", {}, VT_BSTR, ""},
        {"DurationHours", 2.5, VT_I2, "2"},
        {"QBConnMode", "3", VT_I4, "3"},
        {"isBilled", 1, VT_BOOL, "True"},
        {"isBillable", "False", VT_BOOL, "False"},
        {"TransactionDate", "2024-03-04", VT_DATE, "03/04/2024"},
    };
    for (const auto& [name, given, type, held] : cases) {
        entry.Let(name, given);
        const Value result = entry.Invoke(name, DISPATCH_PROPERTYGET, {});
        EXPECT_EQ(result.vt, type) << name;
        EXPECT_EQ(result.AsText(), held) << name;
    }
    EXPECT_EQ(entry.Invoke("Reset", DISPATCH_METHOD, {}).vt, VT_EMPTY);
}

TEST(LateBinding, RefusesACallThatDoesNotFitAndStoresNothing) {
    const Object term("Term");
    term.Let("DueDays", 30);
    EXPECT_EQ(term.TryInvoke("DueDays", kLet, {Value("soon")}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(term.TryInvoke("DueDays", kLet, {Raw(VT_NULL)}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(term.TryInvoke("DueDays", kLet, {Value(32768)}), DISP_E_OVERFLOW);
    EXPECT_EQ(term.TryInvoke("DueDays", kLet, {Omitted()}), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(term.TryInvoke("DueDays", kLet, {}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(term.TryInvoke("EditSequence", kLet, {Value("1")}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(term.TryInvoke("Update", DISPATCH_METHOD, {}), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(term.Get("DueDays"), "30");
}

TEST(LateBinding, RefusesNaNForAWholeNumberAndStoresNothing) {
    double notANumber = std::numeric_limits<double>::quiet_NaN();
    Value number(notANumber);
    VARIANT date = Raw(VT_DATE);
    date.date = notANumber;
    VARIANT variable = Variable(number);
    // As a value, behind a pointer, and as a variable that the caller passes on by reference.
    const VARIANT spellings[] = {number, date, Raw(VT_BYREF | VT_R8, &notANumber), Variable(number),
                                 Raw(VT_BYREF | VT_VARIANT, &variable)};

    const Object term("Term");
    const Object invoice("Invoice");
    const Object customer("Customer");
    customer.Let("SearchResultXML", CustomerFound("Ada"));
    for (const VARIANT& spelling : spellings) {
        SCOPED_TRACE(spelling.vt);
        EXPECT_EQ(term.TryInvoke("DueDays", kLet, {spelling}), DISP_E_OVERFLOW);
        EXPECT_EQ(term.TryInvoke("QBRemoteHostPort", kLet, {spelling}), DISP_E_OVERFLOW);
        EXPECT_EQ(invoice.TryInvoke("ItemAmount", kLet, {spelling, Value(1.0)}), DISP_E_OVERFLOW);
        EXPECT_EQ(customer.Invoke("LoadFromSearchResultXML", DISPATCH_METHOD, {spelling}).AsText(), "False");
        EXPECT_EQ(customer.Get("LastError"), "Overflow");
    }
    EXPECT_EQ(term.Get("DueDays"), "0");
    EXPECT_EQ(term.Get("QBRemoteHostPort"), "0");
}

TEST(LateBinding, CheckDeleteAloneDoesWithoutItsArgument) {
    const Object check("Check");
    EXPECT_EQ(check.TryInvoke("Load", DISPATCH_METHOD, {}), DISP_E_BADPARAMCOUNT);
    EXPECT_FALSE(check.Call("Delete", ""));
    const std::string withEmptyText = check.Get("LastError");
    EXPECT_FALSE(check.Call("Delete"));
    EXPECT_EQ(check.Get("LastError"), withEmptyText);
    EXPECT_EQ(check.Invoke("Delete", DISPATCH_METHOD, {Omitted()}).AsText(), "False");
    EXPECT_EQ(check.Get("LastError"), withEmptyText);
}

TEST(LateBinding, PlacesNamedArguments) {
    const Object query("Query");
    query.Let("RetListCount", 3);
    std::wstring member = L"Ret";
    std::wstring parameter = L"index";
    std::array names = {member.data(), parameter.data()};
    std::array<DISPID, 2> ids{};
    ASSERT_EQ(query->GetIDsOfNames(IID_NULL, names.data(), names.size(), 0, ids.data()), S_OK);

    const Value index(2);
    const Value text("Name");
    const auto let = [&](std::array<DISPID, 2> named) {
        std::array<VARIANT, 2> values = {index, text};  // By position it would be the other way round.
        DISPPARAMS arguments{values.data(), named.data(), 2, 2};
        return query->Invoke(ids[0], IID_NULL, 0, kLet, &arguments, nullptr, nullptr, nullptr);
    };
    EXPECT_EQ(let({ids[1], DISPID_PROPERTYPUT}), S_OK);
    EXPECT_EQ(let({ids[1], ids[1]}), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(let({7, DISPID_PROPERTYPUT}), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(query.Get("Ret", 2), "Name");
}

TEST(LateBinding, RefusesNullPointersInPlaceOfItsOwnArguments) {
    const Object host("QBHost");
    LPOLESTR name = nullptr;
    DISPID id = 0;
    DISPPARAMS withoutValues{nullptr, nullptr, 1, 0};
    EXPECT_EQ(host->GetIDsOfNames(IID_NULL, nullptr, 1, 0, &id), E_INVALIDARG);
    EXPECT_EQ(host->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), E_INVALIDARG);
    EXPECT_EQ(host->Invoke(id, IID_NULL, 0, kLet, nullptr, nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(host->Invoke(id, IID_NULL, 0, kLet, &withoutValues, nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(host->GetTypeInfo(0, 0, nullptr), E_POINTER);
    EXPECT_EQ(host->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

/// Calls the member by name with `count` times the same argument, of which there can be up to three.
HRESULT CallWith(const Object& object, const Member& member, const VARIANT& argument, std::size_t count) {
    const auto flags = static_cast<WORD>(member.kind);
    if (count == 0) return object.TryInvoke(member.name, flags, {});
    if (count == 1) return object.TryInvoke(member.name, flags, {argument});
    if (count == 2) return object.TryInvoke(member.name, flags, {argument, argument});
    return object.TryInvoke(member.name, flags, {argument, argument, argument});
}

/// Calls the member through the function table, with a zero for each value and for each pointer.
HRESULT CallWithNullPointers(const Object& object, const Member& member) {
    const std::size_t count = member.parameters.size() + (member.kind == INVOKE_PROPERTYPUT ? 0 : 1);
    Value zero(0);
    std::vector<VARTYPE> types(count, VT_I4);
    std::vector<VARIANT*> values(count, &zero);
    Value outcome;
    Require(DispCallFunc(object.operator->(), member.tableOffset, CC_STDCALL, VT_ERROR, static_cast<UINT>(count),
                         types.data(), values.data(), &outcome),
            member.name);
    return outcome.scode;
}

TEST(LateBinding, EveryMemberSurvivesNullsAndWrongArguments) {
    BoxCatcher boxes;
    for (const std::string& className : TypeLibrary::Registered().ClassNames()) {
        const Object object(className);
        for (const Member& member : TypeLibrary::Registered().InterfaceOf(className).members) {
            SCOPED_TRACE(className + '.' + member.name);
            const std::size_t count = member.parameters.size();
            EXPECT_EQ(CallWithNullPointers(object, member), E_POINTER);
            EXPECT_EQ(CallWith(object, member, Value(0), count + 1), DISP_E_BADPARAMCOUNT);
            EXPECT_EQ(CallWith(object, member, Value(), count), S_OK);
            if (count == 0) continue;

            // A variant is judged by its operation, which then returns False.
            const VARTYPE firstType = member.parameters[0].type;
            const bool takesAnything = firstType == VT_VARIANT;
            EXPECT_EQ(SUCCEEDED(CallWith(object, member, Raw(VT_BSTR), count)), takesAnything || firstType == VT_BSTR);
            for (const int type : {int{VT_NULL}, int{VT_DISPATCH}, VT_ARRAY | VT_VARIANT, int{VT_ILLEGALMASKED}}) {
                EXPECT_EQ(SUCCEEDED(CallWith(object, member, Raw(type), count)), takesAnything) << type;
            }
            EXPECT_EQ(CallWith(object, member, Raw(VT_BYREF | VT_BSTR), count), E_POINTER);
            EXPECT_EQ(CallWith(object, member, Raw(VT_BYREF | VT_VARIANT), count), E_POINTER);
        }
        boxes.Take();  // Of indexes without lines, and of empty dates.
    }
}

}  // namespace
}  // namespace quillmar::test
