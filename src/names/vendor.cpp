/*
 * Moves vendor data between the object's fields and qbXML requests and answers. `Add` and `Update`
 * share `Fill`, which writes the common fields, and differ in how empty values and the credit
 * limit are treated. Both loads go through `LoadBy` with different query keys. Answers are read by
 * `ParseVendorRet`, which the constructor hands to the record base.
 */
#include "names/vendor.h"

namespace quillmar {

Vendor::Vendor() : Record({"Vendor", "ListID"}, &Vendor::ParseVendorRet) {}

bool Vendor::Add() {
    return Attempt([&] {
        Require(!VendorName.empty(), u"You must set a Vendor name before calling the add method");
        const qbxml::Request request = BeginAdd();
        Fill(request.Body(), qbxml::IfEmpty::Omit);
        // The limit is kept out of `Fill` because the two callers differ: a new vendor with a
        // limit of 0 is sent without one, whereas `Update` sends the 0.
        request.Body().SetIfNotZero("CreditLimit", CreditLimit);
        Write(request);
    });
}

bool Vendor::Load(TextView id) {
    return Attempt([&] { LoadBy("ListID", id); });
}

bool Vendor::LoadByName(TextView name) {
    // The query key is `FullName`, while the other name goes to `AttemptByName`; the two strings
    // are not interchangeable.
    return AttemptByName(name, "VendorName", [&] { LoadBy("FullName", name); });
}

bool Vendor::Update() {
    return Attempt([&] {
        const qbxml::Request request = BeginMod();
        // Empty texts are sent here, so a field that the caller has emptied reaches the request
        // instead of being left out as in `Add`.
        Fill(request.Body(), qbxml::IfEmpty::Send);
        request.Body().Set("CreditLimit", CreditLimit);
        Write(request);
    });
}

void Vendor::Reset() { ResetFieldsExcept(UnlessUsed(&Vendor::is1099)); }

void Vendor::LoadBy(std::string_view key, TextView value) {
    LoadFirst(BeginQuery(key, value), {.failure = u"Vendor Object failed to load properly."});
}

// `ifEmpty` governs the texts and the address. The name, the two flags and the two references are
// written without it, so they are handled alike for adding and updating. A new field that both
// requests share belongs here, and in `ParseVendorRet` if it is to be loaded.
void Vendor::Fill(qbxml::Element vendor, qbxml::IfEmpty ifEmpty) const {
    vendor.Set("Name", VendorName);
    vendor.Set("IsActive", isActive);
    vendor.Set("CompanyName", CompanyName, ifEmpty);
    vendor.Set("FirstName", FirstName, ifEmpty);
    vendor.Set("MiddleName", MiddleName, ifEmpty);
    vendor.Set("LastName", LastName, ifEmpty);
    vendor.Set("VendorAddress", Address, ifEmpty);
    vendor.Set("Phone", Phone, ifEmpty);
    vendor.Set("AltPhone", AltPhone, ifEmpty);
    vendor.Set("Fax", Fax, ifEmpty);
    vendor.Set("Email", Email, ifEmpty);
    vendor.Set("Contact", ContactName, ifEmpty);
    vendor.Set("AltContact", AltContactName, ifEmpty);
    vendor.Set("NameOnCheck", NameOnCheck, ifEmpty);
    vendor.Set("AccountNumber", AccountNumber, ifEmpty);
    vendor.Set("Notes", Notes, ifEmpty);
    vendor.SetIdOrName("VendorTypeRef", VendorType);
    vendor.SetIdOrName("TermsRef", Terms);
    vendor.Set("VendorTaxIdent", TaxIdent, ifEmpty);
    vendor.Set("IsVendorEligibleFor1099", is1099);
}

void Vendor::ParseVendorRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("Name", VendorName);
    ret.Read("IsActive", isActive);
    ret.Read("CompanyName", CompanyName);
    ret.Read("FirstName", FirstName);
    ret.Read("MiddleName", MiddleName);
    ret.Read("LastName", LastName);
    ret.Read("VendorAddress", Address);
    ret.Read("Phone", Phone);
    ret.Read("AltPhone", AltPhone);
    ret.Read("Fax", Fax);
    ret.Read("Email", Email);
    ret.Read("Contact", ContactName);
    ret.Read("AltContact", AltContactName);
    ret.Read("NameOnCheck", NameOnCheck);
    ret.Read("AccountNumber", AccountNumber);
    ret.Read("Notes", Notes);
    ret.Read("VendorTypeRef", VendorType);
    ret.Read("TermsRef", Terms);
    ret.Read("CreditLimit", CreditLimit);
    ret.Read("VendorTaxIdent", TaxIdent);
    ret.Read("IsVendorEligibleFor1099", is1099);
    // The balance travels one way: it is read here, but neither `Fill` nor its callers send it.
    ret.Read("Balance", Balance);
}

}  // namespace quillmar
