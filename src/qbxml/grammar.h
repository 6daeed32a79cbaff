#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// The order, the choices and the value forms of the elements that the library writes.
namespace quillmar::qbxml {

/// How a value is written where its C++ type leaves that open.
enum class Form { Plain, Amount, DateTime };

/// One alternative of one of an aggregate's choices.
struct Alternative {
    std::size_t choice = 0;
    std::size_t number = 0;
};

/// An element that an aggregate can hold.
struct Member {
    std::string_view name;
    Form form = Form::Plain;
    std::vector<Alternative> alternatives;  ///< Those it belongs to; more than one where choices are nested.
};

struct Aggregate {
    std::vector<Member> members;  ///< In the order in which QuickBooks demands them.
    std::size_t choiceCount = 0;
};

/// The aggregate of that name, or null for an element that holds a value.
const Aggregate* FindAggregate(std::string_view name);

}  // namespace quillmar::qbxml
