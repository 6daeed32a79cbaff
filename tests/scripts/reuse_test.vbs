Dim entry, check, className, customer, other, invoice, first, id

Testing "A new name books the next entry to somebody else"
Set entry = Create("TimeTracking")
entry.DurationHours = 1
entry.ResourceName = "Hazel Moss"
Passes entry, entry.Add()
entry.ResourceName = "Fern Nursery"
Passes entry, entry.Add()
Same Stored("TimeTracking", entry.RefID).ResourceName, "Fern Nursery"

' The first check is accepted, or refused for its unknown class. Either way the next has nothing of it.
For Each className In Array("", "Nobody's")
    Testing "After Reset, a check has nothing of the one before, whose class was """ & className & """"
    Set check = Create("Check")
    check.AccountName = "Checking"
    check.ExpenseCount = 1
    check.ExpenseAccountName(0) = "Rent"
    check.ExpenseMemo(0) = "Repairs"
    check.ExpenseClassName(0) = className
    check.ExpenseAmount(0) = 400
    If className = "" Then Passes check, check.Add() Else Refused check, check.Add(), "does not exist"
    check.Reset
    check.AccountName = "Checking"
    check.ExpenseCount = 1
    check.ExpenseAccountName(0) = "Sales"
    check.ExpenseAmount(0) = 30
    Passes check, check.Add()
    Set check = Stored("Check", check.RefID)
    Same check.ExpenseAccountName(0) & "|" & check.ExpenseClassName(0) & "|" & check.ExpenseMemo(0), "Sales||"
Next

Testing "A refused update, a reload and another update do not undo somebody's change"
Set customer = Create("Customer")
Passes customer, customer.LoadByName("Alder Bakery")
id = customer.RefID
Set other = Stored("Customer", id)
other.Phone = ""
Passes other, other.Update()
customer.Notes = "Mine"
Refused customer, customer.Update(), "out of date"
Passes customer, customer.Load(id)
customer.Notes = "Mine"
Passes customer, customer.Update()
Set other = Stored("Customer", id)
Same other.Phone & "|" & other.Notes, "|Mine"

Testing "After a batch, an update writes nothing of its last invoice onto its first"
Set invoice = Create("Invoice")
invoice.CustomerName = "Alder Bakery"
invoice.ItemCount = 1
invoice.ItemName(0) = "Rose"
first = invoice.GenAddXML()
invoice.CustomerName = "Birch Books"
invoice.Memo = "For Birch"
Passes invoice, invoice.AddFromAggregate(Batch(first, invoice.GenAddXML()))
Passes invoice, invoice.Load(invoice.RefID)
Passes invoice, invoice.Update()
Set other = Stored("Invoice", invoice.RefID)
Same other.CustomerName & "|" & other.Memo, "Alder Bakery|"
