#pragma once

#include <deque>
#include <vector>

#include "platform/platform.h"

namespace quillmar::test {

/// What stands in for Windows: a US locale, a clock that stands still, and a QuickBooks that answers as it is told.
struct FakePlatform {
    /// A request as it left the library.
    struct Sent {
        Text url;  ///< Empty on the local road.
        Text body;
        Text applicationName;
        platform::ConnectionType connectionType = {};
    };

    struct Box {
        Text prompt;
        Text title;
    };

    CalendarTime now{2015, 8, 9, 9, 5, 30};
    Text gatewayHost = u"gateway.example";
    Text applicationLogin = u"books.example";
    std::deque<Text> answers;  ///< One is taken for each request; with none left, the connection is refused.
    std::vector<Sent> sent;
    std::vector<Box> boxes;
};

FakePlatform& Fake();

}  // namespace quillmar::test
