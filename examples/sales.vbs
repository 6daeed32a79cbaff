' Invoices, singly and in a batch, a credit memo and a sales receipt.
' Run it as: cscript //nologo sales.vbs "CONNECTION STRING"
Option Explicit

Dim invoice, memo, receipt, name, request, requests

' ItemCount comes first, and the lines are numbered from 0. A line without a rate takes its item's price.
Set invoice = Create("Invoice")
invoice.CustomerName = "Cedar Bakery"
invoice.RefNumber = "1003"
invoice.ItemCount = 2
invoice.ItemName(0) = "Gardening"
invoice.ItemQuantity(0) = 3
invoice.ItemName(1) = "Rebate"
invoice.ItemAmount(1) = -10.5
If Not invoice.Add() Then Fail invoice
WScript.Echo "Invoice " & invoice.RefNumber & " comes to " & invoice.SubTotal

' An update needs a load. It changes the header and leaves the lines.
If Not invoice.LoadByRef("1003") Then Fail invoice
invoice.Memo = "Front beds & hedge"
If Not invoice.Update() Then Fail invoice
WScript.Echo "Its memo is now: " & invoice.Memo

' A batch is one document that holds the requests of several. If one is refused, those before it stand.
For Each name In Array("Alder Bakery", "Birch Books")
    Set invoice = Create("Invoice")
    invoice.CustomerName = name
    invoice.ItemCount = 1
    invoice.ItemName(0) = "Delivery"
    request = invoice.GenAddXML()
    If request = "Error" Then Fail invoice
    requests = requests & Between(request, "<QBXMLMsgsRq onError=""stopOnError"">", "</QBXMLMsgsRq>")
Next
If Not invoice.AddFromAggregate("<?xml version=""1.0"" ?><?qbxml version=""13.0""?><QBXML>" & _
    "<QBXMLMsgsRq onError=""stopOnError"">" & requests & "</QBXMLMsgsRq></QBXML>") Then Fail invoice
WScript.Echo "The batch is written; its first invoice goes to " & invoice.CustomerName

Set memo = Create("CreditMemo")
memo.CustomerName = "Birch Books"
memo.ItemCount = 1
memo.ItemName(0) = "Rose"
memo.ItemQuantity(0) = 1
If Not memo.Add() Then Fail memo
WScript.Echo "Credited " & memo.TotalAmount & " to " & memo.CustomerName

Set receipt = Create("SalesReceipt")
receipt.CustomerName = "Alder Bakery"
receipt.PaymentMethodName = "Cash"
receipt.DepositToAccountName = "Checking"
receipt.ItemCount = 1
receipt.ItemName(0) = "Mulch"
receipt.ItemQuantity(0) = 5
If Not receipt.Add() Then Fail receipt
WScript.Echo "Sold for " & receipt.SubTotal & ", paid into " & receipt.DepositToAccountName

Function Between(text, opening, closing)
    Dim start
    start = InStr(text, opening) + Len(opening)
    Between = Mid(text, start, InStr(text, closing) - start)
End Function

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
