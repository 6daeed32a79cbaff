#pragma once

#include "base/date.h"
#include "frame/connection_settings.h"

/// Where a request is posted on the two HTTP roads, and what is put around it.
namespace quillmar {

/// The address of the relay host, or of the gateway for the online edition.
Text RequestUrl(const ConnectionSettings& connection);

/// The body to post: the relay record, or for the online edition the request behind a sign-on.
Text BuildRequestEnvelope(const ConnectionSettings& connection, TextView request);

/// The year, the month in two digits and the day in two digits, joined by hyphens.
Text FormatQBDate(Date date);

}  // namespace quillmar
