// What is written is read back the same, or it is refused.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/error.h"
#include "fuzzer.h"
#include "qbxml/container.h"
#include "qbxml/document.h"
#include "qbxml/request.h"

namespace quillmar::test {
namespace {

void WriteAndRead(const Text& text) {
    Insist(qbxml::TakeOffContainer(qbxml::WrapFieldInContainer(text)) == text, "a container gives its text back");

    const qbxml::Request request({13, 0}, "VendorAdd");
    try {
        request.Body().Set("Notes", text);
    } catch (const FrameError&) {
        // A refusal is accepted only if the text holds a control character, tab and newline
        // included, or a code unit from 0xD800 up. For "é", which is 0xE9, a refusal ends the run.
        Insist(std::ranges::any_of(text, [](char16_t c) { return c < ' ' || c >= 0xD800; }), "plain text is sent");
        return;
    }
    const qbxml::Document document(request.ToXML());
    Insist(std::ranges::all_of(document.XML().View(), [](char16_t c) { return c < 0x80; }), "a request is ASCII");
    Insist(document.Root()["QBXMLMsgsRq"]["VendorAddRq"]["VendorAdd"]["Notes"].Value() == text, "the text comes back");
}

void WriteAndRead(double number) {
    if (const auto amount = qbxml::WriteAmount(number)) {
        const double error = std::abs(qbxml::ReadNumber(Concat(*amount)).value() - number);
        // Rounding to cents costs up to 0.005. The second term allows for the limits of a double:
        // at 9e12 it adds 0.009.
        Insist(error <= 0.005 + std::abs(number) * 1e-15, "an amount is off by half a cent at most");
    } else {
        // Written as a negation so that NaN may be refused too: `std::abs(number) >= 9e12` would
        // be false for it.
        Insist(!(std::abs(number) < 9e12), "an amount of 13 digits is sent");
    }
    if (const auto written = qbxml::WriteDateTime({number})) {
        const Date read = qbxml::ReadTimestamp(Concat(*written)).value().time;
        // Compares the two written forms, not the numbers, so whatever the first writing rounds
        // away does not count as a loss.
        Insist(qbxml::WriteDateTime(read) == written, "a date-time comes back");
    }
}

}  // namespace
}  // namespace quillmar::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillmar::test::WriteAndRead(quillmar::test::TextFrom(data, size));
    // The same bytes serve once more as a number, if there are enough of them for a double.
    if (double number = 0; size >= sizeof number) {
        std::memcpy(&number, data, sizeof number);
        quillmar::test::WriteAndRead(number);
    }
    return 0;
}
