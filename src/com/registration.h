#pragma once

/// The library's entries in the registry. Failures are thrown as `ComFailure`.
namespace quillmar::com {

/// Registers the type library, and each class under its class identifier and its program identifier.
void Register();

/// Removes all that `Register` wrote; what is not there is no failure.
void Unregister();

}  // namespace quillmar::com
