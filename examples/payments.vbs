' Received payments: one for a named invoice, and one that QuickBooks applies.
' Run it as: cscript //nologo payments.vbs "CONNECTION STRING"
Option Explicit

Dim invoice, payment

Set invoice = Create("Invoice")
If Not invoice.LoadByRef("1001") Then Fail invoice
WScript.Echo invoice.CustomerName & " owes " & invoice.BalanceRemaining

' A part of the invoice, with a discount.
Set payment = Create("ReceivePayment")
payment.CustomerID = invoice.CustomerID
payment.TransactionDate = DateSerial(2024, 1, 20)
payment.DepositToAccountName = "Checking"
payment.TotalAmount = 100
payment.IsAutoApply = False
payment.AppliedToCount = 1
payment.AppliedToTxnID(0) = invoice.RefID
payment.AppliedToAmount(0) = 100
payment.AppliedToDiscountAmount(0) = 3.6
If Not payment.Add() Then Fail payment
Show payment

' More than the rest: what is left over stays with the customer.
Set payment = Create("ReceivePayment")
payment.CustomerID = invoice.CustomerID
payment.TransactionDate = DateSerial(2024, 2, 10)
payment.TotalAmount = 80
payment.IsAutoApply = True
If Not payment.Add() Then Fail payment
Show payment

Sub Show(received)
    Dim i
    WScript.Echo "Received " & received.TotalAmount & " on " & received.TransactionDate & ", " & _
        received.UnusedPayment & " of it unused"
    For i = 0 To received.AppliedToCount - 1
        WScript.Echo "  " & received.AppliedToAmount(i) & " for invoice " & received.AppliedToRefNumber(i) & _
            ", which leaves " & received.AppliedToBalanceRemaining(i)
    Next
End Sub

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
