#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "qbxml/document.h"

namespace quillmar::qbxml {

/// QuickBooks' verdict on one request.
struct Status {
    std::int32_t code = 0;
    Text severity;
    Text message;
};

/// The status of a response; fails if it has none.
Status StatusOf(Node response);

/// The kind of a record: its name without "Ret".
TextView KindOf(Node record);

/// An answer of QuickBooks, read once. A kind is the word that its messages begin with, as in "CustomerQueryRs".
class ResponseSet {
public:
    /// Reads an answer, in a container or bare. Fails with `Unreadable` if it is no qbXML answer.
    explicit ResponseSet(SharedText answer);

    /// The answer as a qbXML document.
    const SharedText& XML() const { return document_->XML(); }

    /// The same with the kind's add responses renamed to query responses, so that it loads as a search result.
    Text AddResponseAsQueryResponse(std::string_view kind) const;

    /// The gateway's status if it refused the sign-on.
    std::optional<Status> RefusedSignon() const;

    const std::vector<Node>& Responses() const { return responses_; }

    /// The first response; fails if there is none.
    Node First() const;

    /// The first response; fails unless it answers a request of that name, such as "TxnDel".
    Node ResponseTo(std::string_view request) const;

    /// Whether the first response is a list of records of the kind: the answer to a query or to a modification.
    bool HasRecordList(std::string_view kind) const;

    /// The records of that list; fails if the first response is no such list.
    std::span<const Node> RecordList(std::string_view kind) const;

    /// One record of that list, counted from 0; fails if there is none at that position.
    Node RecordAt(std::string_view kind, std::int32_t index) const;

    /// The record in the first response; fails unless that answers the request, such as "InvoiceAdd", and holds one.
    Node RecordWrittenBy(std::string_view request) const;

private:
    bool Answers(std::string_view kind, std::string_view verb) const;

    std::unique_ptr<const Document> document_;
    std::vector<Node> responses_;
    std::vector<Node> records_;  ///< Those of the first response.
};

}  // namespace quillmar::qbxml
