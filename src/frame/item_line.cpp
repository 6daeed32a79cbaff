#include "frame/item_line.h"

#include <string>

namespace quillmar {

void RequireLines(const Lines<ItemLine>& lines) {
    Require(lines.Count() > 0, u"You must set the item count before calling the add method");
}

void FillLineAdds(qbxml::Element add, std::string_view kind, const Lines<ItemLine>& lines) {
    const std::string name = std::string(kind) + "LineAdd";
    for (const ItemLine& line : lines.Counted()) {
        const qbxml::Element lineAdd = add.Append(name);
        lineAdd.SetIfAny("ItemRef", line.Item);
        lineAdd.SetIfAny("Desc", line.Description);
        lineAdd.SetIfNotZero("Quantity", line.Quantity);
        lineAdd.SetIfNotZero("Rate", line.Rate);
        lineAdd.SetIfNotZero("RatePercent", line.RatePercent);
        lineAdd.SetIfAny("ClassRef", line.Class);
        lineAdd.SetIfNotZero("Amount", line.Amount);
        lineAdd.SetIfDate("ServiceDate", line.ServiceDate);
        lineAdd.SetIfAny("SalesTaxCodeRef", line.TaxCode);
    }
}

std::vector<qbxml::Node> ItemLinesOf(qbxml::Node ret, std::string_view itemLine, std::string_view groupLine) {
    std::vector<qbxml::Node> lines;
    for (const qbxml::Node child : ret.Children()) {
        if (child.Is(itemLine)) lines.push_back(child);
        if (child.Is(groupLine)) lines.emplace_back();
    }
    return lines;
}

void ReadItemLine(qbxml::Node ret, ItemLine& line) {
    ret.Read("ItemRef", line.Item);
    ret.Read("Desc", line.Description);
    ret.Read("Quantity", line.Quantity);
    ret.Read("Rate", line.Rate);
    ret.Read("ClassRef", line.Class);
    ret.Read("Amount", line.Amount);
    ret.ReadDateText("ServiceDate", line.ServiceDate);
    ret.Read("SalesTaxCodeRef", line.TaxCode);
}

}  // namespace quillmar
