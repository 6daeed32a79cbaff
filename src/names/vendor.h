/*
 * Declares the vendor record: a plain struct holds the fields with their defaults, and the class
 * built on it adds the operations that send and load them.
 */
#pragma once

#include "frame/record.h"

namespace quillmar {

struct VendorFields : RecordFields {
    Text VendorName;
    bool isActive = true;
    Text CompanyName;
    Text FirstName, MiddleName, LastName;
    qbxml::Address Address{{.hasCountry = true}};
    Text Phone, AltPhone, Fax, Email;
    Text ContactName, AltContactName;
    Text NameOnCheck;
    Text AccountNumber;
    Text Notes;
    qbxml::Reference VendorType;
    qbxml::Reference Terms;
    // Zero is left out of an add request but sent in an update.
    double CreditLimit = 0;
    double Balance = 0;
    Text TaxIdent;
    bool is1099 = false;
};

/// Someone the company buys from.
class Vendor : public Record<VendorFields> {
public:
    Vendor();

    bool Add();
    bool Load(TextView id);
    bool LoadByName(TextView name);
    bool Update();
    void Reset();

private:
    // Serves both `Load` and `LoadByName`; `key` is the qbXML element to search by.
    void LoadBy(std::string_view key, TextView value);
    void Fill(qbxml::Element vendor, qbxml::IfEmpty ifEmpty) const;
    void ParseVendorRet(qbxml::Node ret);
};

}  // namespace quillmar
