"""A company file in memory that answers qbXML requests, as far as Quillmar's examples and tests need.

A record is kept as its ...Ret element, and every kind is treated alike, except for its totals. The company does not
check the order of elements, and it computes no sales tax.
"""
import copy
import datetime
import itertools
import re
import xml.etree.ElementTree as ET
from pathlib import Path

import queries
from elements import child, drop, id_of, is_line, kind_of, money, number, put

TRANSACTIONS = "Check|CreditMemo|Invoice|JournalEntry|PurchaseOrder|ReceivePayment|SalesReceipt|TimeTracking"
# The kinds that a reference can name, by how its name ends. Any other reference is called after its kind.
REFERENCES = {"AccountRef": "Account", "EntityRef": "Customer|Vendor|Employee", "ItemRef": "Item.+",
              "PaymentMethodRef": "PaymentMethod", "TermsRef": ".+Terms", "VendorRef": "Vendor"}


class Status(Exception):
    """Ends a request with another status than 0."""

    def __init__(self, code, message, severity="Error"):
        super().__init__(message)
        self.attributes = {"statusCode": str(code), "statusSeverity": severity, "statusMessage": message}


def now():
    return datetime.datetime.now().astimezone().isoformat(timespec="seconds")


class Company:
    def __init__(self):
        self.records = {}  # by identifier; a deleted record leaves a TxnDeletedRet or ListDeletedRet in its place
        self.serials = itertools.count(1)
        for add in ET.parse(Path(__file__).with_name("seed.xml")).getroot():
            self.add(add)

    def answer(self, document):
        """The text of the answer to a document of requests."""
        requests = ET.fromstring(document).find("QBXMLMsgsRq")
        root = ET.Element("QBXML")
        responses = ET.SubElement(root, "QBXMLMsgsRs")
        has_stopped = False
        for request in requests:
            response = ET.SubElement(responses, request.tag.removesuffix("Rq") + "Rs",
                                     statusCode="0", statusSeverity="Info", statusMessage="Status OK")
            if "requestID" in request.attrib:
                response.set("requestID", request.get("requestID"))
            try:
                if has_stopped:
                    raise Status(3231, "The request has not been processed.")
                self.carry_out(request, response)
            except Status as status:
                response.attrib.update(status.attributes)
                has_stopped = response.get("statusSeverity") == "Error" and requests.get("onError") == "stopOnError"
        ET.indent(root, "")
        return '<?xml version="1.0" ?>\n' + ET.tostring(root, "us-ascii").decode().replace("\r", "&#13;")

    def carry_out(self, request, response):
        match re.fullmatch("(.+)(Query|Add|Mod|Del)Rq", request.tag).groups():
            case "Host", "Query":
                host = put(ET.SubElement(response, "HostRet"), ProductName="Stand-in Company")
                for version in ("1.1", "6.0", "13.0"):
                    ET.SubElement(host, "SupportedQBXMLVersion").text = version
            case "DataExt", _:
                self.change_custom_field(request[0])
            case kind, "Query":
                self.query(kind, request, response)
            case _, "Add":
                response.append(copy.deepcopy(self.add(request[0])))
            case _, "Mod":
                response.append(copy.deepcopy(self.modify(request[0])))
            case family, "Del":
                self.delete(family, request, response)

    # Finding records

    def all(self, kinds):
        return [record for record in self.records.values() if re.fullmatch(kinds, kind_of(record))]

    def find(self, kinds, reference, code=3120):
        """The record that an element names: by identifier if it has one, or else by full name."""
        key = next((key for tag in ("ListID", "TxnID", "FullName") for key in reference.findall(tag)), None)
        for record in self.all(kinds):
            if key is not None and queries.has_key(record, key):
                return record
        raise Status(code, f'{reference.tag} names "{"" if key is None else key.text or ""}", which does not exist.')

    def query(self, kind, query, response):
        if kind == "Transaction":
            records = [put(ET.Element("TransactionRet"), TxnType=kind_of(record), TxnID=id_of(record),
                           **{tag: record.findtext(tag) for tag in ("TimeModified", "TxnDate", "RefNumber")})
                       for record in self.all(TRANSACTIONS) if kind_of(record) != "TimeTracking"]
        else:
            records = self.all("Item.+" if kind == "Item" else kind)
        found, unknown = queries.select(records, query)
        response.extend([queries.view(record, query) for record in found])
        if unknown:
            raise Status(500, f'"{unknown[0].text or ""}" could not be found.', "Warn")
        if not found:
            raise Status(1, "The query found no matching object.", "Info")

    # Changing records: each change is made on a copy, so that a refused request leaves no trace.

    def add(self, add):
        kind = add.tag.removesuffix("Add")
        record = ET.Element(kind + "Ret")
        if re.fullmatch(TRANSACTIONS, kind):
            put(record, TxnID=f"{next(self.serials):X}-2000", TimeCreated=now(), TxnDate=datetime.date.today())
        else:
            put(record, ListID=f"8000{next(self.serials):04X}-1000", TimeCreated=now(), IsActive=True)
        return self.store(record, add)

    def modify(self, mod):
        record = self.find(mod.tag.removesuffix("Mod"), mod)
        if mod.findtext("EditSequence") != record.findtext("EditSequence"):
            raise Status(3200, "The edit sequence is out of date.")
        return self.store(copy.deepcopy(record), mod)

    def delete(self, family, request, response):
        kind = request.findtext(family + "DelType")
        record = self.find(kind, request)
        facts = {family + "DelType": kind, family + "ID": id_of(record), "TimeDeleted": now()}
        put(response, **facts)
        self.records[id_of(record)] = put(ET.Element(family + "DeletedRet"), **facts,
                                          TimeCreated=record.findtext("TimeCreated"))

    def change_custom_field(self, change):
        record = self.find(change.findtext("ListDataExtType"), change.find("ListObjRef"))
        name, value = change.findtext("DataExtName"), change.findtext("DataExtValue")
        drop(record, lambda element: element.findtext("DataExtName") == name)
        if value:
            put(ET.SubElement(record, "DataExtRet"), OwnerID=0, DataExtName=name, DataExtValue=value)

    def store(self, record, changes):
        self.merge(record, changes)
        put(record, TimeModified=now(), EditSequence=number(record, "EditSequence") + 1)
        if record.find("ListID") is None:
            self.total(record)
        else:
            self.name(record)
        self.records[id_of(record)] = record
        self.balance_customers()
        return record

    def merge(self, target, changes):
        """An empty element clears its field and a missing one leaves it. Lines that are not named go."""
        old_lines = {line.findtext("TxnLineID"): line for line in target if is_line(line)}
        if any(map(is_line, changes)):
            drop(target, is_line)
        for change in changes:
            if is_line(change):
                target.append(self.changed_line(change, old_lines))
            elif not "".join(change.itertext()).strip():
                drop(target, lambda element, tag=change.tag: element.tag == tag)
            elif change.tag.endswith("Ref"):
                self.refer(target, change)
            elif len(change):
                self.merge(child(target, change.tag.removesuffix("Mod")), change)
            else:
                put(target, **{change.tag: change.text})

    def changed_line(self, change, old_lines):
        line_id = change.findtext("TxnLineID", "-1")
        if line_id == "-1":
            line, line_id = ET.Element(re.sub("(Add|Mod)$", "Ret", change.tag)), f"{next(self.serials):X}-3000"
        elif (line := old_lines.get(line_id)) is None:
            raise Status(3120, f'There is no line "{line_id}".')
        self.merge(line, change)
        return put(line, TxnLineID=line_id)

    def refer(self, target, reference):
        """Stores a reference with both its halves."""
        kinds = next((kinds for end, kinds in REFERENCES.items() if reference.tag.endswith(end)),
                     kind_of(target) if reference.tag == "ParentRef" else reference.tag.removesuffix("Ref"))
        record = self.find(kinds, reference, code=3140)
        put(child(target, reference.tag), ListID=id_of(record), FullName=record.findtext("FullName"))

    # What the company works out by itself

    def name(self, record):
        if kind_of(record) == "Employee":
            put(record, Name=" ".join(filter(None, map(record.findtext, ("FirstName", "LastName")))))
        full_name = ":".join(filter(None, map(record.findtext, ("ParentRef/FullName", "Name"))))
        put(record, FullName=full_name, Sublevel=full_name.count(":"))
        for other in self.all(kind_of(record)):
            if id_of(other) != id_of(record) and queries.has_key(other, record.find("FullName")):
                raise Status(3100, f'The name "{full_name}" is already in use.')

    def total(self, record):
        total = money(0)
        for line in filter(is_line, record):
            if line.find("ItemRef") is not None and line.find("Amount") is None:
                self.price(line, total)
            total += number(line, "Amount")
        match kind_of(record):
            case "Invoice":
                self.settle(put(record, Subtotal=total, SalesTaxTotal=money(0)), 0)
            case "CreditMemo":
                put(record, Subtotal=total, SalesTaxTotal=money(0), TotalAmount=total, CreditRemaining=total)
            case "SalesReceipt":
                put(record, Subtotal=total, SalesTaxTotal=money(0), TotalAmount=total)
            case "PurchaseOrder":
                put(record, TotalAmount=total)
            case "Check":
                put(record, Amount=total)
            case "ReceivePayment":
                self.apply(record)
            case "JournalEntry":
                if 2 * sum(number(line, "Amount") for line in record.findall("JournalDebitLine")) != total:
                    raise Status(3180, "The transaction is not in balance.")

    def price(self, line, total_above):
        """Gives an item line its amount, by the item's price if it has no rate of its own."""
        if line.find("RatePercent") is not None:
            amount = total_above * number(line, "RatePercent") / 100
        else:
            if line.find("Rate") is None and line.find("Cost") is None:
                item = self.find("Item.+", line.find("ItemRef"))
                put(line, Rate=item.findtext(".//Price") or item.findtext(".//SalesPrice"))
            amount = number(line, "Quantity", 1) * (number(line, "Rate") + number(line, "Cost"))
        put(line, Amount=money(amount))

    def apply(self, payment):
        """Applies a payment to the invoices that it names, or to its customer's open ones."""
        unused = number(payment, "TotalAmount")
        if payment.findtext("IsAutoApply") == "true":
            for invoice in self.all("Invoice"):
                share = min(unused, number(invoice, "BalanceRemaining"))
                if share > 0 and invoice.findtext("CustomerRef/ListID") == payment.findtext("CustomerRef/ListID"):
                    put(ET.SubElement(payment, "AppliedToTxnRet"), TxnID=id_of(invoice), PaymentAmount=share)
                    unused -= share
        lines = payment.findall("AppliedToTxnRet")
        for line, invoice in [(line, self.find("Invoice", line)) for line in lines]:
            paid = number(line, "PaymentAmount")
            self.settle(invoice, paid + number(line, "DiscountAmount"))
            put(invoice, EditSequence=number(invoice, "EditSequence") + 1)
            drop(line, lambda element: element.tag in ("PaymentAmount", "TxnLineID"))
            put(line, TxnType="Invoice", Amount=money(paid),
                **{tag: invoice.findtext(tag) for tag in ("TxnDate", "RefNumber", "BalanceRemaining")})
        put(payment, UnusedPayment=money(number(payment, "TotalAmount") - sum(number(x, "Amount") for x in lines)))

    @staticmethod
    def settle(invoice, amount):
        applied = number(invoice, "AppliedAmount") - amount
        remaining = number(invoice, "Subtotal") + applied
        put(invoice, AppliedAmount=money(applied), BalanceRemaining=money(remaining), IsPaid=remaining == 0)

    def balance_customers(self):
        transactions = self.all("Invoice|CreditMemo|ReceivePayment")
        for customer in self.all("Customer"):
            own = [each for each in transactions if each.findtext("CustomerRef/ListID") == id_of(customer)]
            owed = sum(number(each, "BalanceRemaining") for each in own)
            credited = sum(number(each, "CreditRemaining") + number(each, "UnusedPayment") for each in own)
            put(customer, Balance=money(owed - credited), TotalBalance=money(owed - credited))
