Dim invoice, payment, good, bad, id

CheckSale "Invoice", qtInvoiceSearch
CheckSale "CreditMemo", qtCreditMemoSearch
CheckSale "SalesReceipt", qtSalesReceiptSearch

Testing "Invoice: custom fields"
Set invoice = Create("Invoice")
Passes invoice, invoice.LoadByRef("1001")
Same invoice.DataExt("Crew"), "North"
id = invoice.RefID

Testing "Invoice: a batch"
Set invoice = NewSale("Invoice")
invoice.ItemRatePercent(1) = -10
invoice.ItemQuantity(1) = 0
good = invoice.GenAddXML()
invoice.CustomerName = "Nobody"
bad = invoice.GenAddXML()
CheckBatch invoice, qtInvoiceSearch, good, bad
Same invoice.SubTotal, 90.22
Same Create("Invoice").GenAddXML(), "Error"

Testing "ReceivePayment"
Set payment = Create("ReceivePayment")
payment.CustomerName = "Alder Bakery"
payment.TotalAmount = 30
payment.IsAutoApply = False
payment.AppliedToCount = 1
payment.AppliedToTxnID(0) = id
payment.AppliedToAmount(0) = 25.5
good = payment.GenAddXML()
Passes payment, payment.Add()
CheckLoadAndReset "ReceivePayment", payment.RefID
Same Stored("ReceivePayment", payment.RefID).AppliedToTxnID(0), id
Set payment = Found("ReceivePayment", NewQuery(qtReceivePaymentSearch), payment.RefID)
Same payment.AppliedToCount & "|" & payment.AppliedToAmount(0) & "|" & payment.UnusedPayment, "1|25.5|4.5"

Testing "ReceivePayment: a batch"
bad = Replace(good, id, "no-such-invoice")
CheckBatch payment, qtReceivePaymentSearch, good, bad
Same Stored("Invoice", id).BalanceRemaining, 180 - 4 * 25.5

' A sale with a line of goods and a line of returned goods.
Function NewSale(className)
    Dim sale, count, quantity, day
    Set sale = Create(className)
    count = 2
    quantity = -1
    day = DateSerial(2024, 3, 4)
    sale.CustomerName = "Cedar Bakery"
    sale.RefNumber = "S-1"
    sale.TransactionDate = day
    sale.ItemCount = count
    sale.ItemName(0) = "Gardening"
    sale.ItemQuantity(0) = 2.5
    sale.ItemRate(0) = 40.1
    sale.ItemName(count - 1) = "Mulch"
    sale.ItemQuantity(count - 1) = quantity
    Set NewSale = sale
End Function

Sub CheckSale(className, queryType)
    Dim sale, query, refNumber
    Testing className
    Set sale = NewSale(className)
    sale.Memo = className & "AddRs"
    Passes sale, sale.Add()
    Refused sale, sale.Update(), "must first load"
    CheckLoadAndReset className, sale.RefID

    Set query = NewQuery(queryType)
    query.GetListItems = True
    Set sale = Found(className, query, sale.RefID)
    Same sale.Memo & "|" & sale.ItemCount, className & "AddRs|2"
    sale.Memo = "First"
    Passes sale, sale.Update()
    sale.Memo = "Second"
    Passes sale, sale.Update()

    refNumber = "S-1"
    Set sale = Create(className)
    Passes sale, sale.LoadByRef(refNumber)
    Same sale.Memo & "|" & sale.TransactionDate & "|" & sale.SubTotal, "Second|3/4/2024|91.75"
    Same sale.ItemCount & "|" & sale.ItemAmount(0) & "|" & sale.ItemAmount(1), "2|100.25|-8.5"
End Sub
