#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quillmar::test {

/// Notes and dismisses the message boxes of this thread for as long as it lives. The newest catcher gets them.
/// A box that nobody takes fails the test; every test runs inside a catcher, so that none can hang on one.
class BoxCatcher {
public:
    struct Box {
        std::string title;
        std::string prompt;
    };

    BoxCatcher();
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;
    ~BoxCatcher();

    /// Runs while a box is up, as a host's timer would.
    std::function<void()> meanwhile;

    /// The boxes shown since the last call.
    std::vector<Box> Take() { return std::exchange(boxes_, {}); }

private:
    static LRESULT CALLBACK OnWindowEvent(int event, WPARAM window, LPARAM details);

    BoxCatcher* outer_;
    HHOOK hook_;
    std::vector<Box> boxes_;
};

}  // namespace quillmar::test
