#include "frame/custom_fields.h"

#include "platform/platform.h"

namespace quillmar {

TextView CustomFieldCollection::Find(TextView name) const {
    const auto found = values_.find(platform::FoldCase(name));
    return found == values_.end() ? TextView() : found->second;
}

void CustomFieldCollection::ReadFrom(qbxml::Node ret) {
    std::map<Text, Text> read;
    for (const qbxml::Node field : ret.Children("DataExtRet")) {
        const Text name = field["DataExtName"].Value();
        const qbxml::Node value = field["DataExtValue"];
        if (!name.empty() && value) read.emplace(platform::FoldCase(name), value.Value());
    }
    read.merge(values_);
    values_ = std::move(read);
}

}  // namespace quillmar
