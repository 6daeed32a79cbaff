/*
 * Translates between outlines and qbXML, so that tests can state answers and expected requests in
 * one short notation. Towards XML, a recursive descent eats the outline from the front, each
 * helper shortening the caller's view by what it took. Towards outlines, a document is parsed and
 * its nodes are walked depth first. The response helpers wrap translated content in the envelope
 * that the fake platform hands out as an answer.
 */
#include "support/exchange.h"

#include <codecvt>
#include <locale>

#include "qbxml/document.h"

namespace quillmar::test {
namespace {

// The stop character stays in `text` for the caller to take. Without one, `find_first_of` gives
// `npos` and the whole rest is taken.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes elements up to a closing brace or the end.
Text TakeElements(std::string_view& outline) {
    Text xml;
    // Testing for the brace also consumes it, so the calling level goes on right behind it. In
    // `A{B=1} C=2`, the inner call takes `B=1}` and the outer one resumes at ` C=2`.
    while (!outline.empty() && !Take(outline, '}')) {
        if (Take(outline, ' ') || Take(outline, '\n')) continue;
        const std::string_view name = TakeUntil(outline, "={");
        Text content;
        if (Take(outline, '{')) {
            content = TakeElements(outline);
        } else if (Take(outline, '=') && Take(outline, '\'')) {
            content = Concat(TakeUntil(outline, "'"));
            Take(outline, '\'');
        } else {
            // The condition above has already consumed the equals sign, even though no apostrophe
            // followed. `Fax=` before a blank therefore gives an empty element.
            content = Concat(TakeUntil(outline, " \n}"));
        }
        xml += Concat("<", name, ">", content, "</", name, ">");
    }
    return xml;
}

std::string OutlineOfChildren(qbxml::Node parent) {
    std::string outline;
    for (const qbxml::Node child : parent.Children()) {
        if (!outline.empty()) outline += ' ';
        outline += Utf8(child.Name());
        // An element without children is a leaf and shows its value, so an empty one comes out as
        // `Fax=`.
        if (const std::string inner = OutlineOfChildren(child); !inner.empty()) {
            outline += '{' + inner + '}';
        } else {
            const std::string value = Utf8(child.Value());
            outline += value.find_first_of(" {}") == std::string::npos ? '=' + value : "='" + value + '\'';
        }
    }
    return outline;
}

}  // namespace

std::string Utf8(TextView text) {
    // With this argument, `to_bytes` returns the given string for text it cannot convert, where it
    // would otherwise throw.
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> converter("(not UTF-16)");
    return converter.to_bytes(Text(text));
}

Text Xml(std::string_view outline) { return TakeElements(outline); }

Text Response(std::string_view name, std::string_view outline, int code, std::string_view severity,
              std::string_view message) {
    return Concat("<", name, " requestID=\"0\" statusCode=\"", code, "\" statusSeverity=\"", severity,
                  "\" statusMessage=\"", message, "\">", Xml(outline), "</", name, ">");
}

Text AnswerOf(TextView responses) {
    return Concat("<?xml version=\"1.0\" ?>\n<QBXML><QBXMLMsgsRs>", responses, "</QBXMLMsgsRs></QBXML>\n");
}

std::string Outline(TextView requestXML) {
    const qbxml::Document document{Text(requestXML)};
    // Starts below the message block, so the sign-on block that the online edition puts beside it
    // never shows in an outline.
    return OutlineOfChildren(document.Root()["QBXMLMsgsRq"]);
}

}  // namespace quillmar::test
