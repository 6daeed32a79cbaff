#pragma once

#include <string>
#include <utility>

#include "frame/record_entity.h"

namespace quillmar {

/// The fields that every record has.
struct RecordFields {
    Text RefID;  ///< The record's `ListID` or `TxnID`.
    Text EditSequence;
};

/// Marks a field that a reset keeps only if no operation has run since the last one, lest one record's data go out
/// with the next. Lines are then emptied but keep their slots.
template <class Member>
struct UnlessUsed {
    explicit UnlessUsed(Member field) : member(field) {}
    Member member;
};

/// A record class: the shared operations, and a struct of its fields whose initial values are those at creation.
template <class Fields>
class Record : public RecordEntity, public Fields {
protected:
    /// `reader` copies what is the class's own from a returned record into the fields.
    template <class Class>
    Record(RecordKind kind, void (Class::*reader)(qbxml::Node), FrameOptions options = {})
        : RecordEntity(kind, options), reader_(static_cast<Reader>(reader)), atCreation_(*this) {}

    const Fields& AtCreation() const { return atCreation_; }

    /// Gives the fields their initial values, all but those named.
    template <class... Members>
    void ResetFieldsExcept(Members... kept) {
        Fields fresh;
        [[maybe_unused]] const bool isUsed = NoteReset();
        (CarryOver(kept, fresh, isUsed), ...);
        Held() = std::move(fresh);
    }

    /// Copies the record's identifier and edit sequence.
    void ReadIdentity(qbxml::Node ret) {
        ret.Read(Kind().identifier, this->RefID);
        ret.Read("EditSequence", this->EditSequence);
    }

    /// Checks the connection, then that a record is loaded, and gives a modify request that names the record.
    qbxml::Request BeginMod() { return BeginMod(Kind().name); }

    qbxml::Request BeginMod(std::string_view kind) {
        qbxml::Request request = BeginRequest(std::string(kind) + "Mod");
        UpdatePrecondition();
        request.Body().Set(Kind().identifier, this->RefID);
        request.Body().Set("EditSequence", this->EditSequence);
        return request;
    }

    /// Sends a modify request and reads nothing of the record that comes back but its new edit sequence.
    void WriteForEditSequence(const qbxml::Request& request) {
        Write(request, Keep::Nothing, [this](qbxml::Node ret) {
            Require(ret.Read("EditSequence", this->EditSequence), u"The answer holds no EditSequence.");
        });
    }

    /// Has `reader` copy the record into the fields. If it fails, they are as they were.
    template <class Class>
    void ReadWhole(void (Class::*reader)(qbxml::Node), qbxml::Node ret, Over over = Over::HeldValues) {
        Fields before = over == Over::HeldValues ? Held() : std::exchange(Held(), Fields(atCreation_));
        try {
            (static_cast<Class&>(*this).*reader)(ret);
        } catch (...) {
            Held() = std::move(before);
            throw;
        }
    }

private:
    using Reader = void (Record::*)(qbxml::Node);

    Fields& Held() { return *this; }

    template <class Member>
    void CarryOver(Member kept, Fields& fresh, bool /*isUsed*/) {
        fresh.*kept = std::move(this->*kept);
    }

    template <class Member>
    void CarryOver(UnlessUsed<Member> kept, Fields& fresh, bool isUsed) {
        auto& field = this->*kept.member;
        constexpr bool kHasSlots = requires { field.EmptySlots(); };
        if constexpr (kHasSlots) {
            if (isUsed) field.EmptySlots();
        }
        if (kHasSlots || !isUsed) fresh.*kept.member = std::move(field);
    }

    void ReadRecord(qbxml::Node ret, Over over) final { ReadWhole(reader_, ret, over); }

    Reader reader_;
    Fields atCreation_;
};

}  // namespace quillmar
