' Accounts and the simple lists: classes, terms, tax codes, payment methods and customer types.
' Run it as: cscript //nologo lists.vbs "CONNECTION STRING"
Option Explicit

Dim rent, account, trade, term, monthly, taxCode, method, customerType

' A sub-account names its parent by identifier.
Set rent = Create("Account")
If Not rent.LoadByName("Rent") Then Fail rent
Set account = Create("Account")
account.Name = "Greenhouse"
account.AccountType = 6  ' atExpense
account.ParentID = rent.RefID
If Not account.Add() Then Fail account

' Of these lists only accounts can be updated, and only after a load.
If Not account.Load(account.RefID) Then Fail account
account.Description = "The greenhouse on Mill Lane"
If Not account.Update() Then Fail account
WScript.Echo "Account " & account.FullName & ": " & account.Description

Set trade = Create("Class")
trade.Name = "Wholesale"
If Not trade.Add() Then Fail trade
WScript.Echo "Class " & trade.FullName

Set term = Create("Term")
term.Name = "2% 10 Net 30"
term.DueDays = 30
term.DiscountDays = 10
term.DiscountPct = 2
If Not term.Add() Then Fail term
WScript.Echo "Terms " & term.Name & ": due in " & term.DueDays & " days"

Set monthly = Create("DateDrivenTerm")
If Not monthly.LoadByName("By the 15th") Then Fail monthly
WScript.Echo "Terms " & monthly.Name & ": due on day " & monthly.DayOfMonthDue

Set taxCode = Create("SalesTaxCode")
taxCode.Name = "Tax"
taxCode.Desc = "Taxable sales"
taxCode.Taxable = True
If Not taxCode.Add() Then Fail taxCode
WScript.Echo "Tax code " & taxCode.Name & ": " & taxCode.Desc

Set customerType = Create("CustomerType")
customerType.CustomerType = "Commercial"
If Not customerType.Add() Then Fail customerType
WScript.Echo "Customer type " & customerType.CustomerType

' What QuickBooks refuses comes back as False, with its words in LastError.
Set method = Create("PaymentMethod")
method.Name = "Cash"
If Not method.Add() Then WScript.Echo "Payment method not added: " & method.LastError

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
