#pragma once

#include <optional>

#include "base/text.h"

/// The containers of a connection with a crypt key. They mark a text; despite the key's name they encrypt nothing.
namespace quillmar::qbxml {

/// One field of the relay record in its container.
Text WrapFieldInContainer(TextView text);

/// An answer in its container, which has one line break more than a field's.
Text WrapResponseInContainer(TextView text);

/// What is inside a container of either kind, or nothing if the text is none.
std::optional<Text> TakeOffContainer(TextView text);

}  // namespace quillmar::qbxml
