#pragma once

#include <span>
#include <string_view>

#include <unknwn.h>

namespace quillmar::com {

/// A creatable class.
struct ComClass {
    std::string_view name;
    const CLSID* clsid;
    IUnknown* (*create)(std::string_view name);  ///< A new object with one reference.
};

// The classes of each file in bindings/.
std::span<const ComClass> HostClasses();
std::span<const ComClass> ListClasses();
std::span<const ComClass> NameClasses();
std::span<const ComClass> SalesClasses();
std::span<const ComClass> ItemClasses();
std::span<const ComClass> SearchClasses();
std::span<const ComClass> ReceiptClasses();
std::span<const ComClass> PurchaseClasses();

/// Calls `visit` with each of the library's classes.
template <class Visitor>
void ForEachClass(Visitor visit) {
    for (const auto classes : {HostClasses(), ListClasses(), NameClasses(), SalesClasses(), ItemClasses(),
                               SearchClasses(), ReceiptClasses(), PurchaseClasses()}) {
        for (const ComClass& one : classes) visit(one);
    }
}

}  // namespace quillmar::com
