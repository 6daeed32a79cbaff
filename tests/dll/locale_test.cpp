// Properties speak the user's locale, and the wire never does. These tests need LC_ALL=de_DE.UTF-8.

#include <gtest/gtest.h>

#include "dll/object.h"
#include "dll/search_result.h"

namespace quillmar::test {
namespace {

class GermanLocale : public testing::Test {
    void SetUp() override { ASSERT_EQ(PRIMARYLANGID(GetUserDefaultLCID()), LANG_GERMAN); }
};

void ExpectAllIn(const std::string& request, std::initializer_list<const char*> pieces) {
    for (const char* piece : pieces) EXPECT_NE(request.find(piece), std::string::npos) << piece << " in " << request;
}

TEST_F(GermanLocale, InvoiceSendsCommasAndDayFirstDatesInTheFormOfTheWire) {
    const Object invoice("Invoice");
    invoice.Let("QBXMlversion", "2.1");
    invoice.Let("CustomerName", "Müller");
    invoice.Let("TransactionDate", "03.04.2024");
    invoice.Let("DueDate", "1.5.2024");
    invoice.Let("ItemCount", 2);
    invoice.Let("ItemName", 0, "Bolts");
    invoice.Let("ItemQuantity", 0, "2,5");
    invoice.Let("ItemAmount", 0, "1.234,56");
    invoice.Let("ItemName", 1, "Nuts");
    invoice.Let("ItemRate", 1, "0,125");
    invoice.Let("ItemAmount", 1, 7.75);  // A number for a text must not turn into 775 on its way.
    EXPECT_EQ(invoice.Get("ItemAmount", 0), "1234,56");
    EXPECT_EQ(invoice.Get("ItemAmount", 1), "7,75");
    EXPECT_EQ(invoice.Get("DueDate"), "1.5.2024");

    ExpectAllIn(invoice.Get("GenAddXML"), {"<TxnDate>2024-04-03<", "<DueDate>2024-05-01<", "<Quantity>2.5<",
                                           "<Amount>1234.56<", "<Rate>0.125<", "<Amount>7.75<"});
    EXPECT_EQ(invoice.Get("LastError"), "");
}

TEST_F(GermanLocale, VersionKeepsItsPoint) {
    const Object host("QBHost");
    host.Let("QBXMlversion", "2.1");
    host.Call("Load");
    ExpectAllIn(host.Get("RequestXML"), {"<?qbxml version=\"2.1\"?>"});
}

TEST_F(GermanLocale, RecordComesBackWithCommasAndDayFirstDatesAndGoesOutAsItCame) {
    const Object invoice("Invoice");
    invoice.Let("SearchResultXML",
                SearchResult("Invoice",
                             "<TxnID>1</TxnID><CustomerRef><FullName>Müller</FullName></CustomerRef>"
                             "<TxnDate>2024-11-12</TxnDate><Subtotal>1234.50</Subtotal>"
                             "<BalanceRemaining>1000.25</BalanceRemaining><InvoiceLineRet>"
                             "<ItemRef><FullName>Bolts</FullName></ItemRef><Quantity>1.125</Quantity>"
                             "<Amount>1234.50</Amount></InvoiceLineRet>"));
    ASSERT_TRUE(invoice.Call("LoadFromSearchResultXML", 0)) << invoice.Get("LastError");
    EXPECT_EQ(invoice.Get("TransactionDate"), "12.11.2024");
    EXPECT_EQ(invoice.Invoke("SubTotal", DISPATCH_PROPERTYGET, {}).dblVal, 1234.5);
    EXPECT_EQ(invoice.Get("BalanceRemaining"), "1000,25");
    EXPECT_EQ(invoice.Get("ItemQuantity", 0), "1,125");
    ExpectAllIn(invoice.Get("GenAddXML"), {"<TxnDate>2024-11-12<", "<Quantity>1.125<", "<Amount>1234.50<"});
}

TEST_F(GermanLocale, SearchSendsItsDatesAndAmountsInTheFormOfTheWire) {
    constexpr int kCustomerSearch = 8;
    const Object query("Query");
    query.Let("QueryType", kCustomerSearch);
    query.Let("ModifiedDateStart", "03.04.2024 17:05:09");
    query.Let("TotalBalanceMinimum", "99,5");
    query.Call("Search");
    ExpectAllIn(query.Get("RequestXML"), {"<FromModifiedDate>2024-04-03T17:05:09", "<Amount>99.50<"});
}

}  // namespace
}  // namespace quillmar::test
