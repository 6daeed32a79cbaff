#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/text.h"

namespace quillmar::qbxml {

/// The qbXML names of an enumeration, each at the position of its number in the type library.
/// That is not always its position in qbXML's own list, into which later versions inserted names.
using Enumeration = std::span<const std::string_view>;

/// The name that has the number; empty if there is none.
constexpr std::string_view NameOf(Enumeration names, std::int32_t number) {
    return number >= 0 && number < std::ssize(names) ? names[static_cast<std::size_t>(number)] : "";
}

/// The number that has the name, if there is one.
inline std::optional<std::int32_t> NumberOf(Enumeration names, TextView name) {
    const auto found = std::ranges::find_if(names, [name](std::string_view known) { return Equals(name, known); });
    if (found == names.end()) return {};
    return static_cast<std::int32_t>(found - names.begin());
}

// clang-format off
inline constexpr auto kAccountTypes = std::to_array<std::string_view>({
    "AccountsPayable", "AccountsReceivable", "Bank", "CostOfGoodsSold", "CreditCard", "Equity", "Expense", "FixedAsset",
    "Income", "LongTermLiability", "NonPosting", "OtherAsset", "OtherCurrentAsset", "OtherCurrentLiability",
    "OtherExpense", "OtherIncome"});

inline constexpr auto kActiveStatuses = std::to_array<std::string_view>({"ActiveOnly", "InactiveOnly", "All"});

inline constexpr auto kBillableStatuses = std::to_array<std::string_view>({"Billable", "NotBillable", "HasBeenBilled"});

inline constexpr auto kDetailLevels = std::to_array<std::string_view>({"All", "SummaryOnly", "AllExceptSummary"});

inline constexpr auto kGenders = std::to_array<std::string_view>({"", "Male", "Female"});

inline constexpr auto kJobStatuses = std::to_array<std::string_view>({
    "Awarded", "Closed", "InProgress", "None", "NotAwarded", "Pending"});

inline constexpr auto kPaidStatuses = std::to_array<std::string_view>({"", "All", "PaidOnly", "NotPaidOnly"});

inline constexpr auto kListDelTypes = std::to_array<std::string_view>({
    "Account", "BillingRate", "Class", "Currency", "Customer", "CustomerMsg", "CustomerType", "DateDrivenTerms",
    "Employee", "InventorySite", "ItemDiscount", "ItemFixedAsset", "ItemGroup", "ItemInventory",
    "ItemInventoryAssembly", "ItemNonInventory", "ItemOtherCharge", "ItemPayment", "ItemSalesTax", "ItemSalesTaxGroup",
    "ItemService", "ItemSubtotal", "JobType", "OtherName", "PaymentMethod", "PayrollItemNonWage", "PayrollItemWage",
    "PriceLevel", "SalesRep", "SalesTaxCode", "ShipMethod", "StandardTerms", "ToDo", "UnitOfMeasureSet", "Vehicle",
    "Vendor", "VendorType", "WorkersCompCode"});

inline constexpr auto kTxnDelTypes = std::to_array<std::string_view>({
    "ARRefundCreditCard", "Bill", "BillPaymentCheck", "BillPaymentCreditCard", "BuildAssembly", "Charge", "Check",
    "CreditCardCharge", "CreditCardCredit", "CreditMemo", "Deposit", "Estimate", "InventoryAdjustment", "Invoice",
    "ItemReceipt", "JournalEntry", "PurchaseOrder", "ReceivePayment", "SalesOrder", "SalesReceipt",
    "SalesTaxPaymentCheck", "TimeTracking", "VendorCredit"});

inline constexpr auto kTxnTypeFilters = std::to_array<std::string_view>({
    "All", "ARRefundCreditCard", "Bill", "BillPaymentCheck", "BillPaymentCreditCard", "BuildAssembly", "Charge",
    "Check", "CreditCardCharge", "CreditCardCredit", "CreditMemo", "Deposit", "Estimate", "InventoryAdjustment",
    "Invoice", "ItemReceipt", "JournalEntry", "LiabilityAdjustment", "Paycheck", "PayrollLiabilityCheck",
    "PurchaseOrder", "ReceivePayment", "SalesOrder", "SalesReceipt", "SalesTaxPaymentCheck", "Transfer", "VendorCredit",
    "YTDAdjustment"});

/// The twelve kinds of record in the answer to an item query, each at the position of its item kind code.
inline constexpr auto kItemKinds = std::to_array<std::string_view>({
    "ItemService", "ItemNonInventory", "ItemOtherCharge", "ItemInventory", "ItemInventoryAssembly", "ItemFixedAsset",
    "ItemSubtotal", "ItemDiscount", "ItemPayment", "ItemSalesTax", "ItemSalesTaxGroup", "ItemGroup"});
// clang-format on

}  // namespace quillmar::qbxml
