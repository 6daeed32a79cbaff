Dim host, customer, query, connection

Testing "QBHost"
Set host = Create("QBHost")
Passes host, host.Load()
Same host.QBProductName & "|" & host.QBXMlversionSupported, "Stand-in Company|13.0"
host.Reset
Same host.QBProductName, ""

Testing "A bar in a setting needs a crypt key"
connection = WScript.Arguments(0) & " USER=ann PASSWORD=a|b]]>c"
Set customer = Create("Customer")
customer.QBConnectionString = connection
customer.CustomerName = "a]]>b|c"
Refused customer, customer.Add(), "PASSWORD"
Same CountOf(qtCustomerSearch), 3

Testing "With a crypt key, the record and the answer are in containers"
connection = connection & " CRYPTKEY=key"
customer.QBConnectionString = connection
Passes customer, customer.Add()
Same Left(customer.ResponseXML, 11), "<container>"
Set query = NewQuery(qtCustomerSearch)
query.QBConnectionString = connection
Same Found("Customer", query, customer.RefID).FullName, "a]]>b|c"
