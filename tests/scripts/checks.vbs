' What the test scripts share; it is put in front of each. The first check that fails ends the script.
Option Explicit

Const qtAccountSearch = 1, qtCheckSearch = 5, qtClass = 6, qtCreditMemoSearch = 7, qtCustomerSearch = 8
Const qtCustomerType = 9, qtEmployeeSearch = 11, qtInvoiceSearch = 14, qtItemSearch = 15, qtJournalEntrySearch = 17
Const qtPaymentMethod = 20, qtReceivePaymentSearch = 24, qtSalesReceiptSearch = 26, qtSalesTaxCode = 28
Const qtTimeTrackingSearch = 30, qtVendorSearch = 32, qtTerms = 34, qtDeletedTransactions = 35
Const qtDateDrivenTerms = 36, qtTransactions = 37, qtDeletedItems = 38

Dim currentCase

' Names what the following checks are about.
Sub Testing(name)
    currentCase = name
    WScript.Echo name
End Sub

Sub Fail(message)
    WScript.Echo "FAILED: " & currentCase & ": " & message
    WScript.Quit 1
End Sub

Sub Same(actual, expected)
    If CStr(actual) <> CStr(expected) Then Fail "got """ & actual & """ instead of """ & expected & """"
End Sub

' The result of one of the record's operations must be True.
Sub Passes(record, result)
    If Not result Then Fail record.LastError
End Sub

' The result must be False, and LastError must hold the words.
Sub Refused(record, result, words)
    If result Then Fail "succeeded instead of failing with """ & words & """"
    If InStr(record.LastError, words) = 0 Then Fail "failed with """ & record.LastError & """, not """ & words & """"
End Sub

Function Create(className)
    Dim record
    Set record = CreateObject("Quillmar." & className)
    record.QBConnectionString = WScript.Arguments(0)
    Set Create = record
End Function

' A new object with the record as the company holds it.
Function Stored(className, id)
    Dim record
    Set record = Create(className)
    Passes record, record.Load(id)
    Set Stored = record
End Function

Function NewQuery(queryType)
    Dim query
    Set query = Create("Query")
    query.QueryType = queryType
    Set NewQuery = query
End Function

' Runs the query, which must find the record with this identifier, and gives a new object that has loaded it from
' the result. On the way the class must refuse bad indexes and a result of another kind, and keep its record.
Function Found(className, query, id)
    Dim record, host, index
    Passes query, query.Search()
    Set record = Create(className)
    record.SearchResultXML = query.ResultXML
    For index = 0 To query.ResultCount - 1
        Passes record, record.LoadFromSearchResultXML(index)
        If record.RefID = id Then Exit For
    Next
    Refused record, record.LoadFromSearchResultXML(-1), "out of range"
    Refused record, record.LoadFromSearchResultXML(query.ResultCount), "out of range"
    Set host = Create("QBHost")
    Passes host, host.Load()
    record.SearchResultXML = host.ResponseXML
    Refused record, record.LoadFromSearchResultXML(0), "another kind"
    Same record.RefID, id
    Set Found = record
End Function

' What every record class does with a record that has been added: load it, refuse an unknown identifier, and forget it.
Sub CheckLoadAndReset(className, id)
    Dim record
    Set record = Stored(className, id)
    Refused record, record.Load("no-such-id"), "could not be found"
    Same record.RefID, id
    record.Reset
    Same record.RefID, ""
End Sub

' One document with the requests of two that GenAddXML gave.
Function Batch(first, second)
    Dim start
    start = InStr(InStr(second, "<QBXMLMsgsRq"), second, ">") + 1
    Batch = Left(first, InStr(first, "</QBXMLMsgsRq>") - 1) & Mid(second, start)
End Function

' How many records of the type a search without filters finds.
Function CountOf(queryType)
    Dim query
    Set query = NewQuery(queryType)
    Passes query, query.Search()
    CountOf = query.ResultCount
End Function

' Sends a batch of two good requests, and one in which a bad request follows the first and stops the rest.
Sub CheckBatch(record, queryType, good, bad)
    Dim before, requests
    before = CountOf(queryType)
    requests = Batch(good, good)
    Passes record, record.AddFromAggregate(requests)
    Refused record, record.AddFromAggregate(Batch(Batch(good, bad), good)), "does not exist"
    Same CountOf(queryType), before + 3
End Sub
