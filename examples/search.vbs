' Searches, items and deleted records.
' Run it as: cscript //nologo search.vbs "CONNECTION STRING"
Option Explicit

Const qtInvoiceSearch = 14, qtItemSearch = 15, qtDeletedItems = 38, psUnpaid = 3, ditCustomer = 4
Dim query, invoice, item, customer, deleted, i

' A search gives a text. The class of its kind loads the records from it, without asking QuickBooks again.
Set query = Create("Query")
query.QueryType = qtInvoiceSearch
query.PaidStatus = psUnpaid
query.TransactionDateStart = DateSerial(2024, 1, 1)
If Not query.Search() Then Fail query
Set invoice = Create("Invoice")
invoice.SearchResultXML = query.ResultXML
For i = 0 To query.ResultCount - 1
    If Not invoice.LoadFromSearchResultXML(i) Then Fail invoice
    WScript.Echo "Invoice " & invoice.RefNumber & ": " & invoice.CustomerName & " owes " & invoice.BalanceRemaining
Next

Set item = Create("Item")
item.itemtype = "0"  ' a service
item.Name = "Rose pruning"
item.Description = "Pruning, by the plant"
item.Price = 6
item.AccountName = "Sales"
If Not item.Add() Then Fail item

' A record from a search can be updated like any other that was loaded.
Set query = Create("Query")
query.QueryType = qtItemSearch
query.NameStartsWith = "Rose"
If Not query.Search() Then Fail query
item.SearchResultXML = query.ResultXML
For i = 0 To query.ResultCount - 1
    If Not item.LoadFromSearchResultXML(i) Then Fail item
    item.Price = item.Price + 1
    If Not item.Update() Then Fail item
    WScript.Echo item.Name & " (" & item.Description & ") now costs " & item.Price
Next

Set customer = Create("Customer")
If Not customer.LoadByName("Cedar Bakery") Then Fail customer
If Not customer.Delete() Then Fail customer

' DeletedItem reads the deleted records of any list, and DeletedTrans those of transactions.
Set query = Create("Query")
query.QueryType = qtDeletedItems
query.DelItemType = ditCustomer
If Not query.Search() Then Fail query
Set deleted = Create("DeletedItem")
deleted.SearchResultXML = query.ResultXML
For i = 0 To query.ResultCount - 1
    If Not deleted.LoadFromSearchResultXML(i) Then Fail deleted
    WScript.Echo "Deleted customer " & deleted.RefID
Next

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
