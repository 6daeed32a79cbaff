#include "lists/class.h"

namespace quillmar {

Class::Class()
    : ListRecord({.name = "Class", .loadFailure = u"Class Object failed to load properly."}, &Class::ParseClassRet) {}

void Class::Reset() { ResetFieldsExcept(&Class::FullName); }

void Class::FillAdd(qbxml::Element add) const { add["ParentRef"].SetIfAny("ListID", ParentID); }

void Class::ParseClassRet(qbxml::Node ret) {
    ReadListFields(ret);
    ret.Read("FullName", FullName);
    ret["ParentRef"].Read("ListID", ParentID);
    ret.Read("Sublevel", SubLevel);
}

}  // namespace quillmar
