// Defines the identifiers that the header made from the IDL declares.
#include <windows.h>

#include <initguid.h>

#include "quillmar.h"
