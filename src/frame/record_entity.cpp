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
    if (!searchResult_) searchResult_ = ConvertResponseText(searchResultXML_);
    return *searchResult_;
}

bool RecordEntity::LoadFromSearchResultXML(const RecordIndex& index) {
    return Attempt([&] {
        Require(!searchResultXML_.View().empty(), u"You must populate the searchResultXML before calling this method.");
        const qbxml::ResponseSet& result = SearchResult();
        LoadRecord(result.RecordAt(kind_.name, index.Get()));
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

qbxml::ResponseSet RecordEntity::Execute(const qbxml::Request& request, Keep keep) {
    qbxml::ResponseSet answer = Exchange(request.ToXML(), keep);
    answer.ResponseTo(request.Name());
    return answer;
}

void RecordEntity::LoadFirst(const qbxml::Request& query, LoadOptions options) {
    const qbxml::ResponseSet answer = Exchange(query.ToXML(), options.keep);
    const qbxml::Node ret = answer.RecordAt(kind_.name, 0);
    Require(options.failure.empty() || ret[kind_.identifier], options.failure);
    LoadRecord(ret);
}

void RecordEntity::LoadRecord(qbxml::Node ret) {
    // A record leaves out what it does not have. Read over another record, it would inherit that one's data, and the
    // next update would write it into the company file.
    Text id = ret[kind_.identifier].Value();
    const bool isAnother = lastReadId_ && !id.empty() && id != *lastReadId_;
    ReadRecord(ret, isAnother ? Over::ValuesAtCreation : Over::HeldValues);
    lastReadId_ = std::move(id);
    loaded_ = true;
}

void RecordEntity::Write(const qbxml::Request& request, Keep keep) {
    ReadWritten(Execute(request, keep).Record(kind_.name));
}

void RecordEntity::ReadWritten(qbxml::Node ret) {
    Text id = ret[kind_.identifier].Value();
    ReadRecord(ret, Over::HeldValues);
    lastReadId_ = std::move(id);
}

Text RecordEntity::WriteForEditSequence(const qbxml::Request& request) {
    Text editSequence;
    const bool isThere = Execute(request).Record(kind_.name).Read("EditSequence", editSequence);
    Require(isThere, u"The answer holds no EditSequence.");
    return editSequence;
}

bool RecordEntity::AddBatch(const Converted<SharedText>& requests, Keep keep) {
    return Attempt([&] {
        CheckConnection();
        const qbxml::ResponseSet answer = Exchange(requests.Get(), keep);
        ReadWritten(answer.Record(kind_.name));
        for (const qbxml::Node response : answer.Responses()) ResponseStatusCheck(response);
    });
}

}  // namespace quillmar
