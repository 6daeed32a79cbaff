#include "com/bindings/binding.h"
#include "frame/qb_host.h"

namespace quillmar::com {
namespace {

class QBHostBinding final : public Binding<_QBHost, QBHost> {
public:
    OPERATION(Load)
    RESET_OPERATION
    GET(String, QBXMlversionSupported, record.QBXMlversionSupported)
    GET(String, QBProductName, record.QBProductName)
};

}  // namespace

std::span<const ComClass> HostClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(QBHost),
    };
    return kClasses;
}

}  // namespace quillmar::com
