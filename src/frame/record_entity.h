#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "frame/converted.h"
#include "frame/qb_entity.h"

namespace quillmar {

/// What qbXML calls a kind of record.
struct RecordKind {
    std::string_view name;        ///< As in "CustomerQueryRq" and "CustomerRet".
    std::string_view identifier;  ///< "ListID" or "TxnID".
};

/// Where an operation keeps the text of the answer. It does so before the status is checked.
enum class Keep {
    Nothing,
    InEntityXML,
    InEntityAndResponseXML,
    InEntityXMLAsSearchResult,  ///< An add answer, renamed so that it can be put into `SearchResultXML`.
};

/// How a load treats its answer.
struct LoadOptions {
    Keep keep = Keep::InEntityXML;
    TextView failure = {};   ///< The failure for a record without an identifier. If empty, such a record is read.
    Text identifier = {};    ///< The identifier that such a record counts as having.
    bool isCutDown = false;  ///< The record holds only the elements that `Ret` asked for.
};

/// The operations that the record classes share. Each class says what it sends, and `Record` how it is read.
class RecordEntity : public QBEntity {
public:
    virtual ~RecordEntity() = default;

    const SharedText& SearchResultXML() const { return searchResultXML_; }

    /// Stores a search result. It is read when it is first needed, and only once.
    virtual void SetSearchResultXML(TextView text);

    /// Loads one record of the search result, without asking QuickBooks.
    bool LoadFromSearchResultXML(const RecordIndex& index);

protected:
    RecordEntity(RecordKind kind, FrameOptions options) : QBEntity(options), kind_(kind) {}

    /// What a record is read over.
    enum class Over { HeldValues, ValuesAtCreation };

    /// Copies the record into the fields, wholly or not at all.
    virtual void ReadRecord(qbxml::Node ret, Over over) = 0;

    const RecordKind& Kind() const { return kind_; }

    /// Runs an operation's steps as the frame does. Whatever the outcome, the object then counts as used.
    template <class Steps>
    bool Attempt(Steps steps, ErrorText errorText = ErrorText::Description) noexcept {
        isUsedSinceReset_ = true;
        return QBEntity::Attempt(steps, errorText);
    }

    /// The search result as it was read; fails if it cannot be.
    const qbxml::ResponseSet& SearchResult();

    /// Fails unless a load has succeeded. An add does not count as one.
    void UpdatePrecondition() const;
    void ForgetLoad() { loaded_ = false; }

    /// Notes a reset, and says whether an operation has run since the one before.
    bool NoteReset() noexcept;

    /// A query for the records whose `key`, such as "FullName", has the value.
    qbxml::Request BeginQuery(std::string_view key, TextView value);

    /// The same for transactions with their lines, as far as the edition can be asked for them.
    qbxml::Request BeginQueryWithLines(std::string_view key, TextView value);

    qbxml::Request BeginAdd();

    /// A request to delete the record of this kind that has the identifier.
    qbxml::Request BeginDelete(TextView id);

    /// Sends the request, keeps the answer's text and checks its status.
    qbxml::ResponseSet Exchange(SharedText request, Keep keep);

    /// Sends a request that returns no record, and checks that it was carried out.
    qbxml::ResponseSet Execute(const qbxml::Request& request);

    /// Sends the query and loads the first record that it finds.
    void LoadFirst(const qbxml::Request& query, const LoadOptions& options);

    /// Sends an add or modify request and reads the record that comes back over the values held.
    void Write(const qbxml::Request& request, Keep keep = Keep::Nothing);

    /// The same where `merge` takes only a part of that record.
    void Write(const qbxml::Request& request, Keep keep, const std::function<void(qbxml::Node)>& merge);

    /// The operation `GenAddXML`: the text of the request that `build` gives, or "Error".
    template <class Builder>
    SharedText GenerateRequestText(Builder build) noexcept {
        return Attempt([&] { RequestXML = build().ToXML(); }) ? RequestXML : SharedText(u"Error", nullptr);
    }

    /// The operation `AddFromAggregate`: sends the caller's text, reads the first record and checks every status.
    bool AddBatch(const Converted<SharedText>& requests, Keep keep);

    /// The frame of `LoadByName`, which refuses an empty name and whose failures name their source.
    template <class Steps>
    bool AttemptByName(TextView name, std::string_view parameter, Steps steps) noexcept {
        const auto checkedSteps = [&] {
            RequireName(name, parameter);
            steps();
        };
        return Attempt(checkedSteps, ErrorText::DescriptionAndSource);
    }

    static void RequireName(TextView name, std::string_view parameter);

private:
    /// Which record, and in which state.
    struct Identity {
        Text id;
        Text editSequence;
    };

    Identity IdentityOf(qbxml::Node ret) const;
    void LoadRecord(qbxml::Node ret, const LoadOptions& options);
    void NoteRead(Identity read) noexcept;

    RecordKind kind_;
    bool loaded_ = false;
    std::optional<Identity> lastRead_;  ///< Outlives `Reset`, which keeps some of that record's data.
    bool isUsedSinceReset_ = false;
    std::uint32_t generation_ = 0;  ///< Counts the reads and the resets.
    SharedText searchResultXML_;
    std::optional<qbxml::ResponseSet> searchResult_;
};

}  // namespace quillmar
