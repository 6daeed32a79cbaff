#pragma once

#include <array>

#include "com/automation.h"
#include "com/classes.h"
#include "com/com_object.h"
#include "frame/accessor_error_box.h"
#include "frame/converted.h"
#include "frame/date_text.h"

// A binding ties each member of an interface to its record in one line. The order of these lines is of no account:
// the IDL fixes that of the members, and the compiler refuses a binding that lacks one or has one too many.
//
// `Type` is a name from `automation`. A step or an expression can use `record`, a Let's `value`, and a line's `index`.

#define COM_METHOD HRESULT STDMETHODCALLTYPE

#define LET(Type, Name, ...)                                                                                          \
    COM_METHOD put_##Name(automation::Type::Abi* argument) noexcept override {                                        \
        return this->template Let<automation::Type>(                                                                  \
            #Name, #Type, argument, []([[maybe_unused]] auto& record, [[maybe_unused]] auto value) { __VA_ARGS__; }); \
    }

#define GET(Type, Name, ...)                                                                                      \
    COM_METHOD get_##Name(automation::Type::Abi* result) noexcept override {                                      \
        return this->Get(#Name, #Type, result,                                                                    \
                         []([[maybe_unused]] const auto& record) { return automation::Type::Out(__VA_ARGS__); }); \
    }

#define LET_AT(Type, Name, ...)                                                                          \
    COM_METHOD put_##Name(short index, automation::Type::Abi* argument) noexcept override {              \
        return this->template Let<automation::Type>(#Name, #Type, argument,                              \
                                                    [index](auto& record, auto value) { __VA_ARGS__; }); \
    }

#define GET_AT(Type, Name, ...)                                                                       \
    COM_METHOD get_##Name(short index, automation::Type::Abi* result) noexcept override {             \
        return this->Get(#Name, #Type, result,                                                        \
                         [index](const auto& record) { return automation::Type::Out(__VA_ARGS__); }); \
    }

/// A property that stores into a field of the record and returns it.
#define PROPERTY(Type, Name, field)                         \
    LET(Type, Name, automation::Store(record.field, value)) \
    GET(Type, Name, record.field)

/// The same for a field of one of the record's lines. The index is checked before the value is converted.
#define PROPERTY_AT(Type, Name, lines, field)                                  \
    LET_AT(Type, Name, automation::Store(record.lines.At(index).field, value)) \
    GET_AT(Type, Name, record.lines.At(index).field)

/// A text property that refuses what is no date.
#define DATE_PROPERTY(Name)                             \
    LET(String, Name, record.Name = CheckedDate(value)) \
    GET(String, Name, record.Name)

/// The number of lines, where setting it calls `size` on their storage.
#define COUNT_PROPERTY(Name, lines, size)        \
    LET(Integer, Name, record.lines.size(value)) \
    GET(Integer, Name, record.lines.Count())

/// A list of texts with its count.
#define TEXT_LIST_PROPERTIES(Name, CountName)           \
    COUNT_PROPERTY(CountName, Name, Recreate)           \
    LET_AT(String, Name, record.Name.At(index) = value) \
    GET_AT(String, Name, record.Name.At(index))

#define REFERENCE_PROPERTIES(IdName, NameName, reference) \
    LET(String, IdName, record.reference.SetID(value))    \
    GET(String, IdName, record.reference.ListID)          \
    PROPERTY(String, NameName, reference.FullName)

#define ID_PROPERTY_AT(Name, lines, reference)                          \
    LET_AT(String, Name, record.lines.At(index).reference.SetID(value)) \
    GET_AT(String, Name, record.lines.At(index).reference.ListID)

#define REFERENCE_PROPERTIES_AT(IdName, NameName, lines, reference) \
    ID_PROPERTY_AT(IdName, lines, reference)                        \
    PROPERTY_AT(String, NameName, lines, reference.FullName)

/// The first three lines of an address and its place. The lines' names begin with `Line`, the others with `Prefix`.
#define SHORT_ADDRESS_PROPERTIES(Line, Prefix, address) \
    PROPERTY(String, Line##1, address.Addr1)            \
    PROPERTY(String, Line##2, address.Addr2)            \
    PROPERTY(String, Line##3, address.Addr3)            \
    PROPERTY(String, Prefix##City, address.City)        \
    PROPERTY(String, Prefix##State, address.State)      \
    PROPERTY(String, Prefix##PostalCode, address.PostalCode)

#define ADDRESS_PROPERTIES(Line, Prefix, address)   \
    SHORT_ADDRESS_PROPERTIES(Line, Prefix, address) \
    PROPERTY(String, Line##4, address.Addr4)

/// A custom field by its name. It never fails, and shows no box.
#define DATA_EXT_PROPERTY                                                                      \
    COM_METHOD get_DataExt(BSTR name, BSTR* result) noexcept override {                        \
        return this->Answer(result, [name](const auto& record) {                               \
            return automation::String::Out(record.DataExt.Find(automation::String::In(name))); \
        });                                                                                    \
    }

#define OPERATION(Name)                                                           \
    COM_METHOD Name(VARIANT_BOOL* result) noexcept override {                     \
        return this->Operate(result, [](auto& record) { return record.Name(); }); \
    }

/// An operation that takes a text.
#define OPERATION_WITH_TEXT(Name)                                                                                  \
    COM_METHOD Name(BSTR* text, VARIANT_BOOL* result) noexcept override {                                          \
        if (!text) return E_POINTER;                                                                               \
        return this->Operate(result, [text](auto& record) { return record.Name(automation::String::In(*text)); }); \
    }

#define RESET_OPERATION                                   \
    COM_METHOD Reset(VARIANT* result) noexcept override { \
        return this->Answer(result, [](auto& record) {    \
            record.Reset();                               \
            return VARIANT();                             \
        });                                               \
    }

#define BATCH_OPERATIONS                                                                                               \
    COM_METHOD GenAddXML(BSTR* result) noexcept override {                                                             \
        return this->Answer(result, [](auto& record) { return automation::String::Out(record.GenAddXML()); });         \
    }                                                                                                                  \
    COM_METHOD AddFromAggregate(VARIANT* requests, VARIANT_BOOL* result) noexcept override {                           \
        if (!requests) return E_POINTER;                                                                               \
        return this->Operate(result, [requests](auto& record) { return record.AddFromAggregate(AsText(*requests)); }); \
    }

/// The entry of a class in its file's list of creatable classes.
#define CREATABLE(Name) \
    ComClass { #Name, &CLSID_##Name, &Name##Binding::Create < Name##Binding> }

namespace quillmar::com {

RecordIndex AsIndex(const VARIANT& argument) noexcept;
Converted<SharedText> AsText(const VARIANT& argument) noexcept;

/// An interface over a record, with the members of the connection, which every class has.
template <class Interface, class Record>
class Binding : public ComObject<Interface> {
public:
    COM_METHOD get_LastError(BSTR* result) noexcept override {
        return Answer(result, [](const Record& record) { return automation::String::Out(record.LastError); });
    }

    PROPERTY(Long, QBConnMode, QBConnMode)
    PROPERTY(String, QBRemoteHost, RemoteHost)
    PROPERTY(Long, QBRemoteHostPort, RemotePort)
    GET(String, QBOpenCoFile, record.CompanyFile)
    PROPERTY(String, QBXMlversion, QBXMlversion)
    GET(String, RequestXML, record.RequestXML)
    GET(String, ResponseXML, record.ResponseXML)
    LET(String, QBConnectionString, record.SetConnectionString(value))
    GET(String, QBConnectionString, record.QBConnectionString)

    /// A new object, whose prompts name the class so.
    template <class Final>
    static IUnknown* Create(std::string_view className) {
        Binding* object = new Final;
        object->className_ = className;
        return object;
    }

protected:
    /// Changes a prompt where the class departs from the rule. Callers know the prompts as they are.
    virtual void Respell(Prompt& /*prompt*/) const {}

    /// Stores what `step` gives for the record in `result`.
    template <class Result, class Step>
    HRESULT Answer(Result* result, Step step) noexcept {
        if (!result) return E_POINTER;
        *result = {};
        const auto self = this->KeepAlive();
        return AtBoundary([&] {
            *result = step(record_);
            return S_OK;
        });
    }

    template <class Operation>
    HRESULT Operate(VARIANT_BOOL* result, Operation operation) noexcept {
        return Answer(result, [&](Record& record) { return automation::Boolean::Out(operation(record)); });
    }

    template <class Type, class Step>
    HRESULT Let(const char* member, const char* type, const typename Type::Abi* argument, Step step) noexcept {
        if (!argument) return E_POINTER;
        try {
            step(record_, Type::In(*argument));
        } catch (...) {
            ReportFailure(Access::Let, member, type);
        }
        return S_OK;
    }

    template <class Result, class Step>
    HRESULT Get(const char* member, const char* type, Result* result, Step step) noexcept {
        if (!result) return E_POINTER;
        *result = {};
        try {
            *result = step(record_);
        } catch (...) {
            ReportFailure(Access::Get, member, type);
        }
        return S_OK;
    }

private:
    void ReportFailure(Access access, const char* member, const char* type) noexcept {
        const auto self = this->KeepAlive();
        Prompt prompt(className_, access, member, type);
        Respell(prompt);
        AccessorErrorBox(prompt);
    }

    std::string_view className_;
    Record record_;
};

/// Adds the members of every class that reads search results.
template <class Interface, class Record>
class SearchResultBinding : public Binding<Interface, Record> {
public:
    RESET_OPERATION

    COM_METHOD LoadFromSearchResultXML(VARIANT* index, VARIANT_BOOL* result) noexcept override {
        if (!index) return E_POINTER;
        return this->Operate(result,
                             [index](Record& record) { return record.LoadFromSearchResultXML(AsIndex(*index)); });
    }

    GET(String, QBEntityXML, record.QBEntityXML)
    LET(String, SearchResultXML, record.SetSearchResultXML(value))
    GET(String, SearchResultXML, record.SearchResultXML())
    GET(String, RefID, record.RefID)
};

/// Adds the members of every class whose records QuickBooks loads and adds.
template <class Interface, class Record>
class RecordBinding : public SearchResultBinding<Interface, Record> {
public:
    OPERATION(Add)
    OPERATION_WITH_TEXT(Load)
    GET(String, EditSequence, record.EditSequence)
};

/// Has the prompts spell the version property "QBXMLVersion", as those of most classes do.
void RespellVersion(Prompt& prompt);

/// Has the frame's prompts name "Customer" and "qry", as those of the receipts and the purchases do.
void RespellFrameAsCustomer(Prompt& prompt);

}  // namespace quillmar::com
