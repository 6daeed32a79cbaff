' Customers, vendors, employees and their time.
' Run it as: cscript //nologo names.vbs "CONNECTION STRING"
Option Explicit

Dim job, vendor, employee, entry

' A job is a customer with a parent.
Set job = Create("Customer")
job.CustomerName = "Roof garden"
job.ParentName = "Birch Books"
job.ShipAddressLine1 = "12 Mill Lane"
job.ShipAddressCity = "Springfield"
If Not job.Add() Then Fail job

' A custom field is written by itself, and comes back with the next load.
If Not job.Load(job.RefID) Then Fail job
If Not job.UpdateCustomField("Gate code", "4711") Then Fail job
If Not job.Load(job.RefID) Then Fail job
WScript.Echo job.FullName & " at " & job.ShipAddressLine1 & ", gate code " & job.DataExt("Gate code")

Set vendor = Create("Vendor")
If Not vendor.LoadByName("Fern Nursery") Then Fail vendor
vendor.TermsName = "Net 30"
vendor.CreditLimit = 2500
If Not vendor.Update() Then Fail vendor
WScript.Echo vendor.VendorName & " gives " & vendor.TermsName & " up to " & vendor.CreditLimit

Set employee = Create("Employee")
employee.FirstName = "Rowan"
employee.LastName = "Reed"
If Not employee.Add() Then Fail employee
WScript.Echo "Hired " & employee.EmployeeName

Set entry = Create("TimeTracking")
entry.ResourceID = employee.RefID
entry.CustomerID = job.RefID
entry.ServiceItemName = "Gardening"
entry.TransactionDate = DateSerial(2024, 3, 4)
entry.DurationHours = 1
entry.DurationMinutes = 30
entry.isBillable = True
If Not entry.Add() Then Fail entry
WScript.Echo entry.ResourceName & " worked " & entry.DurationHours & " h " & entry.DurationMinutes & " min for " & _
    entry.CustomerName & " on " & entry.TransactionDate
If Not entry.Delete() Then Fail entry
WScript.Echo "The entry is deleted"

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
