"""Which records a query selects, and how much of each it shows."""
import copy
import operator

from elements import drop, is_line, number

KEYS = ("ListID", "FullName", "TxnID", "RefNumber")
CRITERIA = {"StartsWith": str.startswith, "Contains": operator.contains, "EndsWith": str.endswith}
COMPARISONS = {"LessThanEqual": operator.le, "GreaterThanEqual": operator.ge}
# What the bounds From... and To... are held against.
BOUNDED = {"Name": "Name", "RefNumber": "RefNumber", "TxnDate": "TxnDate",
           "ModifiedDate": "TimeModified", "DeletedDate": "TimeDeleted"}


def has_key(record, key):
    return record.findtext(key.tag, "").casefold() == (key.text or "").casefold()


def is_within(record, bound):
    subject = bound.tag.removeprefix("From").removeprefix("To")
    value, limit = record.findtext(BOUNDED[subject], "").casefold(), bound.text.casefold()
    # An upper bound includes all that begins with it, as a day includes its hours.
    return value >= limit if bound.tag.startswith("From") else value[:len(limit)] <= limit


def passes(record, condition):
    tag, text = condition.tag, condition.text
    if tag.startswith(("From", "To")) and tag != "TotalBalanceFilter":
        return is_within(record, condition)
    if tag.endswith("RangeFilter"):
        return all(is_within(record, bound) for bound in condition)
    if tag.endswith(("EntityFilter", "AccountFilter")):
        return any(has_key(reference, condition[0]) for reference in record.iter() if reference.tag.endswith("Ref"))
    match tag:
        case "NameFilter" | "RefNumberFilter":
            criterion, part = condition
            return CRITERIA[criterion.text](record.findtext(part.tag, "").casefold(), part.text.casefold())
        case "TotalBalanceFilter":
            balance = number(record, "TotalBalance", record.findtext("Balance", "0"))
            return COMPARISONS[condition.findtext("Operator")](balance, number(condition, "Amount"))
        case "ActiveStatus":
            return text == "All" or (text == "ActiveOnly") == (record.findtext("IsActive") == "true")
        case "PaidStatus":
            return text == "All" or (text == "PaidOnly") == (record.findtext("IsPaid") == "true")
        case "TransactionTypeFilter":
            return condition.findtext("TxnTypeFilter") in ("All", record.findtext("TxnType"))
        case "TxnDelType" | "ListDelType":
            return record.findtext(tag) == text
    return True


def select(records, query):
    """The records that the query asks for, and the keys in it that name none."""
    keys = [key for key in query if key.tag in KEYS]
    if keys:
        unknown = [key for key in keys if not any(has_key(record, key) for record in records)]
        return [record for record in records if any(has_key(record, key) for key in keys)], unknown
    return [record for record in records if all(passes(record, condition) for condition in query)], []


def view(record, query):
    """The record without what the query does not ask for."""
    shown = copy.deepcopy(record)
    if query.findtext("IncludeLineItems") != "true":
        drop(shown, is_line)
    if query.find("OwnerID") is None:
        drop(shown, lambda element: element.tag == "DataExtRet")
    if wanted := [element.text for element in query.findall("IncludeRetElement")]:
        drop(shown, lambda element: element.tag not in wanted)
    return shown
