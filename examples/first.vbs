Set customer = CreateObject("Quillmar.Customer")
customer.QBConnectionString = WScript.Arguments(0)  ' such as "HOST=books PORT=2080 QBXMLVERSION=13.0"
customer.CustomerName = "Maple Cafe"
customer.Phone = "555-0142"
If customer.Add() Then
    WScript.Echo "Added " & customer.FullName & " as " & customer.RefID
Else
    WScript.Echo "Not added: " & customer.LastError
End If
