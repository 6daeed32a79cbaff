Dim order, fromAnswer, check, entry, good, refNumber, id, index

Testing "PurchaseOrder"
Set order = Create("PurchaseOrder")
Refused order, order.Add(), "Vendor reference"
refNumber = "PO-1"
order.VendorName = "Fern Nursery"
order.RefNumber = refNumber
order.ItemCount = 2
For index = 0 To 1
    order.ItemName(index) = "Rose"
    order.ItemQuantity(index) = 5 - 6 * index
    order.ItemRate(index) = 11
Next
Passes order, order.Add()
id = order.RefID
CheckLoadAndReset "PurchaseOrder", id

' There is no search for orders, but the answer to an add serves as a result.
Set fromAnswer = Create("PurchaseOrder")
fromAnswer.SearchResultXML = order.QBEntityXML
Refused fromAnswer, fromAnswer.LoadFromSearchResultXML(1), "out of range"
Passes fromAnswer, fromAnswer.LoadFromSearchResultXML(0)
fromAnswer.ItemDescription(1) = "Sent back"
Passes fromAnswer, fromAnswer.Update()
fromAnswer.Memo = "Urgent"
Passes fromAnswer, fromAnswer.Update()
Passes order, order.LoadByRef(refNumber)
Same order.Memo & "|" & order.ItemCount & "|" & order.ItemDescription(1) & "|" & order.ItemAmount(1), _
    "Urgent|2|Sent back|-11"
Same order.ItemLineID(1), fromAnswer.ItemLineID(1)

Testing "Check: adding the same object again does not double its lines"
Set check = Create("Check")
check.AccountName = "Checking"
check.ExpenseCount = 1
check.ExpenseAccountName(0) = "Rent"
check.ExpenseAmount(0) = 400
check.ItemCount = 1
check.ItemName(0) = "Mulch"
check.ItemQuantity(0) = 3
check.ItemCost(0) = 4.75
good = check.GenAddXML()
Passes check, check.Add()
id = check.RefID
Passes check, check.Add()
Same check.Amount & "|" & check.ExpenseCount & "|" & check.ItemCount, "414.25|1|1"
CheckLoadAndReset "Check", id
Same Stored("Check", id).ItemAmount(0), 14.25
Same Found("Check", NewQuery(qtCheckSearch), id).ExpenseAmount(0), 400

Testing "Check.Delete with a variable, without an argument, and with a literal"
Passes check, check.Delete(id)
Refused check, check.Load(id), "could not be found"
Same CountOf(qtCheckSearch), 1
Passes check, check.Delete()
Same CountOf(qtCheckSearch), 0
Refused check, check.Delete("no-such-id"), "no-such-id"
check.Reset
Refused check, check.Delete(), "You must either load"

Testing "Check: a batch"
CheckBatch check, qtCheckSearch, good, Replace(good, "Checking", "Savings")
Same check.Amount & "|" & check.ExpenseCount, "414.25|1"

Testing "JournalEntry"
Set entry = Create("JournalEntry")
refNumber = "J-1"
entry.RefNumber = refNumber
entry.DebitLineCount = 1
entry.DebitAccountName(0) = "Rent"
entry.DebitAmount(0) = 0.3
entry.CreditLineCount = 2
entry.CreditAccountName(0) = "Checking"
entry.CreditAmount(0) = 0.1
entry.CreditAccountName(1) = "Sales"
Refused entry, entry.Add(), "not in balance"
entry.CreditAmount(1) = 0.3 - 0.1
Passes entry, entry.Add()
id = entry.RefID
CheckLoadAndReset "JournalEntry", id
Set entry = Found("JournalEntry", NewQuery(qtJournalEntrySearch), id)
Passes entry, entry.LoadByName(refNumber)
Same entry.DebitLineCount & "|" & entry.CreditLineCount & "|" & entry.CreditAmount(1), "1|2|0.2"
Refused entry, entry.LoadByName("J-2"), "could not be found"
