#pragma once

#include "frame/record.h"

namespace quillmar {

/// What the records of all seven simple lists have.
struct ListFields : RecordFields {
    Text Name;
    bool isActive = true;
};

/// What sets one simple list apart from the others, besides its fields.
struct ListKind {
    std::string_view name;  ///< As in "StandardTermsQueryRq".
    TextView loadFailure;
    TextView addWithoutName = u"You must set a name before calling the add method";
    std::string_view nameParameter = "Name";
    FrameOptions frame = {};
};

/// The operations of the seven simple lists. `Fields` derives from `ListFields`.
template <class Fields>
class ListRecord : public Record<Fields> {
public:
    bool Add() {
        return this->Attempt([&] {
            Require(!this->Name.empty(), list_.addWithoutName);
            CheckAdd();
            const qbxml::Request request = this->BeginAdd();
            FillNameAndStatus(request.Body());
            FillAdd(request.Body());
            this->Write(request);
        });
    }

    bool Load(TextView id) {
        return this->Attempt([&] { LoadBy("ListID", id); });
    }

    bool LoadByName(TextView name) {
        return this->AttemptByName(name, list_.nameParameter, [&] { LoadBy("FullName", name); });
    }

    void Reset() { this->ResetFieldsExcept(); }

protected:
    template <class Class>
    ListRecord(const ListKind& list, void (Class::*reader)(qbxml::Node))
        : Record<Fields>({list.name, "ListID"}, reader, list.frame), list_(list) {}

    /// Fails if more than a name is needed for an add, and is missing.
    virtual void CheckAdd() const {}

    /// Writes what the list has beyond a name and an active flag.
    virtual void FillAdd(qbxml::Element /*add*/) const {}

    void FillNameAndStatus(qbxml::Element record) const {
        record.Set("Name", this->Name);
        record.Set("IsActive", this->isActive);
    }

    /// Copies what the records of all lists have.
    void ReadListFields(qbxml::Node ret) {
        this->ReadIdentity(ret);
        ret.Read("Name", this->Name);
        ret.Read("IsActive", this->isActive);
    }

private:
    void LoadBy(std::string_view key, TextView value) {
        this->LoadFirst(this->BeginQuery(key, value), {.failure = list_.loadFailure});
    }

    ListKind list_;
};

}  // namespace quillmar
