#include "frame/record_entity.h"

namespace quillmar {

void RecordEntity::SetSearchResultXML(TextView text) {
    if (searchResultXML_.Holds(text)) return;
    // The old result goes first: there may not be room for two, and a load must never take it for the new one.
    searchResult_.reset();
    searchResultXML_ = {};
    searchResultXML_ = Text(text);
}

const qbxml::ResponseSet& RecordEntity::SearchResult() {
    ParseQBXMLVersion();
    answerSettings = *this;
    if (!searchResult_) searchResult_ = ConvertResponseText(searchResultXML_);
    return *searchResult_;
}

bool RecordEntity::LoadFromSearchResultXML(const RecordIndex& index) {
    return Attempt([&] {
        Require(!searchResultXML_.View().empty(), u"You must populate the searchResultXML before calling this method.");
        const qbxml::ResponseSet& result = SearchResult();
        const qbxml::Node ret = result.RecordAt(kind_.name, index.Get());
        // A result does not tell what its search asked for, but every whole record says when it was created.
        LoadRecord(ret, {.isCutDown = !ret["TimeCreated"]});
    });
}

void RecordEntity::UpdatePrecondition() const {
    Require(loaded_, u"You must first load the object before calling the update method");
}

void RecordEntity::RequireName(TextView name, std::string_view parameter) {
    if (name.empty()) throw FrameError(Concat("LoadByName requires the ", parameter, " parameter."));
}

qbxml::Request RecordEntity::BeginQuery(std::string_view key, TextView value) {
    qbxml::Request query = BeginRequest(std::string(kind_.name) + "Query");
    query.Body().Set(key, value);
    return query;
}

qbxml::Request RecordEntity::BeginQueryWithLines(std::string_view key, TextView value) {
    qbxml::Request query = BeginQuery(key, value);
    if (!IsOnlineEdition()) query.Body().Set("IncludeLineItems", true);
    return query;
}

qbxml::Request RecordEntity::BeginAdd() { return BeginRequest(std::string(kind_.name) + "Add"); }

qbxml::Request RecordEntity::BeginDelete(TextView id) {
    const std::string name = kind_.identifier == "ListID" ? "ListDel" : "TxnDel";
    qbxml::Request request = BeginRequest(name);
    request.Body().Set(name + "Type", Concat(kind_.name));
    request.Body().Set(kind_.identifier, id);
    return request;
}

qbxml::ResponseSet RecordEntity::Exchange(SharedText request, Keep keep) {
    qbxml::ResponseSet answer = SendRequestText(std::move(request));
    switch (keep) {
        case Keep::Nothing:
            break;
        case Keep::InEntityXML:
            QBEntityXML = answer.XML();
            break;
        case Keep::InEntityAndResponseXML:
            ResponseXML = QBEntityXML = answer.XML();
            break;
        case Keep::InEntityXMLAsSearchResult:
            QBEntityXML = answer.AddResponseAsQueryResponse(kind_.name);
            break;
    }
    ResponseStatusCheck(answer.First());
    return answer;
}

qbxml::ResponseSet RecordEntity::Execute(const qbxml::Request& request) {
    qbxml::ResponseSet answer = Exchange(request.ToXML(), Keep::Nothing);
    answer.ResponseTo(request.Name());
    return answer;
}

RecordEntity::Identity RecordEntity::IdentityOf(qbxml::Node ret) const {
    return {ret[kind_.identifier].Value(), ret["EditSequence"].Value()};
}

void RecordEntity::NoteRead(Identity read) noexcept {
    lastRead_ = std::move(read);
    isUsedSinceReset_ = true;  // Once more, for a reset may have come in during the wait.
    ++generation_;
}

bool RecordEntity::NoteReset() noexcept {
    ++generation_;
    return std::exchange(isUsedSinceReset_, false);
}

void RecordEntity::LoadFirst(const qbxml::Request& query, const LoadOptions& options) {
    const qbxml::ResponseSet answer = Exchange(query.ToXML(), options.keep);
    const qbxml::Node ret = answer.RecordAt(kind_.name, 0);
    Require(options.failure.empty() || ret[kind_.identifier], options.failure);
    LoadRecord(ret, options);
}

void RecordEntity::LoadRecord(qbxml::Node ret, const LoadOptions& options) {
    Identity read = IdentityOf(ret);
    if (read.id.empty()) read.id = options.identifier;
    const bool isSame = lastRead_ && !read.id.empty() && read.id == lastRead_->id;
    // A part of a record leaves the other fields as old as they were, and the next whole one must be held against that.
    if (isSame && (options.isCutDown || read.editSequence.empty())) read.editSequence = lastRead_->editSequence;

    // A record leaves out what it does not have. Read over another record, or over its own earlier state, it would
    // inherit that data, and the next update would write it into the company file.
    const bool merges = !lastRead_ || (isSame && read.editSequence == lastRead_->editSequence);
    ReadRecord(ret, merges ? Over::HeldValues : Over::ValuesAtCreation);
    NoteRead(std::move(read));
    loaded_ = true;
}

void RecordEntity::Write(const qbxml::Request& request, Keep keep) {
    Write(request, keep, [this](qbxml::Node ret) { ReadRecord(ret, Over::HeldValues); });
}

void RecordEntity::Write(const qbxml::Request& request, Keep keep, const std::function<void(qbxml::Node)>& merge) {
    const std::uint32_t sent = generation_;
    const qbxml::ResponseSet answer = Exchange(request.ToXML(), keep);
    const qbxml::Node ret = answer.RecordWrittenBy(request.Name());
    Identity read = IdentityOf(ret);
    if (generation_ == sent) {
        merge(ret);
    } else {
        // A call that came in during the wait has put other values in the place of those that were sent.
        ReadRecord(ret, Over::ValuesAtCreation);
    }
    NoteRead(std::move(read));
}

bool RecordEntity::AddBatch(const Converted<SharedText>& requests, Keep keep) {
    return Attempt([&] {
        CheckConnection();
        const qbxml::ResponseSet answer = Exchange(requests.Get(), keep);
        const qbxml::Node ret = answer.RecordWrittenBy(std::string(kind_.name) + "Add");
        Identity read = IdentityOf(ret);
        ReadRecord(ret, Over::ValuesAtCreation);  // The values held are most likely those of the batch's last record.
        NoteRead(std::move(read));
        for (const qbxml::Node response : answer.Responses()) ResponseStatusCheck(response);
    });
}

}  // namespace quillmar
