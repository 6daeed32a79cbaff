Dim record

Set record = Create("Account")
record.AccountType = 4
record.Description = "For fuel"
Set record = RoundTrip("Account", record, qtAccountSearch)
Same record.AccountType & "|" & record.Description, "4|For fuel"
record.isActive = False
Passes record, record.Update()
Same Stored("Account", record.RefID).isActive, False

Set record = Create("Class")
Passes record, record.LoadByName("Retail")
record.ParentID = record.RefID
Passes record, record.Add()
Same Stored("Class", record.RefID).FullName & "|" & record.SubLevel, "Retail:Retail|1"
RoundTrip "Class", Create("Class"), qtClass

Set record = Create("Term")
record.DueDays = 45
record.DiscountDays = 10
record.DiscountPct = 1.5
Set record = RoundTrip("Term", record, qtTerms)
Same record.DueDays & "|" & record.DiscountDays & "|" & record.DiscountPct, "45|10|1.5"

Set record = Create("DateDrivenTerm")
record.DayOfMonthDue = 28
record.DueNextMonthDays = 5
record.DiscountDayOfMonth = 12
Set record = RoundTrip("DateDrivenTerm", record, qtDateDrivenTerms)
Same record.DayOfMonthDue & "|" & record.DueNextMonthDays & "|" & record.DiscountDayOfMonth, "28|5|12"

Set record = Create("SalesTaxCode")
record.Taxable = True
Same RoundTrip("SalesTaxCode", record, qtSalesTaxCode).Taxable, True

RoundTrip "PaymentMethod", Create("PaymentMethod"), qtPaymentMethod
RoundTrip "CustomerType", Create("CustomerType"), qtCustomerType

' Names and adds the record, fetches it in each way, and gives it as a search found it.
Function RoundTrip(className, added, queryType)
    Dim name, byName
    Testing className
    Refused added, added.Add(), "You must set"
    name = "New"
    If className = "CustomerType" Then
        added.CustomerType = name
    Else
        added.Name = name
    End If
    Passes added, added.Add()
    Refused added, added.Add(), "already in use"

    Set byName = Create(className)
    Refused byName, byName.LoadByName(""), "LoadByName requires"
    Refused byName, byName.LoadByName("Unknown"), "could not be found"
    Passes byName, byName.LoadByName(name)
    Same byName.RefID, added.RefID
    CheckLoadAndReset className, added.RefID
    Set RoundTrip = Found(className, NewQuery(queryType), added.RefID)
End Function
