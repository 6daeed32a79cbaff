#include "qbxml/container.h"

namespace quillmar::qbxml {
namespace {

constexpr TextView kOpening = u"<container>\r\n<![CDATA[";
constexpr TextView kClosing = u"]]>\r\n</container>";

// A text that holds the end marker of a CDATA section goes on in a second section.
constexpr TextView kEndMarker = u"]]>";
constexpr TextView kSplitEndMarker = u"]]]]><![CDATA[>";

}  // namespace

Text WrapFieldInContainer(TextView text) {
    return Concat(kOpening, ReplaceAll(text, kEndMarker, kSplitEndMarker), kClosing);
}

Text WrapResponseInContainer(TextView text) {
    return Concat(kOpening, "\r\n", ReplaceAll(text, kEndMarker, kSplitEndMarker), kClosing);
}

std::optional<Text> TakeOffContainer(TextView text) {
    if (!text.starts_with(kOpening) || !text.ends_with(kClosing)) return {};
    text.remove_prefix(kOpening.size());
    text.remove_suffix(kClosing.size());
    return ReplaceAll(text, kSplitEndMarker, kEndMarker);
}

}  // namespace quillmar::qbxml
