#include "lists/account.h"

namespace quillmar {

Account::Account()
    : ListRecord({.name = "Account",
                  .loadFailure = u"Account Object failed to load properly.",
                  .addWithoutName = u"You must set an account name before calling the add method",
                  .nameParameter = "AccountName"},
                 &Account::ReadAccountRecord) {}

bool Account::Update() {
    return Attempt([&] {
        UpdatePrecondition();  // Here it comes before the connection's checks.
        const qbxml::Request request = BeginMod();
        FillNameAndStatus(request.Body());
        request.Body().Set("Desc", Description);
        Write(request);
    });
}

void Account::Reset() { ResetFieldsExcept(&Account::FullName); }

void Account::CheckAdd() const {
    Require(AccountType != kUnassigned, u"You must set an account type before calling the add method");
}

void Account::FillAdd(qbxml::Element add) const {
    add["ParentRef"].SetIfAny("ListID", ParentID);
    add.SetIfNamed("AccountType", qbxml::kAccountTypes, AccountType);
    add.Set("Desc", Description);
}

void Account::ReadAccountRecord(qbxml::Node ret) {
    ReadListFields(ret);
    ret.Read("FullName", FullName);
    ret["ParentRef"].Read("ListID", ParentID);
    ret.Read("AccountType", qbxml::kAccountTypes, AccountType);
    ret.Read("Desc", Description);
}

}  // namespace quillmar
