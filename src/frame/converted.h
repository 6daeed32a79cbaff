#pragma once

#include <cstdint>
#include <exception>
#include <utility>

namespace quillmar {

/// An argument that the caller gave as a variant: its converted value, or the failure of the conversion.
/// That failure counts only when the operation comes to need the value, so that the checks before that step come first.
template <class Value>
class Converted {
public:
    Converted(Value value) : value_(std::move(value)) {}

    /// What `convert` gives or throws.
    template <class Conversion>
    static Converted By(Conversion convert) noexcept {
        Converted converted(Value{});
        try {
            converted.value_ = convert();
        } catch (...) {
            converted.failure_ = std::current_exception();
        }
        return converted;
    }

    const Value& Get() const {
        if (failure_) std::rethrow_exception(failure_);
        return value_;
    }

private:
    Value value_;
    std::exception_ptr failure_;
};

/// The position of a record in a search result, counted from 0.
using RecordIndex = Converted<std::int32_t>;

}  // namespace quillmar
