#pragma once

#include <windows.h>

#include "base/error.h"

namespace quillmar::platform {

/// Fails with a type mismatch or an overflow if an Automation conversion did.
void CheckConversion(HRESULT result);

/// Windows' words for the result, where it has any, and its number.
Text Describe(HRESULT result);

}  // namespace quillmar::platform
