#include "qbxml/grammar.h"

#include <algorithm>
#include <unordered_map>

namespace quillmar::qbxml {
namespace {

// Names = members in order ;    with choices as ( this | that )
// Aggregates share a rule where one order serves them all, even if some have only a part of its members.
constexpr std::string_view kGrammar = R"(
    Reference = ListID FullName ;
    Address BillAddress EmployeeAddress ShipAddress VendorAddress =
        Addr1 Addr2 Addr3 Addr4 City State PostalCode Country ;

    HostQueryRq = ;

    AccountQueryRq ClassQueryRq CustomerQueryRq CustomerTypeQueryRq DateDrivenTermsQueryRq EmployeeQueryRq ItemQueryRq
    PaymentMethodQueryRq SalesTaxCodeQueryRq StandardTermsQueryRq VendorQueryRq =
        ( ListID | FullName
        | ActiveStatus FromModifiedDate:datetime ToModifiedDate:datetime ( NameFilter | NameRangeFilter )
          TotalBalanceFilter )
        IncludeRetElement OwnerID ;
    NameFilter = MatchCriterion Name ;
    NameRangeFilter = FromName ToName ;
    TotalBalanceFilter = Operator Amount:amount ;

    CheckQueryRq CreditMemoQueryRq InvoiceQueryRq JournalEntryQueryRq PurchaseOrderQueryRq ReceivePaymentQueryRq
    SalesReceiptQueryRq TimeTrackingQueryRq =
        ( TxnID | RefNumber
        | ( ModifiedDateRangeFilter | TxnDateRangeFilter ) EntityFilter TimeTrackingEntityFilter AccountFilter
          ( RefNumberFilter | RefNumberRangeFilter ) PaidStatus )
        IncludeLineItems IncludeRetElement OwnerID ;
    ModifiedDateRangeFilter TransactionModifiedDateRangeFilter = FromModifiedDate:datetime ToModifiedDate:datetime ;
    TxnDateRangeFilter TransactionDateRangeFilter = FromTxnDate ToTxnDate ;
    AccountFilter EntityFilter TimeTrackingEntityFilter = ( ListID | FullName ) ;
    RefNumberFilter = MatchCriterion RefNumber ;
    RefNumberRangeFilter = FromRefNumber ToRefNumber ;

    TransactionQueryRq =
        TransactionModifiedDateRangeFilter TransactionDateRangeFilter TransactionTypeFilter
        TransactionDetailLevelFilter IncludeRetElement ;
    TransactionTypeFilter = TxnTypeFilter ;
    ListDeletedQueryRq = ListDelType DeletedDateRangeFilter IncludeRetElement ;
    TxnDeletedQueryRq = TxnDelType DeletedDateRangeFilter IncludeRetElement ;
    DeletedDateRangeFilter = FromDeletedDate:datetime ToDeletedDate:datetime ;

    ListDelRq = ListDelType ListID ;
    TxnDelRq = TxnDelType TxnID ;
    DataExtDel DataExtMod = OwnerID DataExtName ListDataExtType ListObjRef DataExtValue ;

    AccountAdd AccountMod = ListID EditSequence Name IsActive ParentRef AccountType Desc ;
    ClassAdd CustomerTypeAdd PaymentMethodAdd = Name IsActive ParentRef ;
    DateDrivenTermsAdd = Name IsActive DayOfMonthDue DueNextMonthDays DiscountDayOfMonth DiscountPct ;
    SalesTaxCodeAdd = Name IsActive IsTaxable Desc ;
    StandardTermsAdd = Name IsActive StdDueDays StdDiscountDays DiscountPct ;

    CustomerAdd CustomerMod =
        ListID EditSequence Name IsActive ParentRef CompanyName FirstName MiddleName LastName BillAddress ShipAddress
        Phone AltPhone Fax Email Cc Contact AltContact CustomerTypeRef TermsRef SalesRepRef SalesTaxCodeRef
        ItemSalesTaxRef ResaleNumber AccountNumber CreditLimit:amount PreferredPaymentMethodRef CreditCardInfo
        JobStatus JobStartDate JobProjectedEndDate JobEndDate JobDesc Notes ;
    CreditCardInfo =
        CreditCardNumber ExpirationMonth ExpirationYear NameOnCard CreditCardAddress CreditCardPostalCode ;
    EmployeeAdd EmployeeMod =
        ListID EditSequence IsActive FirstName MiddleName LastName EmployeeAddress PrintAs Phone AltPhone Email Gender
        AccountNumber Notes ;
    VendorAdd VendorMod =
        ListID EditSequence Name IsActive CompanyName FirstName MiddleName LastName VendorAddress Phone AltPhone Fax
        Email Contact AltContact NameOnCheck AccountNumber Notes VendorTypeRef TermsRef CreditLimit:amount
        VendorTaxIdent IsVendorEligibleFor1099 ;
    TimeTrackingAdd =
        TxnDate EntityRef CustomerRef ItemServiceRef Duration ClassRef Notes ( IsBillable | BillableStatus ) ;

    ItemNonInventoryAdd ItemOtherChargeAdd ItemServiceAdd = Name IsActive ParentRef SalesTaxCodeRef SalesOrPurchase ;
    ItemNonInventoryMod ItemOtherChargeMod ItemServiceMod =
        ListID EditSequence Name ( SalesOrPurchaseMod | SalesAndPurchaseMod ) ;
    SalesOrPurchase SalesOrPurchaseMod = Desc ( Price | PricePercent ) AccountRef ;
    SalesAndPurchaseMod = SalesDesc SalesPrice ;
    ItemInventoryAssemblyMod ItemInventoryMod = ListID EditSequence Name SalesDesc SalesPrice ;
    ItemGroupMod ItemSubtotalMod = ListID EditSequence Name ItemDesc ;
    ItemDiscountMod = ListID EditSequence Name ItemDesc ( DiscountRate | DiscountRatePercent ) ;

    CreditMemoAdd CreditMemoMod InvoiceAdd InvoiceMod =
        TxnID EditSequence CustomerRef ClassRef ARAccountRef TxnDate RefNumber BillAddress ShipAddress IsPending
        PONumber TermsRef DueDate SalesRepRef ShipDate ShipMethodRef ItemSalesTaxRef Memo CustomerMsgRef IsToBePrinted
        CreditMemoLineAdd InvoiceLineAdd ;
    SalesReceiptAdd SalesReceiptMod =
        TxnID EditSequence CustomerRef ClassRef TxnDate RefNumber BillAddress ShipAddress IsPending CheckNumber
        PaymentMethodRef DueDate SalesRepRef ShipDate ShipMethodRef ItemSalesTaxRef Memo CustomerMsgRef IsToBePrinted
        DepositToAccountRef SalesReceiptLineAdd ;
    PurchaseOrderAdd PurchaseOrderMod =
        TxnID EditSequence VendorRef ClassRef ShipToEntityRef TxnDate RefNumber VendorAddress ShipAddress TermsRef
        DueDate ExpectedDate ShipMethodRef IsManuallyClosed Memo VendorMsg IsToBePrinted IsTaxIncluded
        PurchaseOrderLineAdd PurchaseOrderLineMod ;
    CreditMemoLineAdd InvoiceLineAdd PurchaseOrderLineAdd PurchaseOrderLineMod SalesReceiptLineAdd =
        TxnLineID ItemRef Desc Quantity ( Rate | RatePercent ) ClassRef Amount:amount ServiceDate SalesTaxCodeRef ;

    ReceivePaymentAdd =
        CustomerRef ARAccountRef TxnDate RefNumber TotalAmount:amount PaymentMethodRef Memo DepositToAccountRef
        ( IsAutoApply | AppliedToTxnAdd ) ;
    AppliedToTxnAdd = TxnID PaymentAmount:amount SetCredit DiscountAmount:amount DiscountAccountRef ;
    SetCredit = CreditTxnID AppliedAmount:amount ;

    CheckAdd = AccountRef PayeeEntityRef RefNumber TxnDate Memo Address IsToBePrinted ExpenseLineAdd ItemLineAdd ;
    ExpenseLineAdd = AccountRef Amount:amount Memo CustomerRef ClassRef ;
    ItemLineAdd = ItemRef Desc Quantity Cost CustomerRef ClassRef ;

    JournalEntryAdd = TxnDate RefNumber JournalDebitLine JournalCreditLine ;
    JournalCreditLine JournalDebitLine = AccountRef Amount:amount Memo EntityRef ClassRef ;
)";

using Aggregates = std::unordered_map<std::string_view, Aggregate>;

/// Takes the next word; empty at the end.
std::string_view TakeWord(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \n"), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(" \n"));
    text.remove_prefix(word.size());
    return word;
}

Form FormOf(std::string_view word) {
    if (word.ends_with(":amount")) return Form::Amount;
    return word.ends_with(":datetime") ? Form::DateTime : Form::Plain;
}

Aggregate TakeMembers(std::string_view& text) {
    Aggregate aggregate;
    std::vector<Alternative> open;
    for (std::string_view word = TakeWord(text); word != ";"; word = TakeWord(text)) {
        if (word == "(") {
            open.push_back({.choice = aggregate.choiceCount++});
        } else if (word == "|") {
            ++open.back().number;
        } else if (word == ")") {
            open.pop_back();
        } else {
            aggregate.members.push_back({word.substr(0, word.find(':')), FormOf(word), open});
        }
    }
    return aggregate;
}

Aggregates ReadGrammar(std::string_view text) {
    Aggregates aggregates;
    std::vector<std::string_view> names;
    for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
        if (word != "=") {
            names.push_back(word);
            continue;
        }
        const Aggregate aggregate = TakeMembers(text);
        for (const std::string_view name : names) aggregates[name] = aggregate;
        names.clear();
    }
    return aggregates;
}

}  // namespace

const Aggregate* FindAggregate(std::string_view name) {
    // Never destroyed: a request may still be built while the process ends.
    static const Aggregates& aggregates = *new Aggregates(ReadGrammar(kGrammar));
    const auto found = aggregates.find(name.ends_with("Ref") ? "Reference" : name);
    return found == aggregates.end() ? nullptr : &found->second;
}

}  // namespace quillmar::qbxml
