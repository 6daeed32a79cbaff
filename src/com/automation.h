#pragma once

#include <bit>
#include <optional>

#include "base/error.h"
#include "platform/platform.h"
#include "platform/windows/owners.h"

#include "quillmar.h"

/// The types of the interfaces, under the names that the accessors' prompts give them.
/// `In` turns an argument into a plain value and `Out` a field into a result. Where a field is held in another type
/// than its interface shows, the value is converted in the user's locale, which can fail.
namespace quillmar::com::automation {

struct String {
    using Abi = BSTR;
    static TextView In(BSTR text) { return platform::ViewOf(text); }
    static BSTR Out(TextView text) { return platform::Bstr(text).Detach(); }
    static BSTR Out(double number) { return Out(platform::FormatNumber(number)); }
};

struct Double {
    using Abi = double;
    static double In(double number) { return number; }
    static double Out(double number) { return number; }
    static double Out(const Text& text) { return platform::ParseNumber(text); }
    static double Out(const std::optional<double>& number) { return number ? *number : throw TypeMismatch(); }
};

struct Boolean {
    using Abi = VARIANT_BOOL;
    static bool In(VARIANT_BOOL flag) { return flag != VARIANT_FALSE; }
    static VARIANT_BOOL Out(bool flag) { return flag ? VARIANT_TRUE : VARIANT_FALSE; }
};

struct Date {
    using Abi = DATE;
    static quillmar::Date In(DATE date) { return {date}; }
    static DATE Out(quillmar::Date date) { return date.days; }
};

/// A whole number or an enumeration. An enumeration takes any number, be it none of its values.
template <class Interface, class Plain>
struct Whole {
    using Abi = Interface;
    static Plain In(const Interface& number) { return std::bit_cast<Plain>(number); }
    static Interface Out(Plain number) { return std::bit_cast<Interface>(number); }
};

using Integer = Whole<short, std::int16_t>;
using Long = Whole<LONG, std::int32_t>;
using DeletedItemTypes = Whole<::DeletedItemTypes, std::int32_t>;
using DelTransTypes = Whole<::DelTransTypes, std::int32_t>;
using enAccountType = Whole<::enAccountType, std::int32_t>;
using GenderConstants = Whole<::GenderConstants, std::int32_t>;
using ItemTypes = Whole<::ItemTypes, std::int32_t>;
using PaidStatuses = Whole<::PaidStatuses, std::int32_t>;
using psJobStatuses = Whole<::psJobStatuses, std::int32_t>;
using psProjectStatuses = Whole<::psProjectStatuses, std::int32_t>;
using QueryTypes = Whole<::QueryTypes, std::int32_t>;
using TranasctionTypes = Whole<::TranasctionTypes, std::int32_t>;
using TransactionDetailLevelFilterType = Whole<::TransactionDetailLevelFilterType, std::int32_t>;

/// Stores a Let's value in its field.
template <class Value>
void Store(Value& field, const Value& value) {
    field = value;
}
inline void Store(Text& field, TextView text) { field = text; }
inline void Store(Text& field, double number) { field = platform::FormatNumber(number); }
inline void Store(double& field, TextView text) { field = platform::ParseNumber(text); }
inline void Store(std::optional<double>& field, double number) { field = number; }
inline void Store(std::int16_t& field, std::int32_t number) { field = Narrow(number); }

}  // namespace quillmar::com::automation
