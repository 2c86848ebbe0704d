// HTML Tidy's findings about a page, from its library in memory: the text is only read, and
// what Tidy says is collected, never printed or written anywhere.
#pragma once

#include "pagecheck/PageFinding.h"

#include <QByteArrayView>

// Tidy's errors, warnings and notes about the UTF-8 text, in Tidy's order, placed on the text's
// bytes. Tidy's own summary lines are left out.
PageFindings tidyFindings(QByteArrayView utf8);
