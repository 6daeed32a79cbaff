#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/lines.h"
#include "qbxml/document.h"
#include "qbxml/request.h"

namespace quillmar {

/// A line of an invoice, a credit memo, a sales receipt or a purchase order.
struct ItemLine {
    qbxml::Reference Item;
    qbxml::Reference Class;
    qbxml::Reference TaxCode;
    qbxml::Reference Group;  ///< Only held for the caller: never sent and never read.
    Text Description;
    Text ServiceDate;
    double Quantity = 0;
    double Rate = 0;
    double RatePercent = 0;  ///< Only an invoice's lines have one.
    double Amount = 0;
    std::int16_t TypeID = 0;  ///< Only an invoice's lines have one.
};

/// Fails unless there are lines to add.
void RequireLines(const Lines<ItemLine>& lines);

/// Appends the lines to the add request of a kind such as "Invoice", each with what is not empty or 0.
void FillLineAdds(qbxml::Element add, std::string_view kind, const Lines<ItemLine>& lines);

/// A record's item lines and group lines in their order, given the name of the one and of the other.
/// A group line is an absent node: it takes up a place, and nothing of it is read.
std::vector<qbxml::Node> ItemLinesOf(qbxml::Node ret, std::string_view itemLine, std::string_view groupLine);

/// Copies what the lines of all four kinds have.
void ReadItemLine(qbxml::Node ret, ItemLine& line);

}  // namespace quillmar
