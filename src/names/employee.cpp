#include "names/employee.h"

namespace quillmar {

Employee::Employee() : Record({"Employee", "ListID"}, &Employee::ParseEmployeeRet) {}

bool Employee::Add() {
    return Attempt([&] {
        const qbxml::Request request = BeginAdd();
        FillCommon(request.Body());
        if (Gender != kUnspecified) request.Body().Set("Gender", Gender == kMale ? u"Male" : u"Female");
        Write(request, Keep::InEntityAndResponseXML);
    });
}

bool Employee::Load(TextView id) {
    return Attempt([&] {
        LoadFirst(BeginQuery("ListID", id),
                  {.keep = Keep::InEntityAndResponseXML, .failure = u"Employee Object failed to load properly."});
    });
}

bool Employee::Update() {
    return Attempt([&] {
        // qbXML's modify request has no element for the gender.
        const qbxml::Request request = BeginMod();
        const qbxml::Element mod = request.Body();
        FillCommon(mod);
        mod.Set("IsActive", isActive);
        mod.Set("Phone", Phone);
        mod.Set("AccountNumber", AccountNumber);
        mod.Set("Notes", Notes);
        Write(request);
    });
}

void Employee::Reset() {
    ResetFieldsExcept();
    ForgetLoad();
    LastError = {};
}

void Employee::FillCommon(qbxml::Element employee) const {
    employee.Set("FirstName", FirstName);
    employee.Set("MiddleName", MiddleName);
    employee.Set("LastName", LastName);
    employee.Set("EmployeeAddress", Address);
    employee.Set("PrintAs", EmployeePrintAsName);
    employee.Set("AltPhone", AltPhone);
    employee.Set("Email", Email);
}

void Employee::ParseEmployeeRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("Name", EmployeeName);
    ret.Read("IsActive", isActive);
    ret.Read("FirstName", FirstName);
    ret.Read("MiddleName", MiddleName);
    ret.Read("LastName", LastName);
    ret.Read("EmployeeAddress", Address);
    ret.Read("PrintAs", EmployeePrintAsName);
    ret.Read("Phone", Phone);
    ret.Read("AltPhone", AltPhone);
    ret.Read("SSN", SSN);
    ret.Read("Email", Email);
    ret.ReadDateText("HiredDate", HireDate);
    ret.ReadDateText("ReleasedDate", ReleaseDate);
    ret.Read("AccountNumber", AccountNumber);
    ret.Read("Notes", Notes);

    std::int32_t gender = kUnspecified;
    ret.Read("Gender", qbxml::kGenders, gender);
    Gender = Narrow(gender);
}

}  // namespace quillmar
