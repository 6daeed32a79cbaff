// Holds the XML reader against expat: the same verdict, elements, attributes and text.

#include <expat.h>

#include <algorithm>
#include <codecvt>
#include <locale>
#include <memory>

#include "fuzzer.h"
#include "qbxml/xml_reader.h"

namespace quillmar::test {
namespace {

Text FromUtf8(const std::string& text) {
    return std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>().from_bytes(text);
}

/// What expat makes of a document.
struct Expat {
    struct Element {
        Text name;
        std::vector<std::pair<Text, Text>> attributes = {};
        std::string content = {};
        std::size_t next = 0;
    };

    std::vector<Element> elements;
    std::vector<std::size_t> open;
    bool hasDoctype = false;
    bool isWellFormed = false;

    explicit Expat(const Text& document) {
        // Expat takes any code unit for the second half of a surrogate pair, so it is given UTF-8.
        const std::string utf8 =
            std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>("\xFF").to_bytes(document + u' ');
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> owner(XML_ParserCreate("UTF-8"),
                                                                                 XML_ParserFree);
        XML_Parser parser = owner.get();
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, Start, End);
        XML_SetCharacterDataHandler(parser, Characters);
        XML_SetEndDoctypeDeclHandler(parser, [](void* self) { Self(self).hasDoctype = true; });
        isWellFormed = XML_Parse(parser, utf8.data(), static_cast<int>(utf8.size()), true) == XML_STATUS_OK;
    }

    static Expat& Self(void* self) { return *static_cast<Expat*>(self); }

    static void Start(void* self, const char* name, const char** attributes) {
        Self(self).open.push_back(Self(self).elements.size());
        Element& element = Self(self).elements.emplace_back(Element{FromUtf8(name)});
        for (; *attributes; attributes += 2) {
            element.attributes.emplace_back(FromUtf8(attributes[0]), FromUtf8(attributes[1]));
        }
    }

    static void End(void* self, const char* /*name*/) {
        Self(self).elements[Self(self).open.back()].next = Self(self).elements.size();
        Self(self).open.pop_back();
    }

    static void Characters(void* self, const char* text, int length) {
        Self(self).elements[Self(self).open.back()].content.append(text, static_cast<std::size_t>(length));
    }
};

std::optional<std::vector<qbxml::Span>> Read(TextView document) {
    try {
        return qbxml::ReadElements(document);
    } catch (const qbxml::Unreadable&) {
        return {};
    }
}

/// The document with an ASCII letter for each letter beyond ASCII that a name can hold. Expat follows the fourth
/// edition of XML 1.0, which allows far fewer of them than the fifth.
Text WithAsciiNames(Text document) {
    for (char16_t& c : document) {
        if (c >= 0x80 && Read(Text{u'<', u'a', c, u'/', u'>'})) c = u'n';
    }
    return document;
}

void Compare(const Text& document) {
    // Expat guesses another encoding from a zero, and skips a byte order mark, which is not the reader's business.
    if (document.find(u'\0') != Text::npos || document.starts_with(u'\xFEFF')) return;
    const Expat expat(document);
    const auto spans = Read(document);
    if (!spans) return Insist(!expat.isWellFormed || expat.hasDoctype, "what expat reads is read");
    if (!expat.isWellFormed) {
        const Text plain = WithAsciiNames(document);
        Insist(plain != document, "what expat refuses is refused");
        return Compare(plain);
    }

    Insist(!expat.hasDoctype, "a document type declaration is refused");
    Insist(spans->size() == expat.elements.size(), "both find as many elements");
    for (std::size_t i = 0; i < spans->size(); ++i) {
        const qbxml::Span& span = (*spans)[i];
        const Expat::Element& element = expat.elements[i];
        Text buffer;
        Insist(document.substr(span.name, span.nameLength) == element.name, "the names are the same");
        Insist(span.next == element.next, "the nesting is the same");
        Insist(qbxml::ContentOf(document, span, buffer) == FromUtf8(element.content), "the text is the same");
        for (const auto& [name, value] : element.attributes) {
            Insist(qbxml::AttributeOf(document, span, name) == value, "the attributes are the same");
        }
    }
}

}  // namespace
}  // namespace quillmar::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillmar::test::Compare(quillmar::test::TextFrom(data, size));
    return 0;
}
