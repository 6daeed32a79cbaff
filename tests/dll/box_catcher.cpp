#include "dll/box_catcher.h"

#include <bit>

#include <gtest/gtest.h>

#include "dll/object.h"

namespace quillmar::test {
namespace {

constexpr int kPromptControl = 0xFFFF;

thread_local BoxCatcher* newest = nullptr;

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return ToUtf8(text);
}

}  // namespace

BoxCatcher::BoxCatcher()
    : outer_(std::exchange(newest, this)),
      hook_(SetWindowsHookExW(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId())) {}

BoxCatcher::~BoxCatcher() {
    UnhookWindowsHookEx(hook_);
    newest = outer_;
    for (const Box& box : boxes_) ADD_FAILURE() << "An unexpected box: " << box.prompt;
}

LRESULT CALLBACK BoxCatcher::OnWindowEvent(int event, WPARAM window, LPARAM details) {
    if (event != HCBT_ACTIVATE) return CallNextHookEx(nullptr, event, window, details);
    const auto box = std::bit_cast<HWND>(window);
    if (HWND prompt = GetDlgItem(box, kPromptControl)) {
        newest->boxes_.push_back({TextOf(box), TextOf(prompt)});
        if (newest->meanwhile) newest->meanwhile();
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return 0;
}

}  // namespace quillmar::test
