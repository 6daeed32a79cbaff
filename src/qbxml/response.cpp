#include "qbxml/response.h"

#include <algorithm>

#include "base/error.h"
#include "qbxml/characters.h"
#include "qbxml/container.h"

namespace quillmar::qbxml {
namespace {

constexpr TextView kRecordSuffix = u"Ret";

/// The text without what relays put around a document: a byte order mark, blank lines, containers.
SharedText Bare(SharedText text) {
    // One container of the relay's own and one of ours; a bound keeps a crafted text from being copied without end.
    constexpr int kMaxContainers = 2;
    constexpr char16_t kByteOrderMark = 0xFEFF;
    for (int containers = 0;; ++containers) {
        TextView rest = text;
        while (!rest.empty() && (IsSpace(rest.front()) || rest.front() == kByteOrderMark)) rest.remove_prefix(1);
        std::optional<Text> inside = containers < kMaxContainers ? TakeOffContainer(TrimEnd(rest)) : std::nullopt;
        if (!inside) return text.Share(rest);
        text = std::move(*inside);
    }
}

/// The records of a response, without the elements of other kinds that newer versions may add.
std::vector<Node> RecordsOf(Node response) {
    TextView kind = response.Name();
    for (const TextView verb : {u"QueryRs", u"AddRs", u"ModRs"}) {
        if (kind.ends_with(verb)) kind.remove_suffix(verb.size());
    }
    std::vector<Node> records = response.Children();
    std::erase_if(records, [kind](Node record) {
        return kind == u"Item" ? !NumberOf(kItemKinds, KindOf(record)) : KindOf(record) != kind;
    });
    return records;
}

FrameError UnexpectedAnswer(const Text& description) { return FrameError(description, kRunTimeSource); }

FrameError OtherKind(Node response, const Text& expected) {
    constexpr std::size_t kLongestName = 64;
    return UnexpectedAnswer(Concat("The answer is of another kind: it holds ", Beginning(response.Name(), kLongestName),
                                   " instead of ", expected, "."));
}

FrameError NoRecord(std::string_view kind) {
    return UnexpectedAnswer(Concat("The answer holds no ", kind, " record."));
}

}  // namespace

Status StatusOf(Node response) {
    const std::optional<std::int32_t> code = ReadInt(response.Attribute(u"statusCode").value_or(u""));
    const std::optional<Text> severity = response.Attribute(u"statusSeverity");
    // Any code but 0 needs its severity to say whether it is a failure.
    if (!code || (*code != 0 && !severity)) throw UnexpectedAnswer(u"The answer holds a response without a status.");
    return {*code, severity.value_or(u""), response.Attribute(u"statusMessage").value_or(u"")};
}

TextView KindOf(Node record) {
    const TextView name = record.Name();
    return name.ends_with(kRecordSuffix) ? name.substr(0, name.size() - kRecordSuffix.size()) : TextView();
}

ResponseSet::ResponseSet(SharedText answer) : document_(std::make_unique<Document>(Bare(std::move(answer)))) {
    const Node root = document_->Root();
    if (!root.Is("QBXML")) throw Unreadable("it is another kind of document");
    if (!root["QBXMLMsgsRs"] && !root["SignonMsgsRs"]) throw Unreadable("it holds no responses");
    responses_ = root["QBXMLMsgsRs"].Children();
    std::erase_if(responses_, [](Node response) { return !response.Name().ends_with(u"Rs"); });
    if (!responses_.empty()) records_ = RecordsOf(responses_.front());
}

Text ResponseSet::AddResponseAsQueryResponse(std::string_view kind) const {
    const std::vector<Node> added = document_->Root()["QBXMLMsgsRs"].Children(std::string(kind) + "AddRs");
    return document_->WithElementsRenamed(added, Concat(kind, "QueryRs"));
}

std::optional<Status> ResponseSet::RefusedSignon() const {
    const Node signon = document_->Root()["SignonMsgsRs"]["SignonDesktopRs"];
    if (!signon) return {};
    Status status = StatusOf(signon);
    if (status.code == 0 || (status.severity != u"Error" && !responses_.empty())) return {};
    return status;
}

Node ResponseSet::First() const {
    if (responses_.empty()) throw UnexpectedAnswer(u"The answer holds no response.");
    return responses_.front();
}

bool ResponseSet::Answers(std::string_view kind, std::string_view verb) const {
    const TextView name = First().Name();
    const std::size_t length = kind.size() + verb.size();
    return name.size() == length + TextView(u"Rs").size() && Equals(name.substr(0, kind.size()), kind) &&
           Equals(name.substr(kind.size(), verb.size()), verb);
}

Node ResponseSet::ResponseTo(std::string_view request) const {
    if (!Answers(request, "")) throw OtherKind(First(), Concat(request, "Rs"));
    return First();
}

bool ResponseSet::HasRecordList(std::string_view kind) const { return Answers(kind, "Query") || Answers(kind, "Mod"); }

std::span<const Node> ResponseSet::RecordList(std::string_view kind) const {
    if (!HasRecordList(kind)) throw OtherKind(First(), Concat(kind, "QueryRs"));
    return records_;
}

Node ResponseSet::RecordAt(std::string_view kind, std::int32_t index) const {
    const std::span<const Node> records = RecordList(kind);
    if (records.empty()) throw NoRecord(kind);
    if (index < 0 || index >= std::ssize(records)) {
        throw UnexpectedAnswer(Concat("The index ", index, " is out of range: the ", kind,
                                      " records are numbered 0 to ", std::ssize(records) - 1, "."));
    }
    return records[static_cast<std::size_t>(index)];
}

Node ResponseSet::RecordWrittenBy(std::string_view request) const {
    constexpr std::size_t kVerbLength = 3;  // "Add" or "Mod"
    ResponseTo(request);
    if (records_.empty()) throw NoRecord(request.substr(0, request.size() - kVerbLength));
    return records_.front();
}

}  // namespace quillmar::qbxml
