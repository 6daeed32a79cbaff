#pragma once

#include <initializer_list>
#include <string_view>

namespace quillmar {

enum class Access { Let, Get, Either };

/// The parts of the prompt with which an accessor reports its failure.
struct Prompt {
    /// How the prompts of some members depart from the rule. A part that is left empty follows the rule.
    struct Departure {
        std::string_view members = {};  ///< Separated by blanks; "Item*" is all that begin so, and none is all.
        Access access = Access::Either;
        std::string_view word = {};
        std::string_view name = {};
        std::string_view type = {};
    };

    /// The `type` of a prompt that names none.
    static constexpr std::string_view kNoType = "-";

    /// By the rule: the class's own name, the member's name and the type that the interface gives it.
    Prompt(std::string_view className, Access accessor, std::string_view memberName, std::string_view typeName)
        : member(memberName), access(accessor), word(className), name(memberName), type(typeName) {}

    /// Takes on those departures that concern this accessor, the later over the earlier.
    void Depart(std::initializer_list<Departure> departures);

    std::string_view member;
    Access access;
    std::string_view word;
    std::string_view name;
    std::string_view type;
    bool showsDescription = false;  ///< The box shows the failure's own words, under the library's name.
};

/// Reports the exception that is being handled in a modal box, and returns when that is dismissed.
void AccessorErrorBox(const Prompt& prompt) noexcept;

}  // namespace quillmar
