"""Small conveniences for reading and changing qbXML elements."""
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_UP, Decimal


def kind_of(record):
    """'Customer' for a CustomerRet."""
    return record.tag.removesuffix("Ret")


def id_of(record):
    return record.findtext("ListID") or record.findtext("TxnID")


def is_line(element):
    """Whether it is a line of a transaction, in a request or in a record."""
    return element.tag.endswith(("LineAdd", "LineMod", "LineRet", "Line", "AppliedToTxnAdd", "AppliedToTxnRet"))


def number(element, path, default=0):
    return Decimal(element.findtext(path) or default)


def money(amount):
    return Decimal(amount).quantize(Decimal("0.01"), ROUND_HALF_UP)


def child(parent, tag):
    """The child of that name, which is created if need be."""
    found = parent.find(tag)
    return ET.SubElement(parent, tag) if found is None else found


def put(parent, **values):
    """Sets the texts of the named children, passing over values that are None. Returns the parent."""
    for tag, value in values.items():
        if value is not None:
            child(parent, tag).text = str(value).lower() if isinstance(value, bool) else str(value)
    return parent


def drop(parent, is_unwanted):
    parent[:] = [element for element in parent if not is_unwanted(element)]
