' A purchase order, a check and a journal entry.
' Run it as: cscript //nologo purchases.vbs "CONNECTION STRING"
Option Explicit

Dim order, check, entry

Set order = Create("PurchaseOrder")
order.VendorName = "Fern Nursery"
order.RefNumber = "PO-7"
order.ItemCount = 1
order.ItemName(0) = "Rose"
order.ItemQuantity(0) = 20
order.ItemRate(0) = 11
If Not order.Add() Then Fail order

' Unlike that of a sale, an order's update sends the lines too, each with its amount.
If Not order.LoadByRef("PO-7") Then Fail order
order.ItemQuantity(0) = 30
order.ItemAmount(0) = 330
If Not order.Update() Then Fail order
WScript.Echo "Ordered " & order.ItemQuantity(0) & " x " & order.ItemName(0) & " from " & order.VendorName

' A check has lines of expenses and lines of items, and its amount is their sum.
Set check = Create("Check")
check.AccountName = "Checking"
check.PayeeName = "Fern Nursery"
check.RefNumber = "501"
check.ExpenseCount = 1
check.ExpenseAccountName(0) = "Rent"
check.ExpenseAmount(0) = 400
check.ItemCount = 1
check.ItemName(0) = "Mulch"
check.ItemQuantity(0) = 10
check.ItemCost(0) = 4.75
If Not check.Add() Then Fail check
WScript.Echo "Check " & check.RefNumber & " pays " & check.Amount & " to " & check.PayeeName
If Not check.Delete() Then Fail check
WScript.Echo "The check is deleted"

Set entry = Create("JournalEntry")
entry.RefNumber = "J-1"
entry.DebitLineCount = 1
entry.DebitAccountName(0) = "Rent"
entry.DebitAmount(0) = 400
entry.CreditLineCount = 1
entry.CreditAccountName(0) = "Checking"
entry.CreditAmount(0) = 400
If Not entry.Add() Then Fail entry
WScript.Echo "Entry " & entry.RefNumber & " moves " & entry.DebitAmount(0) & " from " & entry.CreditAccountName(0) & _
    " to " & entry.DebitAccountName(0)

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
