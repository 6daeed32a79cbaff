#include "rigged_dll.h"

#include <windows.h>

#include <cstdlib>
#include <new>

#include "platform/platform.h"

namespace {

quillmar::test::Allocator allocator;

}  // namespace

extern "C" quillmar::test::Allocator* RiggedAllocator() { return &allocator; }

void* operator new(std::size_t size) {
    const long number = allocator.made++;
    const bool fails = number >= allocator.failFrom && number < allocator.failUntil;
    void* block = fails ? nullptr : std::malloc(size);
    if (!block) throw std::bad_alloc();
    ++allocator.live;
    return block;
}

void operator delete(void* block) noexcept {
    if (block) --allocator.live;
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

namespace quillmar::platform {

Text OnlineGatewayHost() {
    constexpr DWORD kLongest = 256;
    Text host(kLongest, u'\0');
    host.resize(GetEnvironmentVariableW(test::kGatewayHostVariable, reinterpret_cast<wchar_t*>(host.data()), kLongest));
    return host;
}

Text OnlineApplicationLogin() { return test::kRiggedApplicationLogin; }

}  // namespace quillmar::platform
