#pragma once

#include "frame/date_text.h"
#include "frame/item_line.h"
#include "frame/record.h"

namespace quillmar {

/// What an invoice, a credit memo and a sales receipt have in common.
struct SaleFields : RecordFields {
    qbxml::Reference Customer;
    qbxml::Reference Class;
    qbxml::Reference SalesRep;
    qbxml::Reference ShipMethod;
    qbxml::Reference TaxItem;
    qbxml::Reference CustomerMessage;
    qbxml::Address BillingAddress;
    qbxml::Address ShippingAddress;
    Text TransactionDate;
    Text DueDate;
    Text ShipDate;
    Text RefNumber;
    Text Memo;
    bool isPending = false;
    bool isToBePrinted = false;
    double SubTotal = 0;
    double SalesTaxTotal = 0;
    Lines<ItemLine> Items;

    void FillHeader(qbxml::Element sale, qbxml::IfEmpty ifEmpty) const;
    void ReadHeader(qbxml::Node ret);
};

/// The operations of the three. `Fields` derives from `SaleFields` and extends its `FillHeader`.
template <class Fields>
class Sale : public Record<Fields> {
public:
    /// Sends the header and no line, so that QuickBooks keeps the lines that it has.
    bool Update() {
        return this->Attempt([&] {
            const qbxml::Request request = this->BeginMod();
            this->FillHeader(request.Body(), qbxml::IfEmpty::Send);
            this->WriteForEditSequence(request);
        });
    }

    void Reset() {
        this->ResetFieldsExcept();
        this->Items.Recreate(0);
    }

protected:
    using Record<Fields>::Record;

    /// Checks that there is something to add and builds the request. A sale without a date is dated today.
    qbxml::Request BuildAdd() {
        Require(!this->Customer.IsEmpty(), u"You must set a customer reference before calling the add method");
        RequireLines(this->Items);
        qbxml::Request request = this->BeginAdd();
        if (this->TransactionDate.empty()) this->TransactionDate = TodayAsText();
        this->FillHeader(request.Body(), qbxml::IfEmpty::Omit);
        FillLineAdds(request.Body(), this->Kind().name, this->Items);
        return request;
    }
};

}  // namespace quillmar
