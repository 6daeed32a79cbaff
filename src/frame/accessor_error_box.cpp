#include "frame/accessor_error_box.h"

#include <algorithm>

#include "base/error.h"
#include "platform/platform.h"

namespace quillmar {
namespace {

bool IsAmong(std::string_view member, std::string_view members) {
    while (!members.empty()) {
        const std::string_view one = members.substr(0, members.find(' '));
        if (one.ends_with('*') ? member.starts_with(one.substr(0, one.size() - 1)) : member == one) return true;
        members.remove_prefix(std::min(members.size(), one.size() + 1));
    }
    return false;
}

Text Declaration(const Prompt& prompt) {
    if (prompt.access == Access::Let) return Concat("Let ", prompt.name, "(vData As ", prompt.type, ")");
    if (prompt.type == Prompt::kNoType) return Concat("Get ", prompt.name);
    return Concat("Get ", prompt.name, " As ", prompt.type);
}

Text CurrentDescription() {
    try {
        throw;
    } catch (const FrameError& error) {
        return error.description;
    } catch (...) {
        return u"Out of memory";
    }
}

}  // namespace

void Prompt::Depart(std::initializer_list<Departure> departures) {
    for (const Departure& departure : departures) {
        if (departure.access != Access::Either && departure.access != access) continue;
        if (!departure.members.empty() && !IsAmong(member, departure.members)) continue;
        if (!departure.word.empty()) word = departure.word;
        if (!departure.name.empty()) name = departure.name;
        if (!departure.type.empty()) type = departure.type;
    }
}

void AccessorErrorBox(const Prompt& prompt) noexcept {
    try {
        if (prompt.showsDescription) {
            platform::ShowMessageBox(CurrentDescription(), u"Quillmar");
        } else {
            platform::ShowMessageBox(Concat("Error in ", prompt.word, ":Public Property ", Declaration(prompt)),
                                     u"Error");
        }
    } catch (...) {
        // There is not even the memory for a prompt. These two texts are short enough to need none.
        platform::ShowMessageBox(u"Error", u"Error");
    }
}

}  // namespace quillmar
