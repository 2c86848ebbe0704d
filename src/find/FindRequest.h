// What a search looks for: the find panel's texts and the search options, handed to the
// engine as a value so that it reads no shared state.
#pragma once

#include "find/SearchOptions.h"

#include <QString>

struct FindRequest {
    QString findText;
    QString replaceText; // with CR LF line breaks, as the panel's box reads back
    SearchOptions options;
};
