' A tour: a customer, a search, an invoice and its payment.
' Run it as: cscript //nologo demo.vbs "CONNECTION STRING"
Option Explicit

Dim host, customer, query, found, invoice, stored, payment, i

Set host = Create("QBHost")
If Not host.Load() Then Fail host
WScript.Echo "Connected to " & host.QBProductName & ", which speaks qbXML " & host.QBXMlversionSupported

WScript.Echo vbCrLf & "A new customer"
Set customer = Create("Customer")
customer.CustomerName = "Maple Bakery"
customer.Phone = "555-0142"
customer.TermsName = "Net 30"
If Not customer.Add() Then Fail customer
WScript.Echo "  added " & customer.FullName & " as " & customer.RefID
If Not customer.LoadByName("Maple Bakery") Then Fail customer
WScript.Echo "  loaded: phone " & customer.Phone & ", terms " & customer.TermsName
customer.Phone = "555-0199"
If Not customer.Update() Then Fail customer
WScript.Echo "  updated: phone " & customer.Phone

WScript.Echo vbCrLf & "A search for bakeries"
Set query = Create("Query")
query.QueryType = 8  ' qtCustomerSearch
query.NameContains = "Bakery"
If Not query.Search() Then Fail query
Set found = Create("Customer")
found.SearchResultXML = query.ResultXML
For i = 0 To query.ResultCount - 1
    If Not found.LoadFromSearchResultXML(i) Then Fail found
    WScript.Echo "  " & found.FullName & ", phone " & found.Phone & ", owes " & found.Balance
Next

WScript.Echo vbCrLf & "An invoice"
Set invoice = Create("Invoice")
invoice.CustomerID = customer.RefID
invoice.RefNumber = "1003"
invoice.TransactionDate = DateSerial(2024, 3, 4)
invoice.ItemCount = 2
invoice.ItemName(0) = "Gardening"
invoice.ItemQuantity(0) = 2.5
invoice.ItemName(1) = "Rose"
invoice.ItemQuantity(1) = 3
invoice.ItemRate(1) = 17.25
If Not invoice.Add() Then Fail invoice
Set stored = Create("Invoice")
If Not stored.Load(invoice.RefID) Then Fail stored
WScript.Echo "  no. " & stored.RefNumber & " of " & stored.TransactionDate & " to " & stored.CustomerName
For i = 0 To stored.ItemCount - 1
    WScript.Echo "  " & stored.ItemQuantity(i) & " x " & stored.ItemName(i) & " at " & stored.ItemRate(i) & _
        " = " & stored.ItemAmount(i)
Next
WScript.Echo "  total " & stored.SubTotal

WScript.Echo vbCrLf & "Its payment"
Set payment = Create("ReceivePayment")
payment.CustomerID = customer.RefID
payment.PaymentMethodName = "Cash"
payment.TotalAmount = stored.SubTotal
payment.IsAutoApply = False
payment.AppliedToCount = 1
payment.AppliedToTxnID(0) = stored.RefID
payment.AppliedToAmount(0) = stored.SubTotal
If Not payment.Add() Then Fail payment
WScript.Echo "  received " & payment.TotalAmount & " for invoice " & payment.AppliedToRefNumber(0)
If Not stored.Load(invoice.RefID) Then Fail stored
If stored.isPaid Then WScript.Echo "  the invoice is paid"

Function Create(className)
    Dim record
    Set record = CreateObject("Quillmar." & className)
    record.QBConnectionString = WScript.Arguments(0)
    Set Create = record
End Function

Sub Fail(record)
    WScript.Echo "Failed: " & record.LastError
    WScript.Quit 1
End Sub
