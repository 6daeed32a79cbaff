/*
 * Reads the local clock, leaving out milliseconds, and shows message boxes owned by the calling
 * thread's active window, if it has one.
 */
#include "platform/platform.h"

#include "platform/windows/owners.h"

namespace quillmar::platform {

Date Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ToDate({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond}).value_or(Date{});
}

void ShowMessageBox(const Text& prompt, const Text& title) {
    MessageBoxW(GetActiveWindow(), Wide(prompt), Wide(title), MB_OK);
}

}  // namespace quillmar::platform
