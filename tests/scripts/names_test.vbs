Dim customer, stale, vendor, employee, entry, query, deleted, name, field, value, id

Testing "Customer"
name = "Caf" & Chr(233) & " <" & Chr(128) & "> & ""Sons"" | Co"  ' an accent and the euro sign
Set customer = Create("Customer")
customer.CustomerName = name
customer.Fax = "555-0300"
customer.Notes = "One" & vbCrLf & "Two"
customer.CreditLimit = 1.005
Passes customer, customer.Add()
id = customer.RefID
Refused customer, customer.Update(), "must first load"
CheckLoadAndReset "Customer", id
Passes customer, customer.LoadByName(name)
Same customer.FullName & "|" & customer.Notes & "|" & customer.CreditLimit, name & "|One" & vbCrLf & "Two|1.01"

Testing "Customer: an update from a search result, and one that comes too late"
Set stale = Stored("Customer", id)
Set customer = Found("Customer", NewQuery(qtCustomerSearch), id)
customer.Notes = ""
Passes customer, customer.Update()
customer.Phone = "555-0301"
Passes customer, customer.Update()
stale.Phone = "555-0302"
Refused stale, stale.Update(), "out of date"
Same stale.Phone, "555-0302"
Set customer = Stored("Customer", id)
Same customer.Phone & "|" & customer.Fax & "|" & customer.Notes, "555-0301|555-0300|"

Testing "Customer: custom fields"
field = "Gate"
For Each value In Array("north", "", "south")
    Passes customer, customer.UpdateCustomField(field, value)
    Same Stored("Customer", id).DataExt(field), value
Next

Testing "Customer: the next one loaded inherits nothing"
Passes customer, customer.Load(id)
Passes customer, customer.LoadByName("Birch Books")
Passes customer, customer.Update()
Same Stored("Customer", customer.RefID).Fax & customer.DataExt("Gate"), ""

Testing "Customer.Delete and DeletedItem"
Passes customer, customer.Load(id)
Passes customer, customer.Delete()
Refused customer, customer.Load(id), "could not be found"
Set query = NewQuery(qtDeletedItems)
query.DelItemType = 4  ' ditCustomer
CheckDeleted "DeletedItem"

Testing "Vendor"
Set vendor = Create("Vendor")
name = "Ivy Tools"
vendor.VendorName = name
vendor.is1099 = True
Passes vendor, vendor.Add()
id = vendor.RefID
CheckLoadAndReset "Vendor", id
Set vendor = Found("Vendor", NewQuery(qtVendorSearch), id)
vendor.AddressCity = "Springfield"
Passes vendor, vendor.Update()
Set vendor = Create("Vendor")
Passes vendor, vendor.LoadByName(name)
Same vendor.AddressCity & "|" & vendor.is1099, "Springfield|True"

Testing "Employee"
Set employee = Create("Employee")
employee.FirstName = "Rowan"
employee.Gender = 2  ' Female
Passes employee, employee.Add()
id = employee.RefID
CheckLoadAndReset "Employee", id
Set employee = Found("Employee", NewQuery(qtEmployeeSearch), id)
employee.LastName = "Reed"
Passes employee, employee.Update()
Set employee = Stored("Employee", id)
Same employee.EmployeeName & "|" & employee.Gender, "Rowan Reed|2"

Testing "TimeTracking"
Set entry = Create("TimeTracking")
entry.ResourceName = "Rowan Reed"
Refused entry, entry.Add(), "duration"
value = DateSerial(2024, 2, 29)
entry.TransactionDate = value
entry.DurationMinutes = 45
entry.isBillable = True
Passes entry, entry.Add()
id = entry.RefID
CheckLoadAndReset "TimeTracking", id
Set query = NewQuery(qtTimeTrackingSearch)
query.EntityID = employee.RefID
Set entry = Found("TimeTracking", query, id)
Same entry.TransactionDate & "|" & entry.DurationMinutes & "|" & entry.isBillable, "2/29/2024|45|True"

Testing "TimeTracking.Delete and DeletedTrans"
Passes entry, entry.Delete()
Refused entry, entry.Delete(), "does not exist"
Set query = NewQuery(qtDeletedTransactions)
query.DelTransType = 21  ' tdtTimeTracking
CheckDeleted "DeletedTrans"

Sub CheckDeleted(className)
    Set deleted = Found(className, query, id)
    Same Year(CDate(deleted.DeletedDate)) >= 2024, True
    deleted.Reset
    Same deleted.RefID & deleted.DeletedDate, ""
End Sub
