Dim query, item, row, kind, customer

Testing "Item: each kind that can be updated"
' Name, itemtype, and whether it has a price.
For Each row In Array(Array("Gardening", 0, True), Array("Mulch", 1, True), Array("Delivery", 2, True), _
        Array("Rose", 3, True), Array("Rose arch", 4, True), Array("Subtotal", 6, False), Array("Rebate", 7, True), _
        Array("Spring set", 11, False))
    Set item = Create("Item")
    Passes item, item.LoadByName(row(0))
    item.Description = "Changed"
    item.Price = 12.345
    Passes item, item.Update()
    Set item = Stored("Item", item.RefID)
    Same item.Name & "|" & item.itemtype & "|" & item.Description, row(0) & "|" & row(1) & "|Changed"
    If row(2) Then Same item.Price, 12.345
Next

Testing "Item: the kinds that cannot"
For Each kind In Array("Van", "Down payment", "State tax", "All taxes")
    Passes item, item.LoadByName(kind)
    Refused item, item.Update(), "not supported"
Next

Testing "Item: stock and custom fields"
Passes item, item.LoadByName("Rose")
Same item.QuantityOnHand & "|" & item.PurchaseCost & "|" & item.PreferredVendorName, "24|11|Fern Nursery"
Passes item, item.LoadByName("Gardening")
Same item.DataExt("Season") & "|" & item.QuantityOnHand, "Summer|0"

Testing "Item.Add"
For kind = 0 To 2
    Set item = Create("Item")
    item.itemtype = kind
    item.Name = "New " & kind
    item.PricePercent = 2.5
    item.AccountName = "Sales"
    Passes item, item.Add()
    Set item = Found("Item", NewQuery(qtItemSearch), item.RefID)
    Same item.itemtype & "|" & item.PricePercent & "|" & item.AccountName, kind & "|2.5|Sales"
Next
CheckLoadAndReset "Item", item.RefID
item.itemtype = "3"
Refused item, item.Add(), "not supported"

Testing "Query: filters"
Set query = NewQuery(qtCustomerSearch)
query.NameRangeStart = "B"
Finds 2
query.TotalBalanceMinimum = 39.9
Finds 1
Set query = NewQuery(qtInvoiceSearch)
query.TransactionDateEnd = DateSerial(2024, 2, 20)
Finds 2
query.RefNumberEndsWith = "02"
Finds 1
query.EntityName = "Alder Bakery"
Finds 0
Set query = NewQuery(qtTransactions)
query.TransactionType = 14  ' ttfInvoice
Finds 2
query.TransactionType = 7  ' ttfCheck
Finds 0

Testing "Query: chosen records and chosen elements"
Set customer = Create("Customer")
Passes customer, customer.LoadByName("Birch Books")
Set query = NewQuery(qtCustomerSearch)
query.ListIDListCount = 1
query.ListIDList(0) = customer.RefID
query.RetListCount = 2
query.Ret(0) = "ListID"
query.Ret(1) = "Phone"
Finds 1
Set customer = Found("Customer", query, customer.RefID)
Same customer.CustomerName & "|" & customer.Phone, "|555-0102"

Testing "Query: Reset, and a type without a search"
Same query.Reset(), False
Same query.ResultCount & "|" & query.ResultXML, "0|"
query.QueryType = 2  ' qtBillSearch
Refused query, query.Search(), "not supported"

Sub Finds(count)
    Passes query, query.Search()
    Same query.ResultCount, count
End Sub
